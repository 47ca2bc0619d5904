/*
 * Recognises page images on a pool with one thread and makes a ScannedPage of each result. A job
 * hands back its error as a value, which read turns into an AppFailure after awaiting it. The
 * recogniser sits in a shared slot that the first job fills and later jobs reuse, until dispose
 * empties it.
 */
#include "data/services/ocr_service.h"

#include "core/errors/app_failure.h"
#include "core/utils/white_space.h"

#include <QCoroFuture>
#include <QtConcurrent>

namespace lirafon {

namespace {

// What the worker hands back: the blocks, or the error it met.
struct Recognition
{
    RecognisedBlocks blocks;
    // Null on success; when set, blocks is empty.
    std::exception_ptr error;
};

AppFailure unavailable(std::exception_ptr cause)
{
    // The standard detail speaks of phones; here the missing piece is the language data.
    return AppFailure(FailureKind::ocrUnavailable, AppFailure::of(FailureKind::ocrUnavailable).title(),
                      u"Les données de reconnaissance du français et de l’anglais ne sont pas installées sur cet "
                      u"ordinateur. Ouvrez plutôt un fichier : PDF, Word, EPUB ou texte."_qs,
                      false, std::move(cause));
}

} // namespace

OcrService::OcrService(RecognizerFactory factory)
    : m_factory(factory ? std::move(factory) : makeSystemRecognizer),
      m_recognizer(std::make_shared<std::unique_ptr<TextRecognizer>>())
{
    // Jobs use the recogniser slot without a lock, which holds only while they run one at a time.
    m_worker.setMaxThreadCount(1);
}

OcrService::~OcrService()
{
    dispose();
}

QCoro::Task<ScannedPage> OcrService::read(QString imagePath)
{
    QFuture<Recognition> job =
        QtConcurrent::run(&m_worker, [recognizer = m_recognizer, factory = m_factory, imagePath] {
            Recognition result;
            try {
                // A factory that throws leaves the slot empty, so the next read calls it again.
                if (!*recognizer)
                    *recognizer = factory();
                result.blocks = (*recognizer)->recognise(imagePath);
            } catch (...) {
                // Left to QtConcurrent, an exception that is no QException would arrive as
                // QUnhandledException; as a value it keeps its type for the handlers in read.
                result.error = std::current_exception();
            }
            return result;
        });
    const Recognition recognition = co_await job;
    if (recognition.error) {
        try {
            std::rethrow_exception(recognition.error);
        } catch (const RecognizerUnavailable&) {
            throw unavailable(recognition.error);
        } catch (...) {
            throw AppFailure::of(FailureKind::ocrFailed, recognition.error);
        }
    }
    // The count takes in blocks that assemble drops as blank.
    co_return ScannedPage{imagePath, assemble(recognition.blocks), recognition.blocks.size()};
}

void OcrService::dispose()
{
    // Blocks until queued jobs are done. Emptying the slot earlier could destroy a recogniser the
    // worker is using.
    m_worker.waitForDone();
    m_recognizer->reset();
}

QString OcrService::assemble(const RecognisedBlocks& blocks)
{
    QStringList kept;
    for (const QStringList& lines : blocks) {
        QString block;
        bool first = true;
        for (const QString& rawLine : lines) {
            const QStringView line = WhiteSpace::trimmedView(rawLine);
            // A blank line leaves first as it is, so it adds no separator.
            if (line.isEmpty())
                continue;
            if (!first) {
                // Only a following line removes the hyphen: "por-" and "table" give "portable",
                // while a hyphen ending the block's last line stays.
                if (block.endsWith(u'-'))
                    block.chop(1);
                else
                    block += u' ';
            }
            block += line;
            first = false;
        }
        const QString text = WhiteSpace::trimmed(block);
        if (!text.isEmpty())
            kept.append(text);
    }
    return kept.join(u'\n');
}

} // namespace lirafon
