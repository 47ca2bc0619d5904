#include "data/services/extractors/prose_extractor.h"

#include "core/utils/white_space.h"
#include "data/services/extractors/document_builder.h"

namespace lirafon {

ExtractionResult extractProse(QStringView text)
{
    DocumentBuilder builder;
    QString pending;
    qsizetype start = 0;
    while (start <= text.size()) {
        // A line ends at a line feed, a carriage return, or both in that order.
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView line = WhiteSpace::trimmedView(text.sliced(start, end - start));
        if (line.isEmpty()) {
            builder.writeParagraph(pending);
            pending.clear();
        } else {
            if (!pending.isEmpty())
                pending.append(u' ');
            pending.append(line);
        }
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    builder.writeParagraph(pending);
    return builder.build();
}

} // namespace lirafon
