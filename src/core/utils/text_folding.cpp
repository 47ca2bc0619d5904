/*
 * Folds text in one pass over its code points, writing to a buffer sized once for the worst case.
 * When a map is given, the pass resets it and reports source offsets as it writes; the map stores
 * a step only where the shift between folded and source offsets changes. A lookup finds the last
 * step at or before the index and counts on from there.
 */
#include "core/utils/text_folding.h"

#include <QChar>
#include <algorithm>

namespace lirafon::TextFolding {

namespace {

std::u16string_view replacement(Table table, char32_t lower)
{
    // Rules match single UTF-16 units; without this test the cast below would cut U+100E9 down to
    // U+00E9 and match é.
    if (lower > 0xFFFF)
        return {};
    for (const Rule& rule : table) {
        if (rule.from.find(char16_t(lower)) != std::u16string_view::npos)
            return rule.to;
    }
    return {};
}

} // namespace

qsizetype SourceMap::operator[](qsizetype foldedIndex) const
{
    const auto after = std::upper_bound(m_steps.cbegin(), m_steps.cend(), foldedIndex,
                                        [](qsizetype index, const Step& step) { return index < step.folded; });
    if (after == m_steps.cbegin())
        return foldedIndex;
    const Step& step = *std::prev(after);
    // If œ becomes oe, "œu" folds to "oeu" with one step {1, 0}, so index 2 gives 0 + (2 - 1) = 1,
    // the offset of u.
    return step.source + (foldedIndex - step.folded);
}

QString fold(QStringView text, Table table, SourceMap* sources)
{
    const qsizetype n = text.size();
    // A character folds to at most two units (U+0130, a surrogate pair), or to its replacement.
    size_t longest = 2;
    for (const Rule& rule : table)
        longest = std::max(longest, rule.to.size());
    QString out(n * qsizetype(longest), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* at = begin;
    if (sources)
        *sources = SourceMap();
    const auto put = [&](char16_t unit, qsizetype source) {
        if (sources)
            sources->add(at - begin, source);
        *at++ = unit;
    };
    const char16_t* in = text.utf16();

    qsizetype i = 0;
    while (i < n) {
        const qsizetype start = i;
        const char16_t unit = in[i];
        // ASCII input skips the table, so a rule for such a character has no effect on it.
        if (unit < 0x80) {
            // A run of ASCII folds unit for unit: only its first unit can be out of step.
            if (sources)
                sources->add(at - begin, start);
            while (i < n && in[i] < 0x80) {
                const char16_t c = in[i++];
                *at++ = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
            }
            continue;
        }
        char32_t cp = unit;
        ++i;
        if (QChar::isHighSurrogate(unit) && i < n && QChar::isLowSurrogate(in[i]))
            cp = QChar::surrogateToUcs4(unit, in[i++]);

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
    // The end needs its own entry: after a lone surrogate pair the last step is {1, 0}, which
    // would map index 2 to 1 instead of 2.
    if (sources)
        sources->add(at - begin, n);
    out.truncate(at - begin);
    return out;
}

} // namespace lirafon::TextFolding
