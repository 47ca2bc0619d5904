/*
 * Checks the file lists against a real folder tree on disk and the database that indexes it. A
 * list state is given its arguments once by start(), reads its rows from the shared files
 * repository and sends opening and favourites through the shared actions. Since the lists stand on
 * the same store, a change made through one must show in the others without a new start. The last
 * test needs none of this and checks only how a query is turned into titles and empty messages.
 */
#include "core/utils/formatters.h"
#include "features/files/file_labels.h"
#include "features/files/file_list_state.h"
#include "files_actions_fixture.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

using namespace lirafon;
using namespace lirafon::test;

namespace {

// A file list over a granted folder tree on disk:
//   Documents/ lettre.txt, vieux.doc, photo.png, tube.txt (a FIFO), dehors (a link out),
//              Cours/ 2023/ bilan.txt
//                     2024/ td.pdf, notes.txt
class FileListStateTest : public FilesActionsFixture
{
protected:
    // Builds the tree before granting it: the scan made by add() has to meet the link and the FIFO
    // for the tests to show that both are left out.
    void SetUp() override
    {
        FilesActionsFixture::SetUp();
        m_documents = folderWith(u"Documents"_qs, {u"lettre.txt"_qs, u"vieux.doc"_qs, u"photo.png"_qs});
        folderWith(u"Documents/Cours/2023"_qs, {u"bilan.txt"_qs});
        folderWith(u"Documents/Cours/2024"_qs, {u"td.pdf"_qs, u"notes.txt"_qs});
        // Lies beside Documents, not in it. If the scan followed the link, secret.txt would be
        // indexed as well.
        const QString outside = folderWith(u"Ailleurs"_qs, {u"secret.txt"_qs});
        ASSERT_TRUE(QFile::link(outside, m_documents + u"/dehors"_qs));
        // Its name ends in .txt, so only its file type can rule it out. Opening a FIFO to read
        // blocks until a writer comes, which would hang a scan that tried.
        ASSERT_EQ(mkfifo(QFile::encodeName(m_documents + u"/tube.txt"_qs).constData(), 0600), 0);
        add(m_documents);
        // Three files at the top, one in 2023 and two in 2024. A count of 7 would mean that the
        // link or the FIFO got in.
        ASSERT_EQ(m_files.countAll(), 6);
    }

