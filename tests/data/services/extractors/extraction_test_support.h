/*
 * Shared helpers that run the extractor on bytes and turn its result, or the exception it raises,
 * into plain values that googletest can compare and print.
 */
#pragma once

#include "data/models/document_format.h"
#include "data/services/extractors/extract_document.h"
#include "data/services/extractors/extraction_exception.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

// Stays in the global namespace, beside QString, because googletest finds PrintTo by
// argument-dependent lookup.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace lirafon::test {

inline ExtractionResult extract(DocumentFormat format, const QByteArray& bytes)
{
    return extractDocument(ExtractionInput{bytes, int(format)});
}

inline QStringList paragraphs(const ExtractionResult& result)
{
    // Splitting an empty string would give one empty paragraph, not an empty list.
    return result.text.isEmpty() ? QStringList() : result.text.split(u'\n');
}

using Marks = std::vector<std::pair<QString, qint64>>;

inline Marks marks(const ExtractionResult& result)
{
    Marks out;
    for (const ChapterMark& mark : result.chapters)
        out.emplace_back(mark.title, mark.offset);
    return out;
}

// The message of the ExtractionException the extraction raises; fails the test when none does.
inline QString extractionError(DocumentFormat format, const QByteArray& bytes)
{
    try {
        extract(format, bytes);
    } catch (const ExtractionException& error) {
        return error.message();
    }
    // The failure is not fatal, so the caller goes on with an empty message.
    ADD_FAILURE() << "no ExtractionException";
    return {};
}

} // namespace lirafon::test
