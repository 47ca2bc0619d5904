/*
 * Turns delimited text into sentences: the text is split into rows, and a TableWriter passes them
 * to a DocumentBuilder as paragraphs. The first row is held back as the header that names the
 * values of later rows. Rows must be written in order and finish() called after the last, since
 * only then is a lone row known to be the whole table.
 */
#include "data/services/extractors/delimited_text_extractor.h"

#include "core/utils/white_space.h"
#include "data/services/extractors/document_builder.h"

namespace lirafon {

namespace {

// Counts each candidate in the first line only. A tie keeps the earlier candidate, and a line with
// none gives the comma: "a;b;c,d" has two semicolons against one comma, so the semicolon wins.
QChar detectDelimiter(QStringView text)
{
    const qsizetype lineFeed = text.indexOf(u'\n');
    const QStringView firstLine = lineFeed < 0 ? text : text.first(lineFeed);
    QChar best = u',';
    qsizetype bestCount = 0;
    for (QChar candidate : {u',', u';', u'\t', u'|'}) {
        const qsizetype count = firstLine.count(candidate);
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

} // namespace

QList<QStringList> parseDelimitedText(QStringView text)
{
    QList<QStringList> rows;
    if (WhiteSpace::isBlank(text))
        return rows;
    const QChar delimiter = detectDelimiter(text);
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Tested before the closing quote: inside quotes a doubled quote is one literal quote,
            // so "a ""b""" reads as a "b".
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell.append(u'"');
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell.append(c);
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == delimiter) {
            row.append(std::exchange(cell, QString()));
        } else if (c == u'\n') {
            row.append(std::exchange(cell, QString()));
            rows.append(std::exchange(row, QStringList()));
        } else if (c != u'\r') {
            // Outside quotes a carriage return is dropped, so CRLF ends a row just as LF does.
            cell.append(c);
        }
    }
    // The last row may lack a line feed; after a final one both are empty and no extra row
    // appears.
    if (!cell.isEmpty() || !row.isEmpty()) {
        row.append(cell);
        rows.append(row);
    }
    return rows;
}

QString describeRow(const QStringList& row, const QStringList& header)
{
    QStringList parts;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QString value = WhiteSpace::trimmed(row[i]);
        if (value.isEmpty())
            continue;
        // A header cell of spaces names nothing, as in the column list.
        const bool named = i < header.size() && !WhiteSpace::isBlank(header[i]);
        // With the header Nom, Ville, the row Ana, Lyon becomes "Nom : Ana, Ville : Lyon."
        parts.append(named ? header[i] + u" : "_qs + value : value);
    }
    return parts.isEmpty() ? QString() : parts.join(u", ") + u'.';
}

TableWriter::TableWriter(DocumentBuilder& builder) : m_builder(builder) {}

void TableWriter::writeRow(QStringList row)
{
    if (m_rows++ == 0) {
        m_header = std::move(row);
        return;
    }
    // The column list waits for a second row.
    if (m_rows == 2) {
        QStringList names;
        for (const QString& name : std::as_const(m_header)) {
            if (!WhiteSpace::isBlank(name))
                names.append(name);
        }
        m_builder.writeParagraph(u"Colonnes : "_qs + names.join(u", ") + u'.');
    }
    m_builder.writeParagraph(describeRow(row, m_header));
}

void TableWriter::finish()
{
    if (m_rows == 1)
        m_builder.writeParagraph(m_header.join(u", "));
}

ExtractionResult extractCsv(QStringView text)
{
    DocumentBuilder builder;
    TableWriter table(builder);
    QList<QStringList> rows = parseDelimitedText(text);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QStringList& row = rows[i];
        if (i == 0) {
            for (QString& cell : row)
                cell = WhiteSpace::trimmed(cell);
        }
        table.writeRow(std::move(row));
    }
    table.finish();
    return builder.build();
}

} // namespace lirafon
