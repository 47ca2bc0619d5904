/*
 * Checks how a loaded document, a reading position, a chapter or a typed text becomes the passage
 * to speak. The tests feed PassageSources through its setters, read what it offers, and after a
 * use call read the result from the real SpeakController it was connected to. Long texts are split
 * on a worker, so their paragraphs appear only once the event loop has run, while short ones are
 * there as soon as the document is set.
 */
#include "core/utils/background_work.h"
#include "features/speak/passage_sources.h"
#include "features/speak/speak_practice_fixture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

Chapter chapterOf(qint64 start, qint64 end, const QString& title = u"Deux"_qs)
{
    Chapter chapter;
    chapter.title = title;
    chapter.startOffset = start;
    chapter.endOffset = end;
    return chapter;
}

class PassageSourcesTest : public testing::Test
{
protected:
    PassageSourcesTest() { sources.setSpeak(practice.speak.get()); }

    void load(const QString& text, const QString& id = u"doc-1"_qs)
    {
        sources.setDocument(PassageSources::LoadedDocument{id, u"Le document"_qs, text});
    }

    SpeakingPassage passage() const { return practice.speak->passageValue(); }

    // Declared before sources, so the controller that sources points to is destroyed after it.
    test::SpeakPractice practice;
    PassageSources sources;
};

} // namespace

TEST_F(PassageSourcesTest, TheCurrentParagraphIsTheLastAtOrBeforeThePosition)
{
    // Paragraphs at 3 ("Un"), 8 ("Deux") and 14 ("Trois").
    const QString text = u"\n\n Un\n\n Deux\n\nTrois"_qs;
    load(text);
    // Between two paragraphs the earlier one counts: 7 is still "Un" and 13 still "Deux". Before
    // the first paragraph there is no earlier one, so 0 and 2 fall forward to "Un"; 500, past the
    // end, gives the last.
    const std::pair<qint64, const char16_t*> cases[] = {{0, u"Un"},    {3, u"Un"},     {7, u"Un"},      {8, u"Deux"},
                                                        {13, u"Deux"}, {14, u"Trois"}, {500, u"Trois"}, {2, u"Un"}};
    for (const auto& [position, expected] : cases) {
        sources.setPosition(position);
        EXPECT_TRUE(sources.hasParagraph());
        EXPECT_EQ(sources.paragraphText(), QString::fromUtf16(expected)) << "position " << position;
    }

    sources.setPosition(9);
    sources.useParagraph();
    EXPECT_EQ(passage().text, u"Deux"_qs);
    EXPECT_EQ(passage().documentId, u"doc-1"_qs);
    EXPECT_EQ(passage().documentTitle, u"Le document"_qs);
    EXPECT_EQ(passage().start, 8);
    EXPECT_EQ(passage().end, 12);
    // The offsets point into the document as loaded, with its blank lines and leading spaces, and
    // the end is exclusive: 8 + 4 letters = 12.
    EXPECT_EQ(text.mid(passage().start, passage().end - passage().start), passage().text);
}

TEST_F(PassageSourcesTest, APositionChangeNotifiesOnlyWhenTheParagraphChanges)
{
    load(u"Un\nDeux"_qs);
    QSignalSpy notified(&sources, &PassageSources::sourcesChanged);
    sources.setPosition(1);
    EXPECT_EQ(notified.size(), 0);
    // "Deux" starts at 3, after "Un" and the line break, so this is the first move into another
    // paragraph.
    sources.setPosition(3);
    EXPECT_EQ(notified.size(), 1);
    // The same text again is not split again, and the paragraph stays.
    const QString same = u"Un\nDeux"_qs;
    sources.setDocument(PassageSources::LoadedDocument{u"doc-1"_qs, u"Le document"_qs, same});
    sources.setDocument(PassageSources::LoadedDocument{u"doc-1"_qs, u"Le document"_qs, same});
    // The position 3 has survived both calls; had it gone back to 0, this would read "Un".
    EXPECT_EQ(sources.paragraphText(), u"Deux"_qs);
}

