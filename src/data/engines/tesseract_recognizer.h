#pragma once

#include "data/services/text_recognizer.h"

#include <memory>

namespace tesseract {
class TessBaseAPI;
}

namespace lirafon {

// Tesseract with the French and English data installed on the system.
class TesseractRecognizer final : public TextRecognizer
{
public:
    // Throws RecognizerUnavailable when the language data cannot be loaded.
    TesseractRecognizer();
    ~TesseractRecognizer() override;

    RecognisedBlocks recognise(const QString& imagePath) override;

private:
    std::unique_ptr<tesseract::TessBaseAPI> m_api;
};

} // namespace lirafon
