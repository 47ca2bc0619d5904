#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

// The display formatters for QML, as the singleton `Format`: `Format.fileSize(bytes)`,
// `Format.duration(ms)`. Durations go in as milliseconds, the unit QML times are kept in.
class FormattersBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Format)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString count(qint64 n) const;
    Q_INVOKABLE QString fileSize(qint64 bytes) const;
    // The estimated speaking time of the words at the rate, in milliseconds.
    Q_INVOKABLE qint64 estimatedSpeechMs(qint64 words, double rate) const;
    Q_INVOKABLE QString readingTime(qint64 ms) const;
    Q_INVOKABLE QString duration(qint64 ms) const;
    Q_INVOKABLE QString clock(qint64 ms) const;
    Q_INVOKABLE QString relativeDate(const QDateTime& time) const;
};

} // namespace lirafon
