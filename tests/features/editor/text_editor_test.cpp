#include "editor_fixture.h"
#include "features/editor/text_editor_controller.h"

#include <QAbstractItemModelTester>

using namespace lirafon;
using namespace lirafon::test;

namespace {

const QString one = u"Le premier chapitre, avec une faute d'ortographe.\n"_qs;
const QString two = u"Le second chapitre.\n"_qs;
const QString three = u"Le troisième et dernier.\n"_qs;
const QString text = one + two + three;

// Three hand-made chapters, so that saves fit them rather than detect new ones.
QList<Chapter> threeChapters()
{
    const qint64 a = one.size();
    const qint64 b = a + two.size();
    return {{0, u"Un"_qs, 0, a, true}, {1, u"Deux"_qs, a, b, true}, {2, u"Trois"_qs, b, text.size(), true}};
}

class TextEditorTest : public EditorFixture
{
protected:
    std::unique_ptr<TextEditorController> openEditor(const QString& id = u"d-1"_qs)
    {
        auto editor = std::make_unique<TextEditorController>(library, *player);
        listen(*editor);
        tester = std::make_unique<QAbstractItemModelTester>(editor->sectionModel(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        QObject::connect(editor.get(), &TextEditorController::sectionShown, editor.get(),
                         [this, e = editor.get()] { field = e->baseline(); });
        editor->setDocumentId(id);
        editor->load();
        settle();
        return editor;
    }

    // The user types in the field.
    void type(TextEditorController& editor, const QString& newText)
    {
        field = newText;
        editor.edit(field);
    }

    void save(TextEditorController& editor)
    {
        editor.save();
        settle();
    }

    QString stored(const QString& id = u"d-1"_qs) { return files.readDocumentText(id).value_or(u"<none>"_qs); }

    std::unique_ptr<QAbstractItemModelTester> tester;
    QString field;
};

} // namespace

TEST_F(TextEditorTest, ASectionSavedTwiceIsStoredOnceWithBothCorrections)
{
    store(u"d-1"_qs, text, threeChapters());
    auto editor = openEditor();
    ASSERT_TRUE(editor->hasPicker());
    editor->showSection(0);
    ASSERT_EQ(field, one);

    type(*editor, QString(field).replace(u"d'ortographe"_qs, u"d’orthographe"_qs));
    EXPECT_TRUE(editor->dirty());
    save(*editor);
    EXPECT_FALSE(editor->dirty());
    EXPECT_FALSE(editor->saving());

    // The field still edits the same range, now one character longer.
    type(*editor, QString(field).replace(u"Le premier"_qs, u"Le tout premier"_qs));
    save(*editor);
    const QString corrected = u"Le tout premier chapitre, avec une faute d’orthographe.\n"_qs;
    EXPECT_EQ(stored(), corrected + two + three);
    EXPECT_EQ(editor->baseline(), corrected);
    EXPECT_EQ(editor->sectionStart(), 0);
    EXPECT_EQ(notices, QStringList(2, u"neutral: Texte enregistré."_qs));

    // Another chip takes its range from the new chapters. Chapters defined by hand keep their
    // offsets through a correction: the second one starts six characters early now.
    editor->showSection(1);
    // A copy: the save below replaces the content it comes from.
    const Chapter next = editor->content()->chapters[1];
    EXPECT_EQ(next.startOffset, one.size());
    const QString before = stored();
    EXPECT_EQ(field, before.mid(next.startOffset, next.endOffset - next.startOffset));
    type(*editor, field + u"Ajouté."_qs);
    save(*editor);
    EXPECT_EQ(stored(), before.left(next.endOffset) + u"Ajouté."_qs + before.mid(next.endOffset));
}

// Detected chapters are found again after a save and need not bound the section any more: the
// field keeps its own range.
TEST_F(TextEditorTest, TheFieldKeepsItsRangeWhenTheChaptersAreDetectedAgain)
{
    QString book;
    for (int i = 1; i <= 3; ++i)
        book +=
            u"Chapitre "_qs + QString::number(i) + u"\n\n"_qs + u"Du texte qui raconte. "_qs.repeated(60) + u"\n\n"_qs;
    store(u"d-1"_qs, book, {{0, u"Tout"_qs, 0, book.size(), false}});
    auto editor = openEditor();
    EXPECT_FALSE(editor->hasPicker());
    ASSERT_EQ(field, book);

    // The edit adds a heading; the detection cuts the text differently afterwards.
    const QString heading = u"Prologue\n\n"_qs + u"Du texte avant. "_qs.repeated(60) + u"\n\n"_qs;
    type(*editor, heading + field);
    save(*editor);
    ASSERT_EQ(stored(), heading + book);
    EXPECT_GE(editor->content()->chapters.size(), 2);
    EXPECT_TRUE(editor->hasPicker());
    EXPECT_EQ(editor->sectionIndex(), 0);

    type(*editor, field + u"Épilogue."_qs);
    save(*editor);
    EXPECT_EQ(stored(), heading + book + u"Épilogue."_qs);
}

TEST_F(TextEditorTest, TypingBackTheLoadedTextMakesTheFieldClean)
{
    store(u"d-1"_qs, text, {{0, u"Tout"_qs, 0, text.size(), false}});
    auto editor = openEditor();
    EXPECT_FALSE(editor->hasPicker()); // one chapter: no picker, that chapter is edited
    EXPECT_EQ(field, text);
    int changes = 0;
    QObject::connect(editor.get(), &TextEditorController::dirtyChanged, editor.get(), [&] { ++changes; });

    type(*editor, text + u"x"_qs);
    type(*editor, text + u"xy"_qs);
    type(*editor, QString(text).replace(0, 1, u"l"_qs)); // same length, other text
    EXPECT_TRUE(editor->dirty());
    type(*editor, text);
    EXPECT_FALSE(editor->dirty());
    EXPECT_EQ(changes, 2);
}

TEST_F(TextEditorTest, EmptyingTheOnlySectionFailsAndWritesNothing)
{
    store(u"d-1"_qs, text);
    auto editor = openEditor();
    type(*editor, u" \n\u00A0"_qs);
    save(*editor);
    EXPECT_EQ(notices, QStringList{u"error: Ce fichier ne contient aucun texte lisible"_qs});
    EXPECT_EQ(stored(), text);
    EXPECT_FALSE(editor->saving());
    EXPECT_TRUE(editor->dirty());
    EXPECT_EQ(editor->baseline(), text);
    EXPECT_EQ(field, u" \n\u00A0"_qs);

    // One section of several may be emptied.
    store(u"d-2"_qs, text, threeChapters());
    auto several = openEditor(u"d-2"_qs);
    several->showSection(1);
    type(*several, u""_qs);
    save(*several);
    EXPECT_EQ(stored(u"d-2"_qs), one + three);
}

TEST_F(TextEditorTest, ASaveLeavingFewerChaptersClampsTheSection)
{
    store(u"d-1"_qs, text, threeChapters());
    auto editor = openEditor();
    editor->showSection(2);
    ASSERT_EQ(field, three);
    // Emptying the last chapter drops it: it would start at the end of the text.
    type(*editor, u""_qs);
    save(*editor);
    EXPECT_EQ(stored(), one + two);
    ASSERT_EQ(editor->content()->chapters.size(), 2);
    EXPECT_EQ(editor->sectionIndex(), 1);
    EXPECT_FALSE(editor->dirty());

    // The field still stands at the end of the text, where its chapter was.
    type(*editor, u"Un ajout.\n"_qs);
    save(*editor);
    EXPECT_EQ(stored(), one + two + u"Un ajout.\n"_qs);
}

TEST_F(TextEditorTest, AnIdThatIsNoStoredDocumentShowsTheMissingDocument)
{
    for (const QString& id : {u"abc"_qs, u"../../etc"_qs, u"zz-9"_qs}) {
        auto editor = openEditor(id);
        EXPECT_FALSE(editor->loaded());
        ASSERT_TRUE(editor->failure()) << id.toStdString();
        EXPECT_EQ(editor->failure()->kind(), FailureKind::documentMissing);
    }
}

TEST_F(TextEditorTest, ASaveReloadsThePlayerHoldingTheDocumentAndLeavesAnotherAlone)
{
    store(u"d-1"_qs, text, threeChapters());
    store(u"d-2"_qs, u"Autre texte."_qs);
    library.savePosition(u"d-1"_qs, {12, 0, std::nullopt});
    open(runTask(library.open(u"d-1"_qs)));
    auto editor = openEditor();
    type(*editor, u"Un début neuf.\n"_qs);
    save(*editor);
    ASSERT_TRUE(player->content());
    EXPECT_EQ(player->content()->text, stored());
    EXPECT_EQ(player->content()->text, u"Un début neuf.\n"_qs + two + three);
    EXPECT_EQ(player->status(), PlaybackStatus::idle);
    EXPECT_EQ(player->position(), 12);

    open(runTask(library.open(u"d-2"_qs)));
    play();
    type(*editor, u"Encore.\n"_qs);
    save(*editor);
    EXPECT_EQ(player->content()->document.id, u"d-2"_qs);
    EXPECT_EQ(player->status(), PlaybackStatus::playing);
}