    // A list state started with these arguments, its model checked on every change.
    std::unique_ptr<FileListState> listOf(const FileListArguments& arguments)
    {
        auto state = std::make_unique<FileListState>(m_files, m_actions);
        // Attached before start(), so that the first filling of the model is checked too. In fatal
        // mode a broken model rule, such as a row count that changes without its signals, ends the
        // run.
        m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
            state->model(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        state->start(arguments);
        return state;
    }

    // Folders get a trailing slash, so that one comparison checks the names, the order and which
    // rows are folders.
    static QStringList names(FileListState& state)
    {
        QStringList names;
        for (const FileListRow& row : state.model()->rows())
            names.append(row.isFolder() ? row.folder->name + u'/' : row.file.name);
        return names;
    }

    // Looks at files only; a folder of that name is passed over. Callers use the row before they
    // change the list again, since a change may replace the rows.
    static const FileListRow& rowNamed(FileListState& state, const QString& name)
    {
        for (const FileListRow& row : state.model()->rows()) {
            if (!row.isFolder() && row.file.name == name)
                return row;
        }
        // The function returns a reference, so it can neither return nothing nor use a fatal
        // assertion. The exception fails the test and names the missing row.
        throw std::runtime_error("no row " + name.toStdString());
    }

    QString m_documents;
    // Kept by the fixture, so each tester watches its model for as long as the test uses the list.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

} // namespace

TEST_F(FileListStateTest, AFolderIsBrowsedOneLevelAtATimeUnderItsOwnTitle)
{
    const auto list = listOf(FileListArguments::ofFolder(m_documents, u"Documents"_qs));
    // Sets the order that the expected rows below rely on, as a list starts with the most recent
    // first.
    list->setSortByName(u"name"_qs);
    // The link out and the FIFO are never listed; sub-folders come first.
    EXPECT_EQ(names(*list), (QStringList{u"Cours/"_qs, u"lettre.txt"_qs, u"photo.png"_qs, u"vieux.doc"_qs}));
    // The count reaches through all levels: Cours holds no file itself, but 2023 has one and 2024
    // has two.
    EXPECT_EQ(list->model()->rows().first().subtitle, u"3 fichiers"_qs);
    // The up button at the top changes nothing.
    EXPECT_FALSE(list->leaveFolder());
    // The path is relative to the granted folder, so the top is the empty string.
    EXPECT_EQ(list->query().folderPath, u""_qs);

    struct Step
    {
        // Tells whether the step moved. Entering gives no answer of its own, so those steps return
        // true and leave the proof to the path and the rows.
        std::function<bool()> act;
        QString trail;
        QString path;
        QStringList rows;
    };
    // The order matters, as each step starts where the one before ended: from the top to Cours, to
    // Cours/2024, back to Cours and back to the top.
    const Step steps[] = {
        // Only sub-folders: their rows, not the empty view.
        {[&] {
             list->enter(u"Cours"_qs);
             return true;
         },
         u"Cours"_qs,
         u"Cours"_qs,
         {u"2023/"_qs, u"2024/"_qs}},
        {[&] {
             list->enter(u"Cours/2024"_qs);
             return true;
         },
         u"Cours / 2024"_qs,
         u"Cours/2024"_qs,
         {u"notes.txt"_qs, u"td.pdf"_qs}},
        {[&] { return list->leaveFolder(); }, u"Cours"_qs, u"Cours"_qs, {u"2023/"_qs, u"2024/"_qs}},
        {[&] { return list->leaveFolder(); },
         u""_qs,
         u""_qs,
         {u"Cours/"_qs, u"lettre.txt"_qs, u"photo.png"_qs, u"vieux.doc"_qs}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.path.toStdString());
        EXPECT_TRUE(step.act());
        // The trail is for reading and the path for the query: "Cours / 2024" stands for
        // "Cours/2024".
        EXPECT_EQ(list->trailText(), step.trail);
        EXPECT_EQ(list->query().folderPath, step.path);
        EXPECT_EQ(list->insideFolder(), !step.path.isEmpty());
        EXPECT_EQ(list->title(), u"Documents"_qs);
        EXPECT_EQ(names(*list), step.rows);
    }
    // A path that is not listed enters nothing.
    list->enter(u"Cours/2024"_qs);
    // At the top only Cours is listed, so the deeper path is refused although the folder exists.
    EXPECT_EQ(list->trailText(), u""_qs);
}

TEST_F(FileListStateTest, TileAndSheetLinesTellKindSizeFolderAndState)
{
    const auto all = listOf(FileListArguments::all());
    const auto folder = listOf(FileListArguments::ofFolder(m_documents, u"Documents"_qs));
    // One level after the other, because only a folder that is listed at the moment can be
    // entered.
    folder->enter(u"Cours"_qs);
    folder->enter(u"Cours/2024"_qs);
    // Puts notes.txt in the library after both lists were started, so they have to pick up its new
    // state by themselves.
    runTask(m_actions.openDeviceFile(m_screen.context(), rowNamed(*all, u"notes.txt"_qs).file));

    // Expected sizes go through the same formatter as the rows, so the cases do not depend on how
    // it rounds or names units. It counts UTF-8 bytes, as on disk, not characters.
    const auto size = [](const QString& text) { return Formatters::fileSize(QByteArray(text.toUtf8()).size()); };
    struct Case
    {
        FileListState* list;
        QString name;
        QString subtitle;
        QString sheetSubtitle;
        QString listenHint;
        bool readable;
    };
    // The files hold plain text made of their own name: 18 bytes for td.pdf and 21 for notes.txt.
    // The kind shown can therefore only come from the name.
    const QString pdfSize = size(u"Le texte de td.pdf"_qs);
    const QString notesSize = size(u"Le texte de notes.txt"_qs);
    // The sheet names a file's folder in either list, but leaves out the state: "non lisible" and
    // "déjà dans la bibliothèque" stand on the tile only.
    const Case cases[] = {
        // Lists that are not a folder show where each file lies; the top of the folder is "".
        {all.get(), u"td.pdf"_qs, u"PDF · "_qs + pdfSize + u" · Cours/2024"_qs,
         u"PDF · "_qs + pdfSize + u" · Cours/2024"_qs,
         u"Un PDF scanné ne contient pas de texte : rien n’en sera lu."_qs, true},
        {folder.get(), u"td.pdf"_qs, u"PDF · "_qs + pdfSize, u"PDF · "_qs + pdfSize + u" · Cours/2024"_qs,
         u"Un PDF scanné ne contient pas de texte : rien n’en sera lu."_qs, true},
        {all.get(), u"vieux.doc"_qs, u"DOC · "_qs + size(u"Le texte de vieux.doc"_qs) + u" · non lisible"_qs,
         u"DOC · "_qs + size(u"Le texte de vieux.doc"_qs), u""_qs, false},
        {all.get(), u"photo.png"_qs, u"PNG · "_qs + size(u"Le texte de photo.png"_qs),
         u"PNG · "_qs + size(u"Le texte de photo.png"_qs),
         u"Le texte de l’image est reconnu sur l’appareil, puis à relire."_qs, true},
        // Opened once: its tile says so, in both lists at once.
        {all.get(), u"notes.txt"_qs, u"TXT · "_qs + notesSize + u" · Cours/2024 · déjà dans la bibliothèque"_qs,
         u"TXT · "_qs + notesSize + u" · Cours/2024"_qs, u""_qs, true},
        {folder.get(), u"notes.txt"_qs, u"TXT · "_qs + notesSize + u" · déjà dans la bibliothèque"_qs,
         u"TXT · "_qs + notesSize + u" · Cours/2024"_qs, u""_qs, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const FileListRow& row = rowNamed(*c.list, c.name);
        EXPECT_EQ(row.subtitle, c.subtitle);
        EXPECT_EQ(row.sheetSubtitle, c.sheetSubtitle);
        EXPECT_EQ(row.listenHint, c.listenHint);
        EXPECT_EQ(row.file.isReadable(), c.readable);
    }
}

TEST_F(FileListStateTest, SearchIsLiteralAndSortsOrderTheFiles)
{
    // The names come in pairs that differ where a pattern would not: in SQL LIKE, "_" stands for
    // any one character and "%" for any run of them.
    const QString other = folderWith(u"Divers"_qs, {});
    writeFile(other + u"/a_b.txt"_qs, QByteArray(30, 'x'));
    writeFile(other + u"/axb.txt"_qs, QByteArray(4000, 'x'));
    writeFile(other + u"/50%.txt"_qs, QByteArray(10, 'x'));
    writeFile(other + u"/500.txt"_qs, QByteArray(900, 'x'));
    // Granted after the files are written, so that its scan finds them.
    add(other);
    const auto list = listOf(FileListArguments::ofFolder(other, u"Divers"_qs));

    const std::pair<QString, QStringList> searches[] = {
        {u"a_b"_qs, {u"a_b.txt"_qs}},
        {u"50%"_qs, {u"50%.txt"_qs}},
        {u"A_B"_qs, {u"a_b.txt"_qs}},
    };
    // Read as patterns, "a_b" would find axb.txt too and "50%" would find 500.txt. The last search
    // shows that case is ignored.
    for (const auto& [search, expected] : searches) {
        list->setSearch(search);
        EXPECT_EQ(names(*list), expected) << search.toStdString();
    }

    // The text as typed is kept; the empty view quotes it trimmed.
    list->setSearch(u"  zz "_qs);
    EXPECT_EQ(list->search(), u"  zz "_qs);
    EXPECT_EQ(list->model()->count(), 0);
    EXPECT_EQ(list->emptyIcon(), u"search_off"_qs);
    EXPECT_EQ(list->emptyTitle(), u"Aucun résultat"_qs);
    EXPECT_EQ(list->emptyMessage(), u"Rien ne correspond à « zz » dans cette catégorie."_qs);

    // The search has to go first: with "zz" still set, both sorts would order an empty list.
    list->setSearch(u""_qs);
    list->setSortByName(u"size"_qs);
    EXPECT_EQ(list->sortName(), u"size"_qs);
    // Largest first: 4000, 900, 30 and 10 bytes.
    EXPECT_EQ(names(*list), (QStringList{u"axb.txt"_qs, u"500.txt"_qs, u"a_b.txt"_qs, u"50%.txt"_qs}));
    list->setSortByName(u"name"_qs);
    // "50%" comes before "500" because "%" sorts before the digit 0.
    EXPECT_EQ(names(*list), (QStringList{u"50%.txt"_qs, u"500.txt"_qs, u"a_b.txt"_qs, u"axb.txt"_qs}));
    // An unknown sort keeps the current one.
    list->setSortByName(u"colour"_qs);
    EXPECT_EQ(list->sortName(), u"name"_qs);
}

TEST_F(FileListStateTest, EveryListFollowsTheShelfAtOnce)
{
    const auto all = listOf(FileListArguments::all());
    const auto favourites = listOf(FileListArguments::favourites());
    EXPECT_EQ(favourites->model()->count(), 0);
    EXPECT_EQ(favourites->title(), u"Favoris"_qs);
    EXPECT_EQ(favourites->emptyTitle(), u"Aucun document ici"_qs);
    EXPECT_EQ(favourites->emptyMessage(), u"Appuyez sur ⋯ à côté d’un fichier pour le mettre en favori."_qs);

    // A favourite set from one list shows in every list.
    all->toggleFavorite(m_screen.screen.get(), rowNamed(*all, u"lettre.txt"_qs).key());
    EXPECT_TRUE(rowNamed(*all, u"lettre.txt"_qs).file.isFavorite);
    EXPECT_EQ(names(*favourites), QStringList{u"lettre.txt"_qs});
    // Taken back from the other list, which loses the row by this very call. The key is read from
    // the row before the toggle starts.
    favourites->toggleFavorite(m_screen.screen.get(), rowNamed(*favourites, u"lettre.txt"_qs).key());
    EXPECT_FALSE(rowNamed(*all, u"lettre.txt"_qs).file.isFavorite);
    EXPECT_EQ(favourites->model()->count(), 0);

    // A store that refuses the change: the error snack, the rows as they were.
    m_database->connection().execute("PRAGMA query_only = ON");
    all->toggleFavorite(m_screen.screen.get(), rowNamed(*all, u"lettre.txt"_qs).key());
    EXPECT_EQ(m_screen.snackText(), u"Une erreur inattendue s’est produite"_qs);
    EXPECT_FALSE(rowNamed(*all, u"lettre.txt"_qs).file.isFavorite);
    // Must be lifted before the rescan below, which has a new file to store.
    m_database->connection().execute("PRAGMA query_only = OFF");

    // A file added on disk shows after a rescan; one opened from the list lands in the recent list.
    writeFile(m_documents + u"/nouveau.txt"_qs, "Nouveau");
    runTask(m_files.rescan());
    EXPECT_TRUE(names(*all).contains(u"nouveau.txt"_qs));
    // Started before anything was opened, so the file can only reach it through a live update.
    const auto recent = listOf(FileListArguments::recent());
    EXPECT_EQ(recent->emptyMessage(), u"Les fichiers que vous ouvrez d’ici apparaîtront dans cette liste."_qs);
    all->openFile(m_screen.screen.get(), rowNamed(*all, u"nouveau.txt"_qs).key());
    // Opening ends after the call has returned, so the test waits for the player's route before it
    // looks at the recent list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_router.location() == u"/player"_qs; }));
    EXPECT_EQ(names(*recent), QStringList{u"nouveau.txt"_qs});
}

TEST_F(FileListStateTest, TheRouteGivesTheQueryAndTitleOnce)
{
    // Made without listOf(), which would call start() at once and hide the state before it.
    FileListState state(m_files, m_actions);
    // Nothing is read before the route is known.
    EXPECT_EQ(state.model()->count(), 0);
    // Anything but file list arguments lists every file, most recent first.
    state.start(QVariant(u"/library"_qs));
    // All six files in one flat list, without folder rows.
    EXPECT_EQ(state.model()->count(), 6);
    EXPECT_EQ(state.title(), u"Tous"_qs);
    EXPECT_EQ(state.sortName(), u"recent"_qs);
    EXPECT_FALSE(state.browsing());
    // A second start is ignored, so the title stays "Tous" and the PDF query needs a state of its
    // own.
    state.start(QVariant::fromValue(FileListArguments::ofKind(FileKind::pdf)));
    EXPECT_EQ(state.title(), u"Tous"_qs);

    FileListState pdfs(m_files, m_actions);
    pdfs.start(QVariant::fromValue(FileListArguments::ofKind(FileKind::pdf)));
    EXPECT_EQ(names(pdfs), QStringList{u"td.pdf"_qs});
    EXPECT_EQ(pdfs.title(), u"Documents PDF"_qs);
}

TEST(FileLabelsTest, TitleAndEmptyViewFollowTheQuery)
{
    const AppStrings strings;
    FileQuery kind;
    kind.kind = FileKind::word;
    FileQuery favourites;
    favourites.favoritesOnly = true;
    FileQuery recent;
    recent.recentOnly = true;
    FileQuery folder;
    // Only text to these functions: the folder need not exist.
    folder.treeUri = u"/home/u/Documents"_qs;
    folder.folderPath = u"Cours"_qs;
    struct Case
    {
        std::optional<QString> title;
        QStringList trail;
        FileQuery query;
        QString expected;
        QString emptyMessage;
    };
    const QString noFiles = u"Ce dossier ne contient ni image, ni PDF, ni document Word, ni fichier texte."_qs;
    // A given title wins over the trail, then the trail's last name is taken, and only without
    // both does the query decide. A kind has no message of its own and shares the general one.
    const Case cases[] = {
        {u"Documents"_qs, {u"Cours"_qs}, folder, u"Documents"_qs, noFiles},
        {std::nullopt, {u"Cours"_qs, u"2024"_qs}, folder, u"2024"_qs, noFiles},
        {std::nullopt,
         {},
         favourites,
         u"Favoris"_qs,
         u"Appuyez sur ⋯ à côté d’un fichier pour le mettre en favori."_qs},
        {std::nullopt,
         {},
         recent,
         u"Récents"_qs,
         u"Les fichiers que vous ouvrez d’ici apparaîtront dans cette liste."_qs},
        {std::nullopt, {}, kind, u"Documents Word"_qs, noFiles},
        {std::nullopt, {}, FileQuery(), u"Tous"_qs, noFiles},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileLabels::listTitle(strings, c.title, c.trail, c.query), c.expected);
        const FileLabels::EmptyList empty = FileLabels::emptyList(strings, c.query);
        // None of these queries has a search text, so the icon and title stay the same and only
        // the message varies.
        EXPECT_EQ(empty.icon, u"folder_open"_qs);
        EXPECT_EQ(empty.title, u"Aucun document ici"_qs);
        EXPECT_EQ(empty.message, c.emptyMessage) << c.expected.toStdString();
    }
    // Blank search text is no search.
    FileQuery blank;
    // A space and a no-break space: trimming takes off both, so the title is not the "Aucun
    // résultat" of a real search.
    blank.search = u" \u00a0"_qs;
    EXPECT_EQ(FileLabels::emptyList(strings, blank).title, u"Aucun document ici"_qs);
}
