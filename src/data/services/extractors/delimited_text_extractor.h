#pragma once

#include "data/services/extractors/extraction_result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace lirafon {

class DocumentBuilder;

// CSV and TSV: the header names the columns, every later row becomes one sentence.
ExtractionResult extractCsv(QStringView text);

// The rows of a delimited text (comma, semicolon, tab or vertical bar, whichever the first line
// holds most), with double-quoted cells that may hold delimiters and line feeds.
QList<QStringList> parseDelimitedText(QStringView text);

// "name : value" for every non-empty cell (the value alone where the header has no name or a
// blank one),
// joined by ", " with a final full stop; empty when the row has no non-empty cell.
QString describeRow(const QStringList& row, const QStringList& header);

// Writes a table: the first row is the header; a table of one row gives its cells joined, a
// longer one the column list and a sentence per row (describeRow).
class TableWriter
{
public:
    explicit TableWriter(DocumentBuilder& builder);
    void writeRow(QStringList row);
    // Writes the header alone when no other row came.
    void finish();
    qsizetype rowCount() const { return m_rows; }

private:
    DocumentBuilder& m_builder;
    QStringList m_header;
    qsizetype m_rows = 0;
};

} // namespace lirafon
