#pragma once

#include "data/services/scanned_page.h"
#include "data/services/text_recognizer.h"

#include <QCoro/QCoroTask>
#include <QThreadPool>
#include <functional>
#include <memory>

namespace lirafon {

// Reads the printed text of a photographed page. Recognition takes seconds, so it runs on a
// worker thread of its own, one image at a time; the recogniser is created on first use.
class OcrService
{
public:
    using RecognizerFactory = std::function<std::unique_ptr<TextRecognizer>()>;

    // By default the recogniser is tesseract.
    explicit OcrService(RecognizerFactory factory = {});
    ~OcrService();

    // Throws AppFailure ocrUnavailable (no recogniser here) or ocrFailed.
    QCoro::Task<ScannedPage> read(QString imagePath);
    // Closes the recogniser; a later read creates a new one.
    void dispose();

    // One line per kept block: trimmed lines joined by a space, a line-end hyphen mending a word.
    static QString assemble(const RecognisedBlocks& blocks);

private:
    RecognizerFactory m_factory;
    // Touched only from the worker thread while a job runs; the pool runs one job at a time.
    std::shared_ptr<std::unique_ptr<TextRecognizer>> m_recognizer;
    QThreadPool m_worker;
};

} // namespace lirafon
