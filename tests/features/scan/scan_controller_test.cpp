/*
 * Drives the scan controller without any screen: pages come in from a picture, are edited or
 * removed, and leave by a save or a discard. A page passes through capturing and reading before
 * the stage is idle again, and a new page or a save is taken only when idle. Most checks pair the
 * controller's state with the files in the scan folder, since a page and its copy must come and go
 * together. Tests wait with runTask, or start a page with requestPage and hold the dialog or the
 * recogniser to look at a stage midway.
 */
#include "core/errors/app_failure.h"
#include "data/local/document_dao.h"
#include "scan_fixture.h"
#include "support/file_helpers.h"

#include <QAbstractItemModelTester>
#include <QImageReader>
#include <QSignalSpy>
#include <QTest>

using namespace lirafon;
using namespace lirafon::test;

namespace {

class ScanControllerTest : public ScanFixture
{
protected:
    // Collects the name of each stage entered while the step runs. The stage at the start is not
    // in the list, so a page added from idle gives capturing, reading, idle.
    QStringList stagesDuring(const std::function<void()>& step)
    {
        QStringList stages;
        const auto connection =
            QObject::connect(&m_scan, &ScanController::stageChanged, [&] { stages.append(m_scan.stageName()); });
        step();
        // The slot writes to a local list by reference, so it must not outlive this call.
        QObject::disconnect(connection);
        return stages;
    }

    // Gives count words with one space between them: words(3) is "mot mot mot".
    static QString words(int count) { return QStringList(count, u"mot"_qs).join(u' '); }
};

} // namespace

TEST_F(ScanControllerTest, AChosenPictureIsReadFromACopyOfOurOwnAndBecomesAPage)
{
    const QString original = choose(u"Photo.PNG"_qs, {3000, 1000});
    // The bytes are taken before the scan, to compare with the file afterwards.
    const QByteArray before = readFile(original);
    m_script->texts = {u"Il était une fois"_qs};

    const QStringList stages = stagesDuring([&] { runTask(m_scan.addPage(PageSource::gallery)); });

    EXPECT_EQ(stages, (QStringList{u"capturing"_qs, u"reading"_qs, u"idle"_qs}));
    EXPECT_EQ(m_dialogs.lastTitle, u"Choisir une photo existante"_qs);
    EXPECT_EQ(m_dialogs.lastExtensions, (QStringList{u"jpg"_qs, u"jpeg"_qs, u"png"_qs, u"webp"_qs}));
    ASSERT_EQ(m_scan.pages().size(), 1);
    const ScannedPage page = m_scan.pages().first();
    EXPECT_EQ(page.text, u"Il était une fois"_qs);
    EXPECT_EQ(page.blockCount, 1);
    EXPECT_TRUE(page.path.startsWith(scanFolder()));
    // The recogniser was given the copy and not the picture the user chose.
    EXPECT_EQ(m_script->recognisedPaths(), QStringList{page.path});
    // 3000 px is cut to 2400, a factor of 0.8, so the height goes from 1000 to 800. The recogniser
    // sees the reduced picture.
    EXPECT_EQ(m_script->sizes.value(0), QSize(2400, 800));
    EXPECT_EQ(readFile(original), before);
    EXPECT_FALSE(m_scan.hasFailure());
    EXPECT_TRUE(m_scan.hasPages());
}

