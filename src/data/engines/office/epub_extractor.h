#pragma once

#include "data/services/extractors/extraction_result.h"

#include <QByteArray>

namespace lirafon {

// An EPUB book: its content documents in spine order, one chapter per document with text, and
// the title and author of its package document. Content that META-INF/encryption.xml lists
// cannot be read and fails the book.
ExtractionResult extractEpub(const QByteArray& bytes);

} // namespace lirafon
