#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

// The project's white-space rules for QML, as the singleton `WhiteSpace`: `WhiteSpace.isBlank(text)`,
// `WhiteSpace.trimmed(text)`. JavaScript's `trim` and `\s` take a different set (U+0085 is not
// space there), so views that enable a button or trim an input use these.
class WhiteSpaceBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WhiteSpace)
    QML_SINGLETON

public:
    using QObject::QObject;

    // True when the text is empty or white space only.
    Q_INVOKABLE bool isBlank(const QString& text) const;
    Q_INVOKABLE QString trimmed(const QString& text) const;
};

} // namespace lirafon
