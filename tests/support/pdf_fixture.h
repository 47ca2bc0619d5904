#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Writes small PDF files by hand, for extraction fixtures: one Helvetica text page per entry,
// lines 14 points apart and an empty line in the list giving a paragraph gap. The catalogue is
// the last object, so a file cut anywhere before its end cannot be opened. Header-only so that
// the benchmarks can use it too.
namespace lirafon::test {

struct PdfFixture
{
    QList<QStringList> pages = {};
    QString title = {};
    QString author = {};
    bool locked = false; // encrypted with an unknown user password
};

namespace pdf_detail {

// A text string in a content stream (WinAnsi, which covers Latin-1).
inline QByteArray literal(const QString& text)
{
    QByteArray out = "(";
    for (char c : text.toLatin1()) {
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + ")";
}

// A text string of the document information, as UTF-16 with its byte-order mark.
inline QByteArray unicodeString(const QString& text)
{
    QByteArray out = "<FEFF";
    for (QChar c : text)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + ">";
}

} // namespace pdf_detail

inline QByteArray makePdf(const PdfFixture& fixture)
{
    QList<QByteArray> objects; // object n is objects[n - 1]
    const auto add = [&](const QByteArray& body) {
        objects.append(body);
        return QByteArray::number(objects.size());
    };
    const QByteArray font = add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const qsizetype pagesNumber = objects.size() + 1 + 2 * fixture.pages.size();
    const QByteArray pagesRef = QByteArray::number(pagesNumber) + " 0 R";
    QByteArray kids;
    for (const QStringList& lines : fixture.pages) {
        QByteArray stream = "BT /F1 12 Tf 14 TL 72 760 Td";
        for (const QString& line : lines)
            stream += line.isEmpty() ? QByteArray(" T* T*") : " " + pdf_detail::literal(line) + " Tj T*";
        stream += " ET";
        const QByteArray content =
            add("<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream");
        kids += add("<< /Type /Page /Parent " + pagesRef + " /MediaBox [0 0 612 792] /Resources << /Font << /F1 " +
                    font + " 0 R >> >> /Contents " + content + " 0 R >>") +
                " 0 R ";
    }
    add("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(fixture.pages.size()) + " >>");
    const QByteArray info = add("<< /Title " + pdf_detail::unicodeString(fixture.title) + " /Author " +
                                pdf_detail::unicodeString(fixture.author) + " >>");
    QByteArray encrypt;
    if (fixture.locked)
        encrypt = add("<< /Filter /Standard /V 1 /R 2 /P -4 /O <" + QByteArray(64, 'A') + "> /U <" +
                      QByteArray(64, 'B') + "> >>");
    const QByteArray catalog = add("<< /Type /Catalog /Pages " + pagesRef + " >>");

    QByteArray out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root " + catalog + " 0 R /Info " + info +
           " 0 R";
    if (fixture.locked)
        out += " /Encrypt " + encrypt + " 0 R /ID [<" + QByteArray(32, 'C') + "> <" + QByteArray(32, 'C') + ">]";
    out += " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace lirafon::test
