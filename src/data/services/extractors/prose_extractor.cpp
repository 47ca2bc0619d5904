#include "data/services/extractors/prose_extractor.h"

#include "core/utils/white_space.h"
#include "data/services/extractors/document_builder.h"

#include <string>

namespace lirafon {

namespace {

std::u16string_view trimmed(std::u16string_view line)
{
    const QStringView view = WhiteSpace::trimmedView(QStringView(line.data(), qsizetype(line.size())));
    return {view.utf16(), size_t(view.size())};
}

std::string_view trimmed(std::string_view line)
{
    return WhiteSpace::trimmedUtf8View(line);
}

void write(DocumentBuilder& builder, const std::u16string& paragraph)
{
    builder.writeParagraph(QStringView(paragraph.data(), qsizetype(paragraph.size())));
}

void write(DocumentBuilder& builder, const std::string& paragraph)
{
    builder.writeUtf8Paragraph(paragraph);
}

// One reading for both encodings: line feeds and carriage returns are single units in either.
template <typename Char>
ExtractionResult extract(std::basic_string_view<Char> text)
{
    DocumentBuilder builder;
    // The paragraphs never take more units than the text has code units.
    builder.reserve(qsizetype(text.size()));
    std::basic_string<Char> pending;
    size_t start = 0;
    while (start <= text.size()) {
        // A line ends at a line feed, a carriage return, or both in that order.
        size_t end = start;
        while (end < text.size() && text[end] != Char('\n') && text[end] != Char('\r'))
            ++end;
        const std::basic_string_view<Char> line = trimmed(text.substr(start, end - start));
        if (line.empty()) {
            write(builder, pending);
            pending.clear();
        } else {
            if (!pending.empty())
                pending += Char(' ');
            pending += line;
        }
        if (end < text.size() && text[end] == Char('\r') && end + 1 < text.size() && text[end + 1] == Char('\n'))
            ++end;
        start = end + 1;
    }
    write(builder, pending);
    return builder.build();
}

} // namespace

ExtractionResult extractProse(QStringView text)
{
    return extract(std::u16string_view(text.utf16(), size_t(text.size())));
}

ExtractionResult extractProseUtf8(std::string_view utf8)
{
    return extract(utf8);
}

} // namespace lirafon
