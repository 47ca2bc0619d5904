#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace lirafon {

// A text as espeak-ng reads it (UTF-8, without the NUL characters that would end it early and
// with other control characters as spaces), with the way back from espeak's word positions to
// UTF-16 offsets in the original text.
class UtteranceText
{
public:
    struct Span
    {
        qsizetype start;
        qsizetype end;
        friend bool operator==(const Span&, const Span&) = default;
    };

    explicit UtteranceText(QString text);

    const QString& text() const { return m_text; }
    const QByteArray& utf8() const { return m_utf8; }

    // The UTF-16 span of a word that espeak reports at a 1-based code-point position with a
    // length in code points. The span runs on to the end of the written word, since espeak stops
    // at an apostrophe or a hyphen ("j'ai", "peut-être") and reports no event for the rest.
    // None for a word that covers only white space.
    std::optional<Span> wordAt(int textPosition, int length) const;

private:
    qsizetype wordEnd(qsizetype from) const;

    QString m_text;
    QByteArray m_utf8;
    // Where each code point passed to espeak starts and ends in the text (UTF-16 offsets).
    QList<qsizetype> m_starts;
    QList<qsizetype> m_ends;
};

} // namespace lirafon
