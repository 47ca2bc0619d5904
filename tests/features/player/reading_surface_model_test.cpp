/*
 * Checks how the player's text becomes the rows of a reading view, and which rows are signalled
 * when playback, searches or annotations change. One model is fed from two sides: the player
 * supplies the text and the spoken range, the reader the search hits and annotations, and the
 * tests read the outcome through roles, signals and the active index. The typing pause runs on a
 * virtual clock, so it passes only when a test advances it. The functions behind marks and
 * emphasis are tested on their own with tables of ranges.
 */
#include "features/player/reading_surface_model.h"

#include "data/local/app_database.h"
#include "data/local/document_dao.h"
#include "data/repositories/annotation_repository.h"
#include "features/reader/reader_controller.h"
#include "player_fixture.h"
#include "support/data_fixture.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QThreadPool>
#include <functional>
#include <set>

using namespace lirafon;
using namespace lirafon::test;

namespace {

// "Un deux." at 0, "Trois quatre cinq." at 10, "Six." at 31 (a blank line before it).
const QString sample = u"Un deux.\n\nTrois quatre cinq.\n\n  Six.\n"_qs;

class ReadingSurfaceModelTest : public PlayerFixture
{
public:
    void SetUp() override
    {
        // The base runs first so that the fixture's player is there for the model below. The
        // document row must exist before annotations are written for it, since they refer to it by
        // foreign key, and the reader stores none until it is bound.
        PlayerFixture::SetUp();
        dao.insertDocument(sampleDocument(u"doc-1"_qs), {});
        reader.bind(u"doc-1"_qs);
        model = std::make_unique<ReadingSurfaceModel>(*player, reader);
        check = std::make_unique<QAbstractItemModelTester>(model.get());
    }

    static void finishWorkers()
    {
        // A worker hands its result back through the event loop, so waiting for the pool alone is
        // not enough. Several passes let events posted while others are handled take their turn as
        // well.
        QThreadPool::globalInstance()->waitForDone();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QList<qint64> offsets() const
    {
        QList<qint64> result;
        for (int row = 0; row < model->rowCount(); ++row)
            result.append(model->data(model->index(row), ReadingSurfaceModel::OffsetRole).toLongLong());
        return result;
    }

    QVariant at(int row, int role) const { return model->data(model->index(row), role); }

    // The rows signalled changed while `step` runs.
    std::set<int> rowsChangedBy(const std::function<void()>& step)
    {
        std::set<int> rows;
        const QMetaObject::Connection watch = QObject::connect(
            model.get(), &QAbstractItemModel::dataChanged, [&rows](const QModelIndex& first, const QModelIndex& last) {
                for (int row = first.row(); row <= last.row(); ++row)
                    rows.insert(row);
            });
        step();
        // The lambda refers to the local set, so the connection must end before this function
        // returns.
        QObject::disconnect(watch);
        return rows;
    }

    void search(const QString& query, int select)
    {
        // The text must be the one the player has open, or the hit offsets would point into other
        // paragraphs. The sample is short enough to be searched on this thread; a long text would
        // need finishWorkers() before selectHit().
        reader.search(sample, query);
        clock.advance(ReaderController::searchPauseMs);
        reader.selectHit(select);
    }

    std::unique_ptr<AppDatabase> database = openDatabase();
    DocumentDao dao{*database};
    AnnotationRepository annotations{*database, clock};
    ReaderController reader{annotations, preferences, clock};
    std::unique_ptr<ReadingSurfaceModel> model;
    std::unique_ptr<QAbstractItemModelTester> check;
};

} // namespace

TEST_F(ReadingSurfaceModelTest, RowsArePlacesInThePlayersTextAndFollowItsContent)
{
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->activeIndex(), -1);
    open(document(sample));
    // Rows carry offsets into the whole text. The first paragraph fills 0 to 7 and two line feeds
    // follow, so the second starts at 10; it has 18 characters, and after two more line feeds and
    // two spaces of indentation the third starts at 32.
    EXPECT_EQ(offsets(), (QList<qint64>{0, 10, 32}));
    EXPECT_EQ(at(1, ReadingSurfaceModel::TextRole).toString(), u"Trois quatre cinq."_qs);
    EXPECT_EQ(at(2, ReadingSurfaceModel::TextRole).toString(), u"Six."_qs);

