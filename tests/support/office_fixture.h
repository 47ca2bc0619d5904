#pragma once

#include "support/zip_fixture.h"

#include <QByteArray>
#include <QList>

// Builds the parts of office documents (DOCX, XLSX, PPTX) in memory for extraction fixtures.
// Header-only so that the benchmarks and the fuzz seeds can use it too.
namespace lirafon::test {

inline const QByteArray xmlDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

// word/document.xml around the body's paragraphs.
inline QByteArray wordDocument(const QByteArray& body)
{
    return xmlDeclaration +
           R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
           R"(xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006"><w:body>)" +
           body + "</w:body></w:document>";
}

inline QByteArray docx(const QByteArray& body)
{
    return makeZip({{u"[Content_Types].xml"_qs, "<Types/>"}, {u"word/document.xml"_qs, wordDocument(body)}});
}

// A w:p of the runs, with a paragraph style when one is given.
inline QByteArray paragraph(const QByteArray& runs, const QByteArray& style = {})
{
    const QByteArray properties =
        style.isEmpty() ? QByteArray() : R"(<w:pPr><w:pStyle w:val=")" + style + R"("/></w:pPr>)";
    return "<w:p>" + properties + runs + "</w:p>";
}

// A bold run whose text keeps its spaces.
inline QByteArray run(const QByteArray& text)
{
    return R"(<w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve">)" + text + "</w:t></w:r>";
}

// A worksheet part holding the rows.
inline QByteArray sheetXml(const QByteArray& rows)
{
    return xmlDeclaration +
           R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" + rows +
           "</sheetData></worksheet>";
}

// xl/workbook.xml listing the sheets; the caller adds the other parts.
inline QList<ZipEntry> workbook(const QByteArray& sheets)
{
    return {{u"xl/workbook.xml"_qs,
             xmlDeclaration +
                 R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)" +
                 sheets + "</sheets></workbook>"}};
}

// A slide (or notes) part with one text body of one paragraph per text, and a picture.
inline QByteArray slideXml(const QList<QByteArray>& paragraphTexts)
{
    QByteArray body;
    for (const QByteArray& text : paragraphTexts)
        body += "<a:p><a:r><a:t>" + text + "</a:t></a:r></a:p>";
    return xmlDeclaration +
           R"(<p:sld xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
           R"(xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"><p:cSld><p:spTree>)"
           R"(<p:sp><p:txBody>)" +
           body + "</p:txBody></p:sp><p:pic/></p:spTree></p:cSld></p:sld>";
}

} // namespace lirafon::test