TEST_F(PassageSourcesTest, TheChapterIsOfferedUnderFourThousandCharacters)
{
    load(QString(5000, u'a'));
    struct Case
    {
        qint64 start, end;
        bool offered;
        int minutes;
    };
    // The limit is exclusive: 3999 characters are offered, 4000 are not. The minutes fit 900
    // characters each, rounded up: 900 gives 1, 901 gives 2 and 3999 gives 5. A chapter that is
    // not offered has 0.
    const Case cases[] = {{10, 4009, true, 5}, {0, 4000, false, 0}, {100, 1001, true, 2}, {0, 900, true, 1}};
    for (const Case& row : cases) {
        sources.setChapter(chapterOf(row.start, row.end));
        EXPECT_EQ(sources.hasChapter(), row.offered) << row.end - row.start;
        EXPECT_EQ(sources.chapterMinutes(), row.minutes) << row.end - row.start;
    }

    const QString text = u"Début. Le chapitre deux commence ici. Fin."_qs;
    load(text);
    sources.setChapter(chapterOf(7, 37));
    EXPECT_EQ(sources.chapterTitle(), u"Deux"_qs);
    sources.useChapter();
    EXPECT_EQ(passage().text, u"Le chapitre deux commence ici."_qs);
    EXPECT_EQ(passage().documentId, u"doc-1"_qs);
    EXPECT_EQ(passage().start, 7);
    EXPECT_EQ(passage().end, 37);

    // Without a document, nothing is offered.
    sources.setDocument(std::nullopt);
    // The chapter set above was not withdrawn; without a document it no longer counts.
    EXPECT_FALSE(sources.hasChapter());
    EXPECT_FALSE(sources.hasParagraph());
}

TEST_F(PassageSourcesTest, AnOwnTextIsTrimmedByTheProjectsWhiteSpaceAndABlankOneChangesNothing)
{
    sources.useOwnText(u"  Bonjour  "_qs);
    EXPECT_EQ(passage().text, u"Bonjour"_qs);
    // A typed text belongs to no document, so it has no id and both offsets stay 0.
    EXPECT_FALSE(passage().documentId);
    EXPECT_EQ(passage().start, 0);
    EXPECT_EQ(passage().end, 0);

    // U+FEFF and U+3000 are white space here, unlike for QString::trimmed.
    sources.useOwnText(u"\ufeff\u3000Salut\u00a0\ufeff"_qs);
    EXPECT_EQ(passage().text, u"Salut"_qs);

    for (const QString& blank : {u""_qs, u" \t\n"_qs, u"\ufeff\u2003\u205f"_qs}) {
        sources.useOwnText(blank);
        EXPECT_EQ(passage().text, u"Salut"_qs);
    }
}

TEST_F(PassageSourcesTest, ALongTextIsSplitOnAWorkerAndANewerTextWins)
{
    const QString longText = u"Une phrase.\n"_qs.repeated(10'000);
    ASSERT_GE(longText.size(), BackgroundWork::workerThreshold);
    load(longText);
    // The worker's result is delivered through the event loop, which has not run since the load.
    EXPECT_FALSE(sources.hasParagraph());
    EXPECT_TRUE(QTest::qWaitFor([&] { return sources.hasParagraph(); }, 10'000));
    sources.setPosition(longText.size() - 3);
    EXPECT_EQ(sources.paragraphText(), u"Une phrase."_qs);

    // A short text loaded while a long one is still being split keeps its own paragraphs.
    load(longText + u"x"_qs, u"doc-2"_qs);
    load(u"Court"_qs, u"doc-3"_qs);
    EXPECT_EQ(sources.paragraphText(), u"Court"_qs);
    // Lets the overtaken split finish and delivers whatever it posted. Without these two lines the
    // last check could pass merely because the late result had not arrived yet.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(sources.paragraphText(), u"Court"_qs);
}
