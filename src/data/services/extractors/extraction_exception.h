#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace lirafon {

// Raised by an extractor when the content cannot be read; the import turns it into the failure
// "corrupted". The message only reaches that failure's cause.
class ExtractionException : public std::exception
{
public:
    explicit ExtractionException(QString message);

    const QString& message() const { return m_message; }
    // "ExtractionException: <message>".
    QString toString() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

} // namespace lirafon
