/*
 * Runs a ChapterEditorController on stored documents and checks its working list, the cards that
 * show it, its notices and what ends up in the store. openEditor loads the stored chapters into
 * the list; edits then change the list and its dirty flag and leave the store alone. Saving or
 * detecting again writes the list and, if the player holds the same document, reopens it there
 * with the new chapters. Loading, saving and detecting finish within settle, so tests call it
 * before they look at the outcome.
 */
#include "editor_fixture.h"
#include "features/editor/chapter_editor_controller.h"
#include "features/editor/chapter_edits.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <functional>

using namespace lirafon;
using namespace lirafon::test;

namespace {

// Three chapters: "Partie 1" with two paragraphs after its heading, "Partie 2" with one, and
// "Fin", a heading alone.
const QString text = u"Partie 1\nUn premier paragraphe.\n  Un deuxième.\nPartie 2\nSeul.\nFin"_qs;
// The offsets are searched for in the text, so they follow when it is edited. text has to stay
// declared above them, as these constants are initialised in order.
const qint64 first = text.indexOf(u"Un premier"_qs);
// The offset lies after the two spaces that indent the paragraph, on its first letter. That is
// where the editor offers to split.
const qint64 second = text.indexOf(u"Un deuxième"_qs);
const qint64 part2 = text.indexOf(u"Partie 2"_qs);
// Both the end of "Partie 2" and the start of "Fin": neighbouring chapters share their boundary.
const qint64 end2 = text.indexOf(u"Fin"_qs);
const qint64 length = text.size();

// The chapters cover the text without gaps, from 0 to its length, and none is marked as edited by
// hand.
QList<Chapter> detected()
{
    return {{0, u"Partie 1"_qs, 0, part2, false},
            {1, u"Partie 2"_qs, part2, end2, false},
            {2, u"Fin"_qs, end2, length, false}};
}

// Formats one chapter with the same describe as the actual lists, so the two can be compared as
// strings.
QString line(qint64 position, const QString& title, qint64 start, qint64 end, bool edited)
{
    return describe({{position, title, start, end, edited}}).first();
}

class ChapterEditorTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        // Gtest calls just the most derived SetUp, so the one of the base has to be called here,
        // before the document is stored.
        EditorFixture::SetUp();
        store(u"d-1"_qs, text, detected());
    }

    // An editor of the document, loaded.
    std::unique_ptr<ChapterEditorController> openEditor(const QString& id = u"d-1"_qs)
    {
        auto editor = std::make_unique<ChapterEditorController>(library, *player);
        // Notices are listened to before the load, so that those it may raise are recorded too.
        listen(*editor);
        // Checks the model's signals and indexes while the test edits the list, and aborts on the
        // first inconsistency. Each call replaces the tester of the previous editor.
        tester = std::make_unique<QAbstractItemModelTester>(editor->chapterModel(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Records a request for a split place as the chapter index, then offset=text for each
        // candidate. The editor is also the context object, so the connection ends with it.
        QObject::connect(editor.get(), &ChapterEditorController::splitPlaceWanted, editor.get(),
                         [this](int index, const QVariantList& candidates) {
                             wanted.append(QString::number(index) + u':');
                             for (const QVariant& c : candidates)
                                 wanted.last() += u' ' + QString::number(c.toMap()[u"offset"_qs].toLongLong()) + u'=' +
                                                  c.toMap()[u"text"_qs].toString();
                         });
        editor->setDocumentId(id);
        editor->load();
        // The editor is returned even if the load failed; callers check loaded or failure.
        settle();
        return editor;
    }

    // Reads the titles through the model's roles, as a view would, and adds " *" to a chapter
    // edited by hand.
    QStringList cardTitles(const ChapterEditorController& editor) const
    {
        QStringList titles;
        const QAbstractItemModel* model = editor.chapterModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex at = model->index(row, 0);
            titles.append(at.data(WorkingChapterListModel::TitleRole).toString() +
                          (at.data(WorkingChapterListModel::UserEditedRole).toBool() ? u" *"_qs : QString()));
        }
        return titles;
    }

    std::unique_ptr<QAbstractItemModelTester> tester;
    // Grows over all editors of a test, so a loop over cases has to clear it, as it does the
    // notices.
    QStringList wanted;
};

} // namespace