    // The same document reopened after an edit: the row whose words changed is signalled.
    const std::set<int> edited =
        rowsChangedBy([&] { open(document(u"Un deux.\n\nTrois quatre onze.\n\n  Six.\n"_qs)); });
    // Both versions of the second paragraph are 18 characters long, so the third keeps its offset
    // and its words and must stay silent.
    EXPECT_TRUE(edited.count(1));
    EXPECT_FALSE(edited.count(2));
    EXPECT_EQ(at(1, ReadingSurfaceModel::TextRole).toString(), u"Trois quatre onze."_qs);

    runTask(player->unload());
    settle();
    EXPECT_EQ(model->rowCount(), 0);
}

TEST_F(ReadingSurfaceModelTest, ALateListForAnOlderContentIsDropped)
{
    // From 100,000 characters the split runs on a worker.
    const QString longText = u"Une ligne assez longue pour compter.\n"_qs.repeated(4000);
    // 37 characters times 4000 make 148,000, enough for a worker. The sample opened next is split
    // at once, so the list for the long text can arrive last and must not replace the newer one.
    open(document(longText, {}, 0, u"doc-1"_qs));
    open(document(sample));
    finishWorkers();
    EXPECT_EQ(offsets(), (QList<qint64>{0, 10, 32}));

    open(document(longText));
    runTask(player->unload());
    finishWorkers();
    EXPECT_EQ(model->rowCount(), 0);
}

