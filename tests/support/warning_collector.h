/*
 * Installs a process-wide Qt message handler that appends each message that is neither debug nor
 * info to one static list, and puts the previous handler back on destruction.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace lirafon::test {

// Collects every warning printed while it lives (the views' QML warnings among them).
class WarningCollector
{
public:
    WarningCollector()
    {
        // The list is static and outlives a collector, so what an earlier one gathered is dropped
        // here.
        collected().clear();
        m_previous = qInstallMessageHandler(&WarningCollector::handle);
    }
    ~WarningCollector() { qInstallMessageHandler(m_previous); }
    WarningCollector(const WarningCollector&) = delete;
    WarningCollector& operator=(const WarningCollector&) = delete;

    const QStringList& warnings() const { return collected(); }
    std::string report() const { return collected().join(u'\n').toStdString(); }

private:
    static QStringList& collected()
    {
        static QStringList warnings;
        return warnings;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            collected().append(message);
    }

    QtMessageHandler m_previous;
};

} // namespace lirafon::test
