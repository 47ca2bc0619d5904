#pragma once

#include "core/widgets/failure_value.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

// The learning views' fixed texts and small rules, as the singleton `LearnViews`.
class LearnViews : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // What a failed document analysis shows: the generic unknown failure.
    Q_PROPERTY(lirafon::FailureValue unknownFailure READ unknownFailure CONSTANT)

public:
    using QObject::QObject;

    FailureValue unknownFailure() const;

    // "À revoir aujourd’hui" for box 0 up to "Acquis" for box 5 and above.
    Q_INVOKABLE QString reviewLabel(int box) const;
    // The week chart's letter of the day: "L", "M", "M", "J", "V", "S", "D", Monday first.
    Q_INVOKABLE QString weekdayLetter(const QDateTime& day) const;
    // The first user-perceived character of the text (a whole grapheme cluster).
    Q_INVOKABLE QString firstGrapheme(const QString& text) const;
    // A quiz score of 0 to 1 as a whole percentage, halves away from zero.
    Q_INVOKABLE int percent(double score) const;
    // The add-word dialog's result for the texts typed: a newWord value, or null when the word is
    // blank.
    Q_INVOKABLE QVariant newWord(const QString& word, const QString& meaning) const;
};

} // namespace lirafon
