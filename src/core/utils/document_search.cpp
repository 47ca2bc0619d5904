#include "core/utils/document_search.h"

#include "core/utils/text_folding.h"
#include "core/utils/white_space.h"

#include <algorithm>

namespace lirafon::DocumentSearch {

namespace {

// Characters of the snippet on either side of the match.
constexpr qsizetype snippetContext = 44;
constexpr qsizetype minQueryLength = 2;

constexpr TextFolding::Rule searchFold[] = {
    {u"àáâäãå", u"a"}, {u"ç", u"c"},      {u"èéêë", u"e"}, {u"ìíîï", u"i"}, {u"ñ", u"n"},
    {u"òóôöõ", u"o"},  {u"ùúûü", u"u"},   {u"ýÿ", u"y"},   {u"œ", u"oe"},   {u"æ", u"ae"},
    {u"’", u"'"},      {u"\u2011", u"-"}, // a non-breaking hyphen is found by the hyphen a query types
};

bool splitsPair(QStringView text, qsizetype at) noexcept
{
    return at > 0 && at < text.size() && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate();
}

QString withLineFeedsAsSpaces(QStringView text)
{
    QString out = text.toString();
    out.replace(u'\n', u' ');
    return out;
}

SearchHit buildHit(QStringView text, qsizetype a, qsizetype b)
{
    const qsizetype n = text.size();
    qsizetype start = std::max<qsizetype>(0, a - snippetContext);
    const qsizetype limit = std::min(n, b + snippetContext);
    const qsizetype lineFeed = text.indexOf(u'\n', b);
    qsizetype end = lineFeed >= 0 && lineFeed < limit ? lineFeed : limit;
    // The snippet is shown as it is: it never begins or ends with half of a surrogate pair.
    if (splitsPair(text, start))
        ++start;
    if (splitsPair(text, end))
        --end;

    const QString snippet = WhiteSpace::trimmed(withLineFeedsAsSpaces(text.sliced(start, end - start)));
    const QString before = withLineFeedsAsSpaces(text.sliced(start, a - start));
    qsizetype lead = 0;
    while (lead < before.size() && WhiteSpace::isSpace(before[lead]))
        ++lead;
    const qsizetype length = snippet.size();
    const qsizetype matchStart = std::clamp<qsizetype>(before.size() - lead, 0, length);
    const qsizetype matchEnd = std::clamp<qsizetype>(matchStart + (b - a), 0, length);
    return {a, b, snippet, matchStart, matchEnd};
}

} // namespace

QList<SearchHit> find(QStringView text, QStringView query)
{
    QList<SearchHit> hits;
    const QString needle = TextFolding::fold(WhiteSpace::trimmedView(query), searchFold);
    if (needle.size() < minQueryLength || text.isEmpty())
        return hits;

    // Folding can lengthen the text, so every folded unit keeps the offset of its source.
    QList<qsizetype> sources;
    const QString folded = TextFolding::fold(text, searchFold, &sources);
    qsizetype from = 0;
    while (hits.size() < maxHits) {
        const qsizetype at = folded.indexOf(needle, from);
        if (at < 0)
            break;
        from = at + needle.size();
        hits.append(buildHit(text, sources[at], sources[from]));
    }
    return hits;
}

} // namespace lirafon::DocumentSearch