// A new active paragraph changes two rows, a word one, an annotation only the rows it marks.
TEST_F(ReadingSurfaceModelTest, ChangesAreSignalledOnlyForTheRowsTheyTouch)
{
    open(document(sample));
    play();
    struct Step
    {
        const char* what;
        std::function<void()> run;
        std::set<int> rows;
    };
    // The steps share one model, so a set also depends on where the step before left it. The word
    // at 16 moves the active paragraph from row 0 to row 1, hence both; the search hit in row 2
    // also changes row 1, which was active until then. The bookmark at 33 and the note starting at
    // 12 leave the active row alone.
    const QList<Step> steps = {
        {"a word in the first paragraph", [&] { speech.reportRange(3, 7); }, {0}},
        {"the next word there", [&] { speech.reportRange(0, 2); }, {0}},
        {"a word in the second paragraph", [&] { speech.reportRange(16, 22); }, {0, 1}},
        {"a bookmark in the third", [&] { reader.toggleBookmark(0, 33, u"Six."_qs); }, {2}},
        {"a note in the second", [&] { reader.addNote(u"Vu"_qs, 0, 12, 14, u"ois"_qs); }, {1}},
        {"a search hit in the third", [&] { search(u"Six"_qs, 0); }, {1, 2}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Settling inside the watched step counts the signals that arrive late too.
        EXPECT_EQ(rowsChangedBy([&] {
                      step.run();
                      settle();
                  }),
                  step.rows);
    }
}

TEST_F(ReadingSurfaceModelTest, TheActiveParagraphCarriesTheSpokenWordAndOthersTheSearchMatch)
{
    open(document(sample));
    play();
    speech.reportRange(16, 22);
    settle();
    // The word covers 16 to 22 in the document and its paragraph starts at 10, so the view gets 6
    // and 12, relative to the row's own text.
    EXPECT_EQ(model->activeIndex(), 1);
    EXPECT_TRUE(at(1, ReadingSurfaceModel::ActiveRole).toBool());
    EXPECT_EQ(at(1, ReadingSurfaceModel::EmphasisKindRole).toString(), u"spoken"_qs);
    EXPECT_EQ(at(1, ReadingSurfaceModel::EmphasisStartRole).toInt(), 6);
    EXPECT_EQ(at(1, ReadingSurfaceModel::EmphasisEndRole).toInt(), 12);
    EXPECT_EQ(at(0, ReadingSurfaceModel::EmphasisKindRole).toString(), QString());

    search(u"deux"_qs, 0);
    EXPECT_EQ(at(0, ReadingSurfaceModel::EmphasisKindRole).toString(), u"search"_qs);
    EXPECT_EQ(at(0, ReadingSurfaceModel::EmphasisStartRole).toInt(), 3);
}

TEST_F(ReadingSurfaceModelTest, RevealsFollowTheReadingUntilTheUserScrolls)
{
    QSignalSpy reveals(model.get(), &ReadingSurfaceModel::revealRequested);
    // A new list opens at the saved place, revealed once.
    open(document(sample, {}, 12));
    EXPECT_EQ(model->activeIndex(), 1);
    EXPECT_TRUE(model->following());
    EXPECT_EQ(reveals.size(), 1);

    const auto moveTo = [&](qint64 offset) {
        runTask(player->seekTo(offset));
        settle();
    };
    moveTo(33);
    EXPECT_EQ(model->activeIndex(), 2);
    EXPECT_EQ(reveals.size(), 2);

    // Scrolled away: the active paragraph still moves, the view stays.
    model->stopFollowing();
    moveTo(2);
    EXPECT_EQ(model->activeIndex(), 0);
    EXPECT_EQ(reveals.size(), 2);

    // A search hit is revealed once, following or not.
    search(u"quatre"_qs, 0);
    EXPECT_EQ(model->activeIndex(), 1);
    EXPECT_EQ(reveals.size(), 3);
    reader.selectHit(0);
    EXPECT_EQ(reveals.size(), 3);

    // Resuming brings the view back to the active paragraph at once, without waiting for it to
    // change.
    model->resumeFollowing();
    EXPECT_TRUE(model->following());
    EXPECT_EQ(reveals.size(), 4);

    // With following speech off, the paragraph is marked but never revealed by itself.
    ReadingSettings still = reader.settings();
    still.followSpeech = false;
    reader.updateSettings(still);
    moveTo(33);
    EXPECT_EQ(model->activeIndex(), 2);
    EXPECT_EQ(reveals.size(), 4);
}

TEST(ParagraphMarksTest, OnlyTheStartOfAnAnnotationCounts)
{
    const auto annotation = [](AnnotationKind kind, qint64 start, qint64 end,
                               std::optional<HighlightColor> color = std::nullopt) {
        Annotation a;
        a.kind = kind;
        a.startOffset = start;
        a.endOffset = end;
        a.color = color;
        return a;
    };
    using K = AnnotationKind;
    using C = HighlightColor;
    // Paragraphs [0, 8), [10, 28) and [32, 36).
    const QList<TextSegmenter::ParagraphSpan> spans = {{0, 8}, {10, 18}, {32, 4}};
    struct Case
    {
        const char* what;
        QList<Annotation> annotations;
        int paragraph;
        ParagraphMarks marks;
    };
    // A highlight from 5 to 20 belongs to [0, 8) though it reaches into [10, 28), and a note at 8
    // is outside because the end is exclusive. Where several highlights start in one paragraph,
    // the first in the list gives the colour, not the lowest offset: pink at 12 wins over blue at
    // 11.
    const QList<Case> cases = {
        {"nothing", {}, 0, ParagraphMarks::none()},
        {"a bookmark", {annotation(K::bookmark, 3, 3)}, 0, {std::nullopt, true, 0}},
        {"running into the next paragraph", {annotation(K::highlight, 5, 20, C::green)}, 0, {C::green, false, 0}},
        {"...marks the next one not", {annotation(K::highlight, 5, 20, C::green)}, 1, ParagraphMarks::none()},
        {"starting at the end offset", {annotation(K::note, 8, 9)}, 0, ParagraphMarks::none()},
        {"in the blank between paragraphs", {annotation(K::note, 29, 33)}, 1, ParagraphMarks::none()},
        {"the first highlight gives the colour",
         {annotation(K::highlight, 12, 13, C::pink), annotation(K::highlight, 11, 12, C::blue)},
         1,
         {C::pink, false, 0}},
        {"a bookmark, a yellow highlight and two notes",
         {annotation(K::note, 32, 33), annotation(K::bookmark, 33, 33), annotation(K::highlight, 34, 35, C::yellow),
          annotation(K::note, 35, 36)},
         2,
         {C::yellow, true, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextSegmenter::ParagraphSpan& span = spans[c.paragraph];
        // The lookup for one paragraph and the pass over all of them must agree on every case.
        EXPECT_EQ(marksFor(c.annotations, span.offset, span.length), c.marks);
        EXPECT_EQ(marksOfParagraphs(c.annotations, spans)[c.paragraph], c.marks);
    }
    const AppStrings french;
    EXPECT_EQ(marksLabel(french, {HighlightColor::yellow, true, 2}), u"marque-page, passage surligné, 2 notes"_qs);
    EXPECT_EQ(marksLabel(french, {std::nullopt, false, 1}), u"1 note"_qs);
    EXPECT_EQ(marksLabel(french, ParagraphMarks::none()), QString());
}

TEST(ParagraphEmphasisTest, TheSpokenWordWinsAndARangeMustFitTheParagraph)
{
    using Kind = ParagraphEmphasis::Kind;
    // Covers [10, 28). A range counts only if it lies wholly inside, so 26 to 30 and 8 to 12 give
    // nothing instead of being clipped; an accepted one is shifted by 10, turning 16 to 22 into 6
    // to 12. A spoken range that does not fit leaves room for the search match.
    const TextSegmenter::ParagraphSpan paragraph{10, 18};
    struct Case
    {
        const char* what;
        TextRangeOf spoken;
        TextRangeOf search;
        std::optional<ParagraphEmphasis> emphasis;
    };
    const QList<Case> cases = {
        {"none", std::nullopt, std::nullopt, std::nullopt},
        {"a spoken word", std::pair{16, 22}, std::nullopt, ParagraphEmphasis{Kind::spoken, 6, 12}},
        {"spoken beyond the trimmed text", std::pair{26, 30}, std::nullopt, std::nullopt},
        {"spoken before it", std::pair{8, 12}, std::nullopt, std::nullopt},
        {"a search match", std::nullopt, std::pair{10, 15}, ParagraphEmphasis{Kind::search, 0, 5}},
        {"a match starting elsewhere", std::nullopt, std::pair{5, 12}, std::nullopt},
        {"both", std::pair{16, 22}, std::pair{10, 15}, ParagraphEmphasis{Kind::spoken, 6, 12}},
        {"a spoken word elsewhere and a match here", std::pair{2, 5}, std::pair{10, 15},
         ParagraphEmphasis{Kind::search, 0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(emphasisIn(paragraph, c.spoken, c.search), c.emphasis);
    }
}

TEST(ParagraphEmphasisTest, MarkupInTheTextShowsAsWritten)
{
    // The positions 3 and 8 count in the raw text, where they enclose "Titre"; in the escaped
    // string they would cut through an entity.
    const QString html = emphasisedText(u"<b>Titre</b> & <img src=x>"_qs, 3, 8, QColor(u"#6a1be0"_qs), Qt::transparent);
    EXPECT_TRUE(html.contains(u"&lt;b&gt;"_qs));
    EXPECT_TRUE(html.contains(u"&lt;img src=x&gt;"_qs));
    EXPECT_FALSE(html.contains(u"<img"_qs));
    EXPECT_TRUE(html.contains(u"color:#6a1be0;font-weight:700;\">Titre</span>"_qs));
    EXPECT_FALSE(html.contains(u"background"_qs));
    EXPECT_TRUE(
        emphasisedText(u"a b"_qs, 0, 1, Qt::white, QColor(u"#6a1be0"_qs)).contains(u"background-color:#6a1be0"_qs));
}
