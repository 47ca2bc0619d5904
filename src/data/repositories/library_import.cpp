// The ways into the library: a picked file, a device file's bytes, pasted text and scanned pages.

#include "data/repositories/library_repository.h"

#include "core/errors/app_failure.h"
#include "core/utils/background_work.h"
#include "core/utils/chapter_detector.h"
#include "core/utils/clock.h"
#include "core/utils/file_names.h"
#include "core/utils/text_segmenter.h"
#include "core/utils/white_space.h"
#include "data/local/file_store.h"
#include "data/services/import_gate.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace lirafon {

namespace {

// Counted in UTF-16 units, as QString sizes are.
constexpr qsizetype maxTitleLength = 60;

// The callback may be empty, as it is for importBytes; calling an empty std::function would throw.
void report(const ImportStageCallback& onStage, ImportStage stage)
{
    if (onStage)
        onStage(stage);
}

// Throws when the photo cannot be opened or read. It runs inside the file writing of a scan, so
// store() catches the exception, deletes the document's folder and fails the import.
QByteArray readImage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    QByteArray bytes = file.readAll();
    // On a read error readAll returns what it got so far; without this check a cut-off photo would
    // be stored as if whole.
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return bytes;
}

// "1 page scannée", "3 pages scannées".
QString scannedPagesName(qsizetype count)
{
    // French uses the singular for 0 and 1, so the plural starts at 2.
    const QString plural = count >= 2 ? u"s"_qs : QString();
    return QString::number(count) + u" page"_qs + plural + u" scannée"_qs + plural;
}

} // namespace

// Lets the user pick a file and passes it to ingest(), which reports the later stages. A failing
// pick reaches the caller before anything is written.
QCoro::Task<ImportOutcome> LibraryRepository::importDocument(ImportStageCallback onStage)
{
    report(onStage, ImportStage::picking);
    QCoro::Task<PickedFile> picking = m_picker.pick();
    PickedFile file = co_await std::move(picking);
    QCoro::Task<ImportOutcome> ingesting =
        ingest(std::move(file.bytes), file.format, file.name, std::move(onStage), file.size);
    co_return co_await std::move(ingesting);
}

QCoro::Task<ImportOutcome> LibraryRepository::importBytes(QByteArray bytes, QString fileName, qint64 sizeBytes)
{
    // The format has to be found first, because the next call moves both the bytes and the name
    // away.
    const DocumentFormat format = ImportGate::formatOf(fileName, bytes);
    QCoro::Task<ImportOutcome> ingesting = ingest(std::move(bytes), format, std::move(fileName), {}, sizeBytes);
    co_return co_await std::move(ingesting);
}

// Extracts the text and the hash, looks for a stored document with that hash and only then writes.
// A duplicate therefore costs an extraction but leaves no file or row, and its saving stage is
// never reported.
QCoro::Task<ImportOutcome> LibraryRepository::ingest(QByteArray bytes, DocumentFormat format, QString fileName,
                                                     ImportStageCallback onStage, qint64 sizeBytes)
{
    report(onStage, ImportStage::extracting);
    QCoro::Task<ExtractedDocument> extracting = m_extraction.extractAndHash(bytes, format);
    const ExtractedDocument extracted = co_await std::move(extracting);
    if (std::optional<Document> existing = m_dao.findByHash(extracted.hash))
        co_return DuplicateDocument{std::move(*existing)};

    report(onStage, ImportStage::saving);
    const ExtractionResult& result = extracted.result;
    Document document =
        newDocument(titleFor(result.title, fileName), format, fileName, sizeBytes, extracted.hash, result.text);
    document.author = result.author;
    if (format == DocumentFormat::epub)
        document.category = DocumentCategory::novel;
    // The lambda runs on a worker thread, so it holds its own copies rather than references. The
    // document is also passed by value, which leaves this one intact to be returned once both
    // files and rows are stored.
    QCoro::Task<> storing = store(document, ChapterDetector::detect(result.chapters, result.text),
                                  [files = m_fileStore, bytes, id = document.id, fileName, text = result.text] {
                                      files.writeDocument(bytes, id, fileName, text);
                                  });
    co_await std::move(storing);
    co_return ImportedDocument{std::move(document)};
}

// Hashes and stores the trimmed text, so the same text pasted with other white space around it is
// found as a duplicate. The recorded size is that of the UTF-8 form: "été" counts 5 bytes but 3
// characters.
QCoro::Task<ImportOutcome> LibraryRepository::importPastedText(QString text, QString title)
{
    const QString trimmed = WhiteSpace::trimmed(text);
    if (trimmed.isEmpty())
        throw AppFailure::of(FailureKind::emptyDocument);
    const QByteArray utf8 = trimmed.toUtf8();
    const QString hash = TextExtractionService::digest(utf8);
    if (std::optional<Document> existing = m_dao.findByHash(hash))
        co_return DuplicateDocument{std::move(*existing)};

    const QString givenTitle = WhiteSpace::trimmed(title);
    const Document document = newDocument(givenTitle.isEmpty() ? titleFromText(trimmed) : givenTitle,
                                          DocumentFormat::plainText, u"Texte collé"_qs, utf8.size(), hash, trimmed);
    QCoro::Task<> storing = store(document, ChapterDetector::detect({}, trimmed),
                                  [files = m_fileStore, id = document.id, trimmed] { files.writeText(id, trimmed); });
    co_await std::move(storing);
    co_return ImportedDocument{document};
}

