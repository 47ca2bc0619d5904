#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lirafon {

// What one EPUB content document gives: its title (white space collapsed) and its paragraphs
// as UTF-8, none blank, whose white space the document builder collapses as it writes them.
struct XhtmlSection
{
    std::optional<QString> title;
    // The paragraphs one after the other, each ending where its entry in `ends` says.
    std::string text;
    QList<size_t> ends;

    qsizetype paragraphCount() const { return ends.size(); }
    std::string_view paragraph(qsizetype index) const
    {
        const size_t start = index == 0 ? 0 : ends[index - 1];
        return std::string_view(text).substr(start, ends[index] - start);
    }
};

// Reads a content document, whose bytes `read` gives. Never fails: markup that is not
// well-formed XML is read as plain markup, without a title; `read` is then called a second time,
// as the XML reading consumes the bytes it parses. Neither way lets the text of head, nav,
// script or style elements, or markup and entities, into the paragraphs.
XhtmlSection readXhtml(const std::function<QByteArray()>& read);

} // namespace lirafon
