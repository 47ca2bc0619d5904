#include "features/player/sentence_starts.h"

#include <gtest/gtest.h>

using namespace lirafon;

TEST(SentenceStarts, StartAfterEachSentenceEndBelowTheLength)
{
    struct Case
    {
        const char16_t* text;
        QList<qint64> starts;
    };
    const Case cases[] = {
        {u"Un. Deux. Trois.", {0, 4, 10}},
        {u"", {0}},
        // A closing quote or bracket belongs to the sentence; the white space after it too.
        {u"« Viens ! » Non. (Oui.) «Fin?»  Après", {0, 10, 17, 24, 32}},
        // Line feeds end a sentence by themselves; a no-break space counts as white space.
        {u"Titre\n\nTexte\u00a0!\u00a0suite", {0, 7, 15}},
        // No white space after the mark: no sentence end (3.5, a URL).
        {u"Il mesure 3.5 m… Oui", {0, 17}},
        // A final sentence end adds nothing.
        {u"Fin.\n", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(SentenceStarts::index(QString::fromUtf16(c.text)), c.starts);
    }
}

TEST(SentenceStarts, StepsToTheNextAndThePreviousSentence)
{
    const QString text = u"Un. Deux. Trois."_qs;
    const QList<qint64> starts = SentenceStarts::index(text);
    struct Case
    {
        qint64 from;
        qint64 next;
        qint64 previous;
    };
    // On a start or one character after it, back goes to the sentence before.
    const Case cases[] = {{0, 4, 0}, {4, 10, 0}, {5, 10, 0}, {6, 10, 4}, {12, 15, 10}, {15, 15, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(SentenceStarts::next(starts, c.from, text.size()), c.next);
        EXPECT_EQ(SentenceStarts::previous(starts, c.from), c.previous);
    }
}