// Every way a page can fail to come leaves no page and no copy, and the stage idle.
TEST_F(ScanControllerTest, APageThatDoesNotComeKeepsItsFailureAndLeavesNoCopy)
{
    // One way to fail. arrange runs after the common reset and changes just what its case needs;
    // an empty failure means that none may be reported.
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        std::optional<FailureKind> failure;
    };
    // The cancelled case comes first, while no failure of another case can be left over to confuse
    // its check.
    const Case cases[] = {
        {"cancelled", [this] { m_dialogs.answer.reset(); }, std::nullopt},
        {"blank page", [this] { m_script->texts = {u" \n "_qs}; }, FailureKind::noTextOnPage},
        {"no recognition data", [this] { m_script->unavailable = true; }, FailureKind::ocrUnavailable},
        {"recognition failed", [this] { m_script->failing = true; }, FailureKind::ocrFailed},
        {"not a picture",
         [this] {
             // The extension is one the dialog accepts, so the refusal has to come from the
             // content.
             writeFile(m_dir.filePath(u"fake.jpg"_qs), "plain text");
             m_dialogs.answer = m_dir.filePath(u"fake.jpg"_qs);
         },
         FailureKind::unreadable},
        {"no dialog", [this] { m_dialogs.fail = true; }, FailureKind::unknown},
    };
    for (const Case& c : cases) {
        // All cases share one controller and one script, so each starts from a drawn picture and
        // cleared faults. Choosing also restores the answer that the cancelled case took away.
        choose(u"page.png"_qs);
        m_script->texts.clear();
        m_script->unavailable = m_script->failing = m_dialogs.fail = false;
        c.arrange();

        runTask(m_scan.addPage(PageSource::gallery));

        EXPECT_FALSE(m_scan.hasPages()) << c.name;
        EXPECT_EQ(m_scan.stage(), ScanStage::idle) << c.name;
        // Comparing two optionals covers both kinds of case: no failure equals an empty
        // expectation, and a failure must have the expected kind.
        EXPECT_EQ(m_scan.failure() ? std::optional(m_scan.failure()->kind()) : std::nullopt, c.failure) << c.name;
        EXPECT_TRUE(scanCopies().isEmpty()) << c.name;
    }
    // The texts shown are the catalogue's; missing recognition data cannot be retried.
    m_dialogs.fail = false;
    choose(u"page.png"_qs);
    m_script->unavailable = true;
    runTask(m_scan.addPage(PageSource::gallery));
    ASSERT_TRUE(m_scan.failure());
    EXPECT_EQ(m_scan.failure()->title(), u"La reconnaissance de texte n’existe pas sur cet appareil"_qs);
    EXPECT_FALSE(m_scan.failure()->retryable());

    // The next page clears the failure; so does dismissing it.
    m_script->unavailable = false;
    // The spy starts with the failure already set, so the one signal counted below is its
    // clearing.
    QSignalSpy failures(&m_scan, &ScanController::failureChanged);
    addPage(u"Enfin lisible"_qs);
    EXPECT_FALSE(m_scan.hasFailure());
    EXPECT_EQ(failures.count(), 1);
    // Nothing is left to dismiss by now, and dismissing nothing sends no signal.
    m_scan.dismissFailure();
    EXPECT_EQ(failures.count(), 1);
}

TEST_F(ScanControllerTest, OnlyAnIdleScanTakesAPageOrASave)
{
    addPage(u"Première page"_qs);
    choose(u"second.png"_qs);
    // With the dialog held, the capture cannot end, and requestPage returns without waiting for
    // it.
    m_dialogs.hold();
    m_scan.requestPage(u"gallery"_qs);
    EXPECT_EQ(m_scan.stage(), ScanStage::capturing);

    // Both calls end while the dialog is still held, so they are turned away and not queued behind
    // the first.
    runTask(m_scan.addPage(PageSource::gallery));
    EXPECT_FALSE(runTask(m_scan.save()));
    EXPECT_EQ(m_scan.stage(), ScanStage::capturing);

    m_dialogs.release();
    // Nobody awaits the task that requestPage started, so the event loop has to run until it ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_scan.stage() == ScanStage::idle; }, 5000));
    EXPECT_EQ(m_scan.pages().size(), 2);
    // One reading for the first page and one for the held page. The refused call would have made a
    // third.
    EXPECT_EQ(m_script->recognisedPaths().size(), 2);
}

