#pragma once

// The entry point of each engine library (data/engines/<name>.so), looked up by name when the
// engine is first needed (data/services/engine_library.h).

#include <QString>

namespace lirafon {
class AacFileEncoder;
class PdfDocument;
class TextRecognizer;
struct ExtractionInput;
struct ExtractionResult;
} // namespace lirafon

#define LIRAFON_ENGINE_ENTRY extern "C" __attribute__((visibility("default")))

// pdf.so: the document in `size` bytes at `data`, read in place (the bytes outlive it); null
// when it does not open.
LIRAFON_ENGINE_ENTRY lirafon::PdfDocument* lirafon_engine_open_pdf(const char* data, int size);

// ocr.so: a recogniser for French and English; throws RecognizerUnavailable.
LIRAFON_ENGINE_ENTRY lirafon::TextRecognizer* lirafon_engine_make_recognizer();

// aac.so: an encoder writing a new file at `path`; throws EncoderError.
LIRAFON_ENGINE_ENTRY lirafon::AacFileEncoder* lirafon_engine_open_aac_file(const QString& path);

// office.so: the EPUB, DOCX, XLSX or PPTX document of `input`, into `result` (a C++ result cannot
// be returned with C linkage); throws ExtractionException.
LIRAFON_ENGINE_ENTRY void lirafon_engine_extract_packaged(const lirafon::ExtractionInput& input,
                                                          lirafon::ExtractionResult& result);
