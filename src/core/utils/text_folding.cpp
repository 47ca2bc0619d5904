#include "core/utils/text_folding.h"

#include <QChar>

namespace lirafon::TextFolding {

namespace {

std::u16string_view replacement(Table table, char32_t lower)
{
    if (lower > 0xFFFF)
        return {};
    for (const Rule& rule : table) {
        if (rule.from.find(char16_t(lower)) != std::u16string_view::npos)
            return rule.to;
    }
    return {};
}

} // namespace

QString fold(QStringView text, Table table, QList<qsizetype>* sources)
{
    const qsizetype n = text.size();
    QString out;
    out.reserve(n + n / 16);
    if (sources) {
        sources->clear();
        sources->reserve(n + n / 16 + 1);
    }
    const auto put = [&](char16_t unit, qsizetype source) {
        out.append(QChar(unit));
        if (sources)
            sources->append(source);
    };

    qsizetype i = 0;
    while (i < n) {
        const qsizetype start = i;
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            put(unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit, start);
            ++i;
            continue;
        }
        char32_t cp = unit;
        ++i;
        if (QChar::isHighSurrogate(unit) && i < n && text[i].isLowSurrogate())
            cp = QChar::surrogateToUcs4(unit, text[i++].unicode());

        // U+0130 is the one character whose lower-case form is not a single code point.
        if (cp == 0x130) {
            put(u'i', start);
            put(u'\u0307', start);
            continue;
        }
        const char32_t lower = QChar::toLower(cp);
        const std::u16string_view folded = replacement(table, lower);
        if (!folded.empty()) {
            for (char16_t r : folded)
                put(r, start);
        } else if (QChar::requiresSurrogates(lower)) {
            put(QChar::highSurrogate(lower), start);
            put(QChar::lowSurrogate(lower), start);
        } else {
            put(char16_t(lower), start);
        }
    }
    if (sources)
        sources->append(n);
    return out;
}

} // namespace lirafon::TextFolding