TEST_F(ScanControllerTest, AnEditChangesItsOwnRowAndTheWordCount)
{
    // Watches the model for the whole test and aborts on a signal or index that breaks the rules
    // of Qt models.
    QAbstractItemModelTester tester(m_scan.pagesModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    addPage(words(10), u"one.png"_qs);
    addPage(words(15), u"two.png"_qs);
    EXPECT_EQ(m_scan.wordCount(), 25);
    EXPECT_EQ(m_scan.summary(), u"2 pages · 25 mots reconnus"_qs);

    QSignalSpy changed(m_scan.pagesModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(m_scan.pagesModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(m_scan.pagesModel(), &QAbstractItemModel::rowsRemoved);
    m_scan.editPage(1, u"  deux\tmots  "_qs);
    // One signal whose first and last rows are both 1, so page 0 is not reported as changed. With
    // no row inserted or removed, a view can keep the card being typed in.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.first().at(1).toModelIndex().row(), 1);
    EXPECT_EQ(inserted.count() + removed.count(), 0);
    // The first page still has 10 words and the edited one now has 2. Tabs and outer spaces
    // separate words without adding any, while the text itself is kept as typed.
    EXPECT_EQ(m_scan.wordCount(), 12);
    EXPECT_EQ(m_scan.pages().at(1).blockCount, 1);

    // A page erased by the user counts no words; indexes outside the list do nothing.
    m_scan.editPage(0, u"   "_qs);
    // 0 words from the blank page and 2 from the other. The blank page stays in the list until it
    // is removed.
    EXPECT_EQ(m_scan.wordCount(), 2);
    m_scan.editPage(2, u"ailleurs"_qs);
    m_scan.editPage(-1, u"ailleurs"_qs);
    m_scan.removePage(7);
    // Just the edits of rows 1 and 0 were reported. Index 2 is the first one past the end of two
    // pages.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(m_scan.pages().size(), 2);

    // Removing a page takes its copy with it and leaves the other page's edit.
    const QString firstCopy = m_scan.pages().at(0).path;
    m_scan.removePage(0);
    EXPECT_FALSE(QFile::exists(firstCopy));
    ASSERT_EQ(m_scan.pages().size(), 1);
    EXPECT_EQ(m_scan.pages().at(0).text, u"  deux\tmots  "_qs);
    EXPECT_EQ(scanCopies().size(), 1);
}

TEST_F(ScanControllerTest, DiscardingDropsThePagesTheTitleTheFailureAndAPageStillBeingRead)
{
    addPage(u"Une page"_qs);
    m_scan.setTitle(u"Mon cours"_qs);
    choose(u"blank.png"_qs);
    // An empty text makes this page fail, so the discard below has a page, a title and a failure
    // to drop at once.
    m_script->texts = {u""_qs};
    runTask(m_scan.addPage(PageSource::gallery));
    ASSERT_TRUE(m_scan.hasFailure());

    QSignalSpy titles(&m_scan, &ScanController::titleChanged);
    m_scan.discard();
    EXPECT_FALSE(m_scan.hasPages());
    EXPECT_EQ(m_scan.title(), QString());
    EXPECT_EQ(titles.count(), 1);
    EXPECT_FALSE(m_scan.hasFailure());
    EXPECT_TRUE(scanCopies().isEmpty());

    // Left while its text is read: the page never arrives and its copy goes.
    choose(u"late.png"_qs);
    // The recogniser waits until it is released, which keeps the stage at reading for as long as
    // the test needs.
    m_script->hold();
    m_scan.requestPage(u"gallery"_qs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_scan.stage() == ScanStage::reading; }, 5000));
    m_scan.discard();
    // The stage is idle at once, although the recogniser has not answered yet.
    EXPECT_EQ(m_scan.stage(), ScanStage::idle);
    m_script->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return scanCopies().isEmpty(); }, 5000));
    // A page that came late would need the event loop to arrive, so it gets a little more time
    // before the checks that it did not.
    QTest::qWait(50);
    EXPECT_FALSE(m_scan.hasPages());
    EXPECT_EQ(m_scan.stage(), ScanStage::idle);
}

