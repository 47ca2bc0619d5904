/*
 * Obtains the recogniser from the separately loaded OCR engine, turning a failed load into
 * RecognizerUnavailable with the loader's reason, and hands ownership of the new object to the
 * caller.
 */
#include "data/services/text_recognizer.h"

#include "data/engines/engine_entries.h"
#include "data/services/engine_library.h"

namespace lirafon {

std::unique_ptr<TextRecognizer> makeSystemRecognizer()
{
    QString failure;
    const auto make = engineFunction<&lirafon_engine_make_recognizer>("ocr", "lirafon_engine_make_recognizer", failure);
    if (!make)
        throw RecognizerUnavailable("the text recognition engine could not be loaded: " + failure.toStdString());
    return std::unique_ptr<TextRecognizer>(make());
}

} // namespace lirafon
