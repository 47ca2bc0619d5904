/*
 * Runs the device-file actions to their end and checks what the user is told. A test prepares
 * folders and dialog answers, starts an action through snackAfter or add, and compares the snack
 * with its exact French text. What lies behind the message is then read from the files controller,
 * the player and the router. The steps of a test build on each other: folders, documents and the
 * route left by one step are where the next one starts.
 */
#include "files_actions_fixture.h"

using namespace lirafon;
using namespace lirafon::test;

namespace {

class FilesActionsTest : public FilesActionsFixture
{
protected:
    // The snack that the action started now ends with ("" for none).
    QString snackAfter(const std::function<QCoro::Task<>(ScreenContext)>& action)
    {
        const ScreenContext context = m_screen.context();
        // The former snack is hidden first, so that an action which shows nothing gives "" and not
        // the message before it.
        m_screen.snacks()->hide();
        runTask(action(context));
        return m_screen.snackText();
    }
};

} // namespace

TEST_F(FilesActionsTest, ARescanReportsTheFilesFoundOrTheFolderTooLarge)
{
    // Without folders nothing is scanned, and the current count shows.
    EXPECT_EQ(snackAfter([&](ScreenContext c) { return m_actions.rescanStorageFolders(c); }),
              u"0 fichiers dans vos dossiers"_qs);

    add(folderWith(u"Cours"_qs, {u"un.txt"_qs}));
    EXPECT_EQ(m_screen.snackText(), u"1 fichier dans vos dossiers"_qs);
    EXPECT_EQ(snackAfter([&](ScreenContext c) { return m_actions.rescanStorageFolders(c); }),
              u"1 fichier dans vos dossiers"_qs);

    // 25,000 files are more than the 20,000 a scan keeps, so the rescan tells of the limit instead
    // of a count.
    m_access.virtualFiles.insert(u"/virtual/grand"_qs, 25'000);
    add(u"/virtual/grand"_qs);
    EXPECT_EQ(snackAfter([&](ScreenContext c) { return m_actions.rescanStorageFolders(c); }),
              u"Dossier très grand : les 20000 premiers fichiers ont été retenus."_qs);
    EXPECT_FALSE(m_files.report());

    // A folder that went away: its failure's title, and the failure is cleared.
    QDir(m_files.folders().first().treeUri).removeRecursively();
    // The large folder still has its 25,000 files, yet the failure's title is expected: a failure
    // comes before the limit's message.
    EXPECT_EQ(snackAfter([&](ScreenContext c) { return m_actions.rescanStorageFolders(c); }),
              u"Ce dossier n’est plus accessible"_qs);
    EXPECT_EQ(m_screen.snackTone(), SnackTone::error);
    EXPECT_FALSE(m_files.failure());
}

TEST_F(FilesActionsTest, AddingAndRemovingFolders)
{
    const QString path = folderWith(u"Docs"_qs, {u"a.txt"_qs, u"b.pdf"_qs});
    m_dialogs.folderAnswer = path;
    EXPECT_EQ(snackAfter([&](ScreenContext c) { return m_actions.addStorageFolder(c); }),
              u"2 fichiers dans vos dossiers"_qs);
    // The same folder again, or a closed chooser: nothing shows.
    EXPECT_EQ(snackAfter([&](ScreenContext c) { return m_actions.addStorageFolder(c); }), u""_qs);
    m_dialogs.folderAnswer.reset();
    EXPECT_EQ(snackAfter([&](ScreenContext c) { return m_actions.addStorageFolder(c); }), u""_qs);
    EXPECT_EQ(m_files.folders().size(), 1);

    // A store that refuses the removal: its failure as an error snack; the folder stays.
    m_database->connection().execute("PRAGMA query_only = ON");
    // With query_only on, SQLite answers reads but refuses writes, so the folder is found and
    // cannot be deleted. It must be off again before the second removal, which is to succeed.
    EXPECT_EQ(snackAfter([&](ScreenContext c) { return m_actions.removeStorageFolder(c, m_files.folders().first()); }),
              u"Une erreur inattendue s’est produite"_qs);
    EXPECT_EQ(m_files.folders().size(), 1);
    m_database->connection().execute("PRAGMA query_only = OFF");
    EXPECT_EQ(snackAfter([&](ScreenContext c) { return m_actions.removeStorageFolder(c, m_files.folders().first()); }),
              u"Dossier retiré."_qs);
    EXPECT_FALSE(m_files.hasFolders());
}

TEST_F(FilesActionsTest, OpeningADeviceFileSaysWhatHappenedAndOpensThePlayer)
{
    const QString path = folderWith(u"Docs"_qs, {u"lettre.txt"_qs, u"vieux.doc"_qs, u"page.jpg"_qs});
    add(path);

    EXPECT_EQ(snackAfter([&](ScreenContext c) { return m_actions.openDeviceFile(c, indexedFile(u"lettre.txt"_qs)); }),
              u""_qs);
    EXPECT_EQ(m_router.location(), u"/player"_qs);
    const QString first = m_player.content()->document.id;
    // Popping goes back to /library. Without it the check that a failed .doc opening leaves the
    // route alone would find /player from an earlier step.
    m_router.pop();
    EXPECT_EQ(snackAfter([&](ScreenContext c) { return m_actions.openDeviceFile(c, indexedFile(u"lettre.txt"_qs)); }),
              u"Ce fichier était déjà dans votre bibliothèque."_qs);
    EXPECT_EQ(m_player.content()->document.id, first);
    m_router.pop();

    // Its document deleted since, the file is imported anew: that is no "already there".
    const DeviceFile linked = indexedFile(u"lettre.txt"_qs);
    // linked was read before the deletion and still holds the deleted document's id, so the link
    // alone does not make the file "already there".
    runTask(m_libraryState.deleteDocument(*m_library.documentById(first)));
    EXPECT_EQ(snackAfter([&](ScreenContext c) { return m_actions.openDeviceFile(c, linked); }), u""_qs);
    EXPECT_NE(m_player.content()->document.id, first);
    m_router.pop();

    EXPECT_EQ(snackAfter([&](ScreenContext c) { return m_actions.openDeviceFile(c, indexedFile(u"page.jpg"_qs)); }),
              u"Texte reconnu sur l’image. Relisez-le : la machine se trompe."_qs);
    // The text comes from the fixture's PresetRecognizer; page.jpg itself holds no picture.
    EXPECT_EQ(m_player.content()->text, u"Texte d’une photo."_qs);
    m_router.pop();

    EXPECT_EQ(snackAfter([&](ScreenContext c) { return m_actions.openDeviceFile(c, indexedFile(u"vieux.doc"_qs)); }),
              u"Les fichiers .doc ne sont pas lisibles"_qs);
    EXPECT_EQ(m_screen.snackTone(), SnackTone::error);
    EXPECT_FALSE(m_files.failure());
    EXPECT_EQ(m_router.location(), u"/library"_qs);

    // While the folder chooser is open, an opening gives nothing and shows nothing.
    m_dialogs.hold();
    // The task runs at once up to the held chooser, which keeps the controller busy for the
    // opening below. hold has to come first, or the chooser would answer straight away.
    QCoro::Task<> adding = m_actions.addStorageFolder(m_screen.context());
    EXPECT_EQ(snackAfter([&](ScreenContext c) { return m_actions.openDeviceFile(c, indexedFile(u"lettre.txt"_qs)); }),
              u""_qs);
    EXPECT_EQ(m_router.location(), u"/library"_qs);
    m_dialogs.release();
    // Ends the addition while the fixture's objects it works on still exist.
    runTask(std::move(adding));
}