TEST_F(ScanControllerTest, SavedPagesBecomeOneDocumentWithAPhotoPerPageAndTheirCopiesGo)
{
    struct Case
    {
        QString typed;
        QString title;
    };
    const Case cases[] = {{u"   "_qs, u"Document scanné"_qs}, {u"  Chapitre 3  "_qs, u"Chapitre 3"_qs}};
    int run = 0;
    for (const Case& c : cases) {
        // The run number makes the texts differ. With equal texts the second run would give a
        // DuplicateDocument and not a new document.
        const QString suffix = QString::number(run++);
        addPage(u"Première page "_qs + suffix, u"one.png"_qs);
        choose(u"two.jpg"_qs, {3200, 2400});
        m_script->texts = {u"Seconde page"_qs};
        runTask(m_scan.addPage(PageSource::gallery));
        m_scan.setTitle(c.typed);

        const std::optional<ImportOutcome> outcome = runTask(m_scan.save());
        // The outcome is checked before std::get, which throws when the variant holds the other
        // type.
        ASSERT_TRUE(outcome && std::holds_alternative<ImportedDocument>(*outcome)) << c.title.toStdString();
        const Document document = std::get<ImportedDocument>(*outcome).document;
        EXPECT_EQ(document.title, c.title);
        EXPECT_EQ(document.format, DocumentFormat::scan);
        const QString pages = m_store.documentDir(document.id) + u"/pages"_qs;
        // The files are numbered in page order, and the page that came from a PNG is stored as a
        // JPEG too.
        EXPECT_EQ(QDir(pages).entryList(QDir::Files), (QStringList{u"page-001.jpg"_qs, u"page-002.jpg"_qs}));
        // The drawn picture was 3200 px wide and was cut to 2400 on its way in.
        EXPECT_EQ(QImageReader(pages + u"/page-002.jpg"_qs).size().width(), 2400);
        const DocumentContent content = runTask(m_repository.open(document.id));
        // The page texts are joined by one line break, so the first run gives "Première page 0",
        // then "Seconde page". Each page is also a chapter.
        EXPECT_EQ(content.text, u"Première page "_qs + suffix + u"\nSeconde page"_qs);
        ASSERT_EQ(content.chapters.size(), 2);
        EXPECT_EQ(content.chapters[1].title, u"Page 2"_qs);

        EXPECT_FALSE(m_scan.hasPages());
        EXPECT_EQ(m_scan.title(), QString());
        EXPECT_EQ(m_scan.stage(), ScanStage::idle);
        EXPECT_TRUE(scanCopies().isEmpty());
    }
}

TEST_F(ScanControllerTest, AFailedSaveKeepsThePagesTheEditsAndTheTitle)
{
    addPage(u"Texte"_qs);
    // A page can lose its text after it was read, so save has to check again and refuses with the
    // same failure as a blank photo.
    m_scan.editPage(0, u" "_qs);
    m_scan.setTitle(u"Brouillon"_qs);
    EXPECT_FALSE(runTask(m_scan.save()));
    ASSERT_TRUE(m_scan.failure());
    EXPECT_EQ(m_scan.failure()->kind(), FailureKind::noTextOnPage);
    EXPECT_EQ(m_scan.pages().size(), 1);
    EXPECT_EQ(m_scan.pages().at(0).text, u" "_qs);
    EXPECT_EQ(m_scan.title(), u"Brouillon"_qs);
    EXPECT_EQ(scanCopies().size(), 1);
    // Asks the database itself, so a document stored in spite of the failure would show.
    EXPECT_EQ(DocumentDao(*m_database).allDocuments().size(), 0);
}

TEST_F(ScanControllerTest, PagesAlreadyStoredGiveTheStoredDocumentAndGoAsAfterASave)
{
    addPage(u"La même page"_qs);
    const std::optional<ImportOutcome> first = runTask(m_scan.save());
    ASSERT_TRUE(first && std::holds_alternative<ImportedDocument>(*first));

    addPage(u"La même page"_qs);
    // The new title changes nothing: the stored document comes back with its own id, and the typed
    // title is dropped with the pages.
    m_scan.setTitle(u"Encore"_qs);
    const std::optional<ImportOutcome> again = runTask(m_scan.save());
    ASSERT_TRUE(again && std::holds_alternative<DuplicateDocument>(*again));
    EXPECT_EQ(std::get<DuplicateDocument>(*again).existing.id, std::get<ImportedDocument>(*first).document.id);
    EXPECT_FALSE(m_scan.hasPages());
    EXPECT_EQ(m_scan.title(), QString());
    EXPECT_FALSE(m_scan.hasFailure());
    EXPECT_TRUE(scanCopies().isEmpty());
}

TEST_F(ScanControllerTest, ThePhotosOfUnsavedPagesGoWithTheController)
{
    addPage(u"Oubliée"_qs);
    {
        // Declared before the controller whose picker uses it, so it is destroyed after it.
        CameraBroker camera;
        ScanController other(m_repository, m_ocr,
                             std::make_unique<DesktopImagePicker>(m_dialogs, camera, scanFolder()));
        // A new picker finds the copies of an earlier run and clears them.
        EXPECT_TRUE(scanCopies().isEmpty());
        choose(u"page.png"_qs);
        runTask(other.addPage(PageSource::gallery));
        // The copy of the page held by m_scan went when the new picker cleared the shared folder,
        // so this one belongs to the other controller.
        EXPECT_EQ(scanCopies().size(), 1);
    }
    // m_scan is still alive here, so it was the end of the other controller that removed the copy.
    EXPECT_TRUE(scanCopies().isEmpty());
}