TEST_F(ChapterEditorTest, EditsOfTheWorkingList)
{
    const QStringList untouched = describe(detected());
    struct Case
    {
        const char* name;
        std::function<void(ChapterEditorController&)> edit;
        QStringList chapters;
        bool dirty;
        // Empty by default, so a case that names no notice or split request requires that there is
        // none.
        QStringList notices = {};
        QStringList wanted = {};
    };
    const QList<Case> cases = {
        {"a rename takes the trimmed title",
         [](ChapterEditorController& e) { e.rename(1, u"  Les marées \u00A0"_qs); },
         {untouched[0], line(1, u"Les marées"_qs, part2, end2, true), untouched[2]},
         true},
        {"a blank rename changes nothing", [](ChapterEditorController& e) { e.rename(0, u" \u00A0\t"_qs); }, untouched,
         false},
        {"a heading alone cannot be split",
         [](ChapterEditorController& e) { e.split(2); },
         untouched,
         false,
         {u"neutral: Ce chapitre est trop court pour être coupé."_qs}},
        {"a split asks among the paragraphs strictly inside",
         [](ChapterEditorController& e) { e.split(0); },
         untouched,
         false,
         {},
         {u"0: "_qs + QString::number(first) + u"=Un premier paragraphe. "_qs + QString::number(second) +
          u"=Un deuxième."_qs}},
        {"splitting Partie 1 gives its sequel, both defined by hand",
         [](ChapterEditorController& e) { e.splitAt(0, second); },
         {line(0, u"Partie 1"_qs, 0, second, true), line(1, u"Suite de Partie 1"_qs, second, part2, true),
          line(2, u"Partie 2"_qs, part2, end2, false), line(3, u"Fin"_qs, end2, length, false)},
         true},
        {"a split only at a paragraph inside the chapter",
         [](ChapterEditorController& e) {
             // Three places that are refused: 3 lies within the heading, part2 is the end of
             // chapter 0 and not inside it, and first belongs to chapter 0 and not to 1.
             e.splitAt(0, 3);
             e.splitAt(0, part2);
             e.splitAt(1, first);
         },
         untouched, false},
        {"a merge keeps the first title and spans both",
         [](ChapterEditorController& e) { e.mergeWithPrevious(1); },
         {line(0, u"Partie 1"_qs, 0, end2, true), line(1, u"Fin"_qs, end2, length, false)},
         true},
        {"the first chapter merges into nothing", [](ChapterEditorController& e) { e.mergeWithPrevious(0); }, untouched,
         false},
        {"indexes beyond the list do nothing",
         [](ChapterEditorController& e) {
             // Valid indexes are 0 to 2, so 3 is one past the end and -1 one before the start.
             e.rename(3, u"x"_qs);
             e.split(-1);
             e.mergeWithPrevious(3);
         },
         untouched, false},
        {"edits in a row stay contiguous and numbered",
         [](ChapterEditorController& e) {
             // The split makes four chapters, with "Suite de Partie 2" at index 2 and "Fin" at 3.
             // The merge then takes "Fin" into the sequel, which leaves three, numbered 0 to 2 and
             // ending at the length of the text.
             e.splitAt(1, text.indexOf(u"Seul"_qs));
             e.mergeWithPrevious(3);
             e.rename(0, u"Début"_qs);
         },
         {line(0, u"Début"_qs, 0, part2, true), line(1, u"Partie 2"_qs, part2, text.indexOf(u"Seul"_qs), true),
          line(2, u"Suite de Partie 2"_qs, text.indexOf(u"Seul"_qs), length, true)},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        wanted.clear();
        // A new editor for each case. As none of them saves, each starts from the three stored
        // chapters.
        auto editor = openEditor();
        ASSERT_TRUE(editor->loaded());
        c.edit(*editor);
        EXPECT_EQ(describe(editor->workingList()), c.chapters);
        EXPECT_EQ(editor->dirty(), c.dirty);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(wanted, c.wanted);
        // The cards show the list, marked where it was defined by hand.
        QStringList titles;
        // The expected titles are built with the same mark as in cardTitles, so a missed model
        // update shows up as a difference.
        for (const Chapter& chapter : editor->workingList())
            titles.append(chapter.title + (chapter.isUserEdited ? u" *"_qs : QString()));
        EXPECT_EQ(cardTitles(*editor), titles);
    }
    // Nothing is stored before a save.
    EXPECT_EQ(describe(dao.chaptersOf(u"d-1"_qs)), untouched);
}

TEST_F(ChapterEditorTest, ExcerptsAreTheChaptersOpeningOnOneLine)
{
    const QString sample = u"  Titre\n\n\tpremier   mot\u00A0fin  "_qs;
    // 89 letters, then an emoji of two UTF-16 units at 89 and 90, then one more letter.
    const QString emoji = u"a"_qs.repeated(89) + u"\U0001F600b"_qs;
    struct Case
    {
        QString text;
        Chapter chapter;
        QString excerpt;
    };
    // Runs of white space become one space and the ends are trimmed. An excerpt has at most 90
    // units: the 190 of the third case are cut to 90, while the emoji case stops at 89 rather than
    // cut a surrogate pair in half. An empty range gives an empty excerpt.
    const QList<Case> cases = {
        {sample, {0, u""_qs, 0, sample.size(), false}, u"Titre premier mot fin"_qs},
        {sample, {0, u""_qs, 2, 7, false}, u"Titre"_qs},
        {u"x"_qs.repeated(200), {0, u""_qs, 10, 200, false}, u"x"_qs.repeated(90)},
        {emoji, {0, u""_qs, 0, emoji.size(), false}, u"a"_qs.repeated(89)},
        {sample, {0, u""_qs, 4, 4, false}, u""_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChapterEdits::excerpt(c.text, c.chapter), c.excerpt) << c.excerpt.toStdString();
}

TEST_F(ChapterEditorTest, AnIdThatIsNoStoredDocumentShowsTheMissingDocument)
{
    store(u"d-2"_qs, u"texte"_qs);
    // This document is stored but has lost its text file, and it has to be reported just like an
    // id that was never stored.
    QFile::remove(files.textFile(u"d-2"_qs));
    for (const QString& id : {u"abc"_qs, u"../d-1"_qs, u""_qs, u"zz-9"_qs, u"d-2"_qs}) {
        SCOPED_TRACE(id.toStdString());
        auto editor = openEditor(id);
        EXPECT_FALSE(editor->loaded());
        // Asserted, because the next line dereferences it.
        ASSERT_TRUE(editor->failure());
        EXPECT_EQ(editor->failure()->kind(), FailureKind::documentMissing);
        EXPECT_EQ(editor->failureValue().title, u"Ce document n’est plus disponible"_qs);
        // Trying again would not bring the document back, so no retry is offered.
        EXPECT_FALSE(editor->failureValue().retryable);
    }
}

TEST_F(ChapterEditorTest, DetectingAgainDropsTheHandEditsAndCountsTheChapters)
{
    // A short text is one chapter: the count is in the singular.
    store(u"d-2"_qs, u"Un texte court."_qs, {{0, u"Mien"_qs, 0, 4, true}, {1, u"Autre"_qs, 4, 15, true}});
    auto editor = openEditor(u"d-2"_qs);
    // An unsaved edit on top of stored chapters that were made by hand: detection has to drop
    // both.
    editor->rename(0, u"Encore"_qs);
    editor->resetToAutomatic();
    settle();
    EXPECT_FALSE(editor->dirty());
    ASSERT_EQ(editor->workingList().size(), 1);
    EXPECT_FALSE(editor->workingList()[0].isUserEdited);
    EXPECT_EQ(cardTitles(*editor), QStringList{editor->workingList()[0].title});
    EXPECT_EQ(notices, QStringList{u"neutral: 1 chapitre détecté."_qs});
    // Unlike the other edits, a new detection is stored at once, which is why the editor is not
    // dirty afterwards.
    EXPECT_EQ(describe(dao.chaptersOf(u"d-2"_qs)), describe(editor->workingList()));

    // Detection of a longer text with headings: the plural.
    QString book;
    for (int i = 1; i <= 3; ++i)
        book +=
            u"Chapitre "_qs + QString::number(i) + u"\n\n"_qs + u"Du texte qui raconte. "_qs.repeated(60) + u"\n\n"_qs;
    // Stored as one chapter by hand, so the larger number below can come only from the detection.
    store(u"d-3"_qs, book, {{0, u"Tout"_qs, 0, book.size(), true}});
    notices.clear();
    auto longer = openEditor(u"d-3"_qs);
    longer->resetToAutomatic();
    settle();
    // The exact number is left to the detection. It has to be above one for the plural in the
    // notice to be tested.
    ASSERT_GT(longer->workingList().size(), 1);
    EXPECT_EQ(notices, QStringList{u"neutral: "_qs + QString::number(longer->workingList().size()) +
                                   u" chapitres détectés."_qs});
}

TEST_F(ChapterEditorTest, DetectingAgainWithoutTheTextReportsTheMissingDocument)
{
    auto editor = openEditor();
    // An unsaved edit, to show that the failed detection keeps it.
    editor->mergeWithPrevious(1);
    // The text is removed after the load, so the editor is open and only the new detection misses
    // it.
    QFile::remove(files.textFile(u"d-1"_qs));
    editor->resetToAutomatic();
    settle();
    EXPECT_EQ(notices, QStringList{u"error: Ce document n’est plus disponible"_qs});
    // The edited list of two chapters stays, still unsaved. The error is just a notice: failure
    // stays empty, so the editor is not replaced by the missing document.
    EXPECT_TRUE(editor->dirty());
    EXPECT_EQ(editor->workingList().size(), 2);
    EXPECT_FALSE(editor->failure());
}

TEST_F(ChapterEditorTest, SavingStoresTheListAsDefinedByHand)
{
    auto editor = openEditor();
    editor->splitAt(0, second);
    editor->save();
    settle();
    // Saving marks all the chapters as defined by hand, even "Partie 2" and "Fin", which the split
    // did not touch.
    const QStringList stored = {line(0, u"Partie 1"_qs, 0, second, true),
                                line(1, u"Suite de Partie 1"_qs, second, part2, true),
                                line(2, u"Partie 2"_qs, part2, end2, true), line(3, u"Fin"_qs, end2, length, true)};
    EXPECT_EQ(describe(dao.chaptersOf(u"d-1"_qs)), stored);
    // The open editor shows the marks as well, without being loaded again.
    EXPECT_EQ(describe(editor->workingList()), stored);
    EXPECT_FALSE(editor->dirty());
    EXPECT_EQ(notices, QStringList{u"neutral: Chapitres enregistrés."_qs});

    // Edits left unsaved are not stored: the next editor shows the stored chapters.
    editor->rename(0, u"Oublié"_qs);
    // The editor is destroyed with its rename unsaved; the next one has to load what was stored.
    editor.reset();
    EXPECT_EQ(describe(openEditor()->workingList()), stored);
}

// The player holds the document and has read on since the editor opened: a save or a new
// detection reopens it where it got to, with the new chapters.
TEST_F(ChapterEditorTest, APlayerHoldingTheDocumentReopensAtTheWordReached)
{
    for (const bool detect : {false, true}) {
        SCOPED_TRACE(detect ? "detect" : "save");
        // The editor opens on the position stored: the start.
        library.savePosition(u"d-1"_qs, {});
        open(runTask(library.open(u"d-1"_qs)));
        auto editor = openEditor();
        play();
        // The player moves on after the editor was opened, so the place to reopen at has to come
        // from the player.
        speech.reportWord(u"Seul"_qs);
        settle();
        const qint64 reached = text.indexOf(u"Seul"_qs);
        // Checked before the edit, as the outcome proves nothing unless the player was really
        // reading at this word.
        ASSERT_EQ(player->position(), reached);
        ASSERT_EQ(player->status(), PlaybackStatus::playing);

        editor->mergeWithPrevious(2);
        detect ? editor->resetToAutomatic() : editor->save();
        settle();
        ASSERT_TRUE(player->content());
        // Reopening ends the playback but keeps the place.
        EXPECT_EQ(player->status(), PlaybackStatus::idle);
        EXPECT_EQ(player->position(), reached);
        EXPECT_EQ(describe(player->content()->chapters), describe(editor->workingList()));
        EXPECT_EQ(describe(player->content()->chapters), describe(dao.chaptersOf(u"d-1"_qs)));
        ASSERT_FALSE(saved.isEmpty());
        // The last position saved is the word reached, so reopening has not overwritten it with an
        // older one.
        EXPECT_EQ(saved.last().second.charOffset, reached);
    }
}

TEST_F(ChapterEditorTest, APlayerHoldingAnotherDocumentOrNoneIsLeftAlone)
{
    auto editor = openEditor();
    editor->mergeWithPrevious(1);
    editor->save();
    settle();
    // With nothing open in the player, a save does not open the document there.
    EXPECT_FALSE(player->content());

    store(u"d-2"_qs, u"Autre texte à écouter."_qs);
    open(runTask(library.open(u"d-2"_qs)));
    play();
    // The editor works on d-1 while the player reads d-2, so the detection must neither swap the
    // player's document nor interrupt it.
    editor->resetToAutomatic();
    settle();
    EXPECT_EQ(player->content()->document.id, u"d-2"_qs);
    EXPECT_EQ(player->status(), PlaybackStatus::playing);
}