// Joins the pages' texts into one document with a chapter for each page, then stores the text and
// the photos under the same page numbers.
QCoro::Task<ImportOutcome> LibraryRepository::importScan(QList<ScannedPage> pages, QString title)
{
    // Empty pages go before the numbering: when the second of three is empty, the third becomes
    // "Page 2" and its photo is stored as number 2.
    pages.removeIf([](const ScannedPage& page) { return page.isEmpty(); });
    if (pages.isEmpty())
        throw AppFailure::of(FailureKind::noTextOnPage);

    QString text;
    QList<Chapter> chapters;
    for (const ScannedPage& page : pages) {
        if (!chapters.isEmpty())
            text += u'\n';
        // The line break between pages belongs to no chapter, and a chapter's end is exclusive.
        // Pages "ab" and "cd" give the text "ab\ncd" with chapters 0 to 2 and 3 to 5.
        const qint64 start = text.size();
        text += WhiteSpace::trimmedView(page.text);
        chapters.append(
            {chapters.size(), u"Page "_qs + QString::number(chapters.size() + 1), start, text.size(), false});
    }
    // The same pages scanned again open the stored document, like any other duplicate.
    const QString hash = TextExtractionService::digest(text.toUtf8());
    if (std::optional<Document> existing = m_dao.findByHash(hash))
        co_return DuplicateDocument{std::move(*existing)};

    const QString givenTitle = WhiteSpace::trimmed(title);
    const Document document =
        newDocument(givenTitle.isEmpty() ? u"Document scanné"_qs : givenTitle, DocumentFormat::scan,
                    scannedPagesName(pages.size()), text.size(), hash, text);
    QCoro::Task<> storing = store(document, chapters, [files = m_fileStore, id = document.id, text, pages] {
        files.writeText(id, text);
        // A page whose photo is gone keeps its number, so the others keep theirs.
        for (int number = 1; number <= pages.size(); ++number) {
            const QString& image = pages[number - 1].path;
            // Only a missing photo is passed over. One that exists but cannot be read throws and
            // fails the whole import.
            if (QFileInfo::exists(image))
                files.writeScanPage(readImage(image), id, number);
        }
    });
    co_await std::move(storing);
    co_return ImportedDocument{document};
}

// Fills in what the ways of importing share and writes nothing; store() does that. The character
// count is in UTF-16 units, like the chapter offsets of a scan.
Document LibraryRepository::newDocument(QString title, DocumentFormat format, QString originalName, qint64 sizeBytes,
                                        QString hash, const QString& text)
{
    Document document;
    document.id = m_ids.next();
    document.title = std::move(title);
    document.format = format;
    document.originalName = std::move(originalName);
    document.sizeBytes = sizeBytes;
    document.contentHash = std::move(hash);
    document.charCount = text.size();
    document.wordCount = TextSegmenter::countWords(text);
    document.importedAt = m_clock.now();
    return document;
}

// Writes the files first and inserts the rows last, so a document is listed only once its files
// are in place. The parameters are taken by value because the coroutine outlives the call
// expression's temporaries while it waits for the worker.
QCoro::Task<> LibraryRepository::store(Document document, QList<Chapter> chapters, std::function<void()> writeFiles)
{
    // Whatever fails, the document's folder goes: an import leaves nothing behind.
    const auto removeFolder = [&] {
        try {
            m_fileStore.deleteDocument(document.id);
        } catch (...) {
            // The import's own failure is the one to report.
        }
    };
    // Carries the failure out of the handler. Whatever the writing threw is reported as
    // storageFull, with the original exception attached.
    std::exception_ptr writeFailure;
    try {
        // Tens of megabytes take a while to reach the disk.
        QFuture<void> writing = BackgroundWork::onWorker(std::move(writeFiles));
        co_await writing;
    } catch (...) {
        writeFailure = std::current_exception();
    }
    if (writeFailure) {
        removeFolder();
        throw AppFailure::of(FailureKind::storageFull, writeFailure);
    }
    // Runs once the files are complete. A failing insert deletes them again and is reported as
    // unknown, with its cause attached.
    try {
        m_dao.insertDocument(document, chapters);
    } catch (...) {
        removeFolder();
        throw AppFailure::of(FailureKind::unknown, std::current_exception());
    }
}

// A title of white space alone counts as missing, so the file name is used instead.
QString LibraryRepository::titleFor(const std::optional<QString>& extractedTitle, const QString& fileName)
{
    if (extractedTitle) {
        const QString title = WhiteSpace::trimmed(*extractedTitle);
        if (!title.isEmpty())
            return title;
    }
    return FileNames::title(fileName);
}

QString LibraryRepository::titleFromText(const QString& text)
{
    // The pair comes first in the pattern so that a Windows line end counts as one break. Being
    // static, the pattern is built only once.
    static const QRegularExpression lineBreak(u"\r\n|\r|\n"_qs);
    for (const QString& line : text.split(lineBreak)) {
        const QString title = WhiteSpace::trimmed(line);
        if (title.isEmpty())
            continue;
        // Exactly 60 units are kept whole; from 61 on the title is cut.
        if (title.size() <= maxTitleLength)
            return title;
        // 57 characters and an ellipsis, never cutting a character in two.
        qsizetype cut = maxTitleLength - 3;
        // A character outside the basic plane takes two units. If the 57th unit is the first half
        // of such a pair, the cut moves back to 56 and leaves the character out.
        if (title.at(cut - 1).isHighSurrogate())
            --cut;
        return WhiteSpace::trimmed(QStringView(title).left(cut)) + u'…';
    }
    return u"Texte collé"_qs;
}

} // namespace lirafon
