#include "data/services/extractors/document_builder.h"

#include "core/utils/white_space.h"
#include "data/services/extractors/decode_text.h"
#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/extraction_limits.h"

#include <bit>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lirafon {

namespace {

// The runs that collapse are those of the regex class "\s" (the set without U+0085); trimming
// uses the whole set.
bool collapses(char32_t c)
{
    constexpr quint64 asciiSpaces = (1ULL << 0x20) | (0x1FULL << 0x09); // space, tab to carriage return
    if (c < 0xA0)
        return c <= 0x20 && ((asciiSpaces >> c) & 1); // U+0085 does not collapse
    return c == 0xA0 || (c >= 0x1680 && c < 0x10000 && WhiteSpace::isSpace(char16_t(c)));
}

// Code points of UTF-16 text; a surrogate that is not half of a pair reads as U+FFFD.
struct Utf16Reader
{
    const char16_t* at;
    const char16_t* end;

    bool done() const { return at == end; }
    char32_t next()
    {
        const char16_t unit = *at++;
        if (!QChar::isSurrogate(unit))
            return unit;
        if (QChar::isHighSurrogate(unit) && at != end && QChar::isLowSurrogate(*at))
            return QChar::surrogateToUcs4(unit, *at++);
        return 0xFFFD;
    }
};

// Code points of UTF-8 text, which the XML readers have already checked; should a sequence be
// malformed all the same, it reads as U+FFFD without reading past the end.
struct Utf8Reader
{
    const unsigned char* at;
    const unsigned char* end;

    bool done() const { return at == end; }
    char32_t next()
    {
        const unsigned char lead = *at++;
        if (lead < 0x80)
            return lead;
        const int extra = lead > 0xF4 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        if (extra < 0 || end - at < extra)
            return 0xFFFD;
        char32_t code = lead & (0x3F >> extra);
        for (int i = 0; i < extra; ++i) {
            if ((at[i] & 0xC0) != 0x80)
                return 0xFFFD;
            code = (code << 6) | (at[i] & 0x3F);
        }
        at += extra;
        return code > 0x10FFFF ? 0xFFFD : code;
    }
};

#if defined(__SSE2__)
// Copies the leading bytes of the next sixteen that need neither decoding nor collapsing:
// ASCII other than controls, with spaces that no white space precedes. They widen to UTF-16 as
// they are. False when the first byte is not such a byte.
bool copyPlainAscii(Utf8Reader& in, char16_t*& out, bool& inRun)
{
    if (in.end - in.at < 16)
        return false;
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in.at));
    const unsigned nonAscii = unsigned(_mm_movemask_epi8(bytes));
    const unsigned low = unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x21))));
    const unsigned spaces = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x20))));
    const unsigned afterSpace = (spaces << 1) | (inRun ? 1u : 0u);
    const unsigned stop = nonAscii | (low & ~spaces) | (spaces & afterSpace) | 0x10000u;
    const int plain = std::countr_zero(stop);
    if (plain == 0)
        return false;
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
    out += plain;
    in.at += plain;
    inRun = (spaces >> (plain - 1)) & 1;
    return true;
}
#endif

Utf8Reader utf8Reader(std::string_view text)
{
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    return Utf8Reader{begin, begin + text.size()};
}

// Appends the text with its white space collapsed and trimmed, in one pass: leading white
// space is dropped as a run that nothing precedes, and the one space a final run leaves (or a
// final U+0085, which trims without collapsing) is taken off at the end. `maxUnits` bounds the
// UTF-16 length of the text.
template <typename Reader>
void appendCollapsed(QString& out, Reader in, qsizetype maxUnits)
{
    const qsizetype start = out.size();
    out.resize(start + maxUnits);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data()) + start;
    char16_t* end = begin;
    bool inRun = true;
    while (!in.done()) {
#if defined(__SSE2__)
        // Output never runs ahead of input, so sixteen units fit wherever sixteen bytes remain.
        if constexpr (std::is_same_v<Reader, Utf8Reader>) {
            if (copyPlainAscii(in, end, inRun))
                continue;
        }
#endif
        const char32_t c = in.next();
        if (collapses(c)) {
            if (!inRun)
                *end++ = u' ';
            inRun = true;
            continue;
        }
        if (c == 0x85 && end == begin)
            continue;
        inRun = false;
        if (c < 0x10000) {
            *end++ = char16_t(c);
        } else {
            *end++ = char16_t(0xD7C0 + (c >> 10));
            *end++ = char16_t(0xDC00 + (c & 0x3FF));
        }
    }
    while (end > begin && WhiteSpace::isSpace(end[-1]))
        --end;
    out.truncate(start + (end - begin));
}

} // namespace

QString DocumentBuilder::collapseSpaces(QStringView text)
{
    QString out;
    appendCollapsed(out, Utf16Reader{text.utf16(), text.utf16() + text.size()}, text.size());
    return out;
}

bool DocumentBuilder::isBlankUtf8(std::string_view text)
{
    for (Utf8Reader in = utf8Reader(text); !in.done();) {
        const char32_t c = in.next();
        if (c >= 0x10000 || !WhiteSpace::isSpace(char16_t(c)))
            return false;
    }
    return true;
}

void DocumentBuilder::writeParagraph(QStringView text)
{
    write(Utf16Reader{text.utf16(), text.utf16() + text.size()}, text.size());
}

void DocumentBuilder::writeUtf8Paragraph(std::string_view text)
{
    write(utf8Reader(text), qsizetype(text.size()));
}

template <typename Reader>
void DocumentBuilder::write(Reader text, qsizetype maxUnits)
{
    const qsizetype before = m_text.size();
    if (before > 0)
        m_text.append(u'\n');
    const qsizetype start = m_text.size();
    appendCollapsed(m_text, text, maxUnits);
    if (m_text.size() == start) {
        m_text.truncate(before);
        return;
    }
    if (m_text.size() * qint64(sizeof(QChar)) > ExtractionLimits::maxTextBytes)
        throw ExtractionException(u"Texte extrait trop volumineux"_qs);
}

void DocumentBuilder::startChapter(QStringView title)
{
    QString name = collapseSpaces(title);
    if (name.isEmpty())
        name = u"Chapitre "_qs + QString::number(m_marks.size() + 1);
    m_marks.append(ChapterMark{name, m_text.isEmpty() ? 0 : m_text.size() + 1});
}

ExtractionResult DocumentBuilder::build(std::optional<QString> title, std::optional<QString> author) const
{
    const auto repaired = [](std::optional<QString> text) {
        return text ? std::optional<QString>(withoutLoneSurrogates(std::move(*text))) : std::nullopt;
    };
    return ExtractionResult{m_text, m_marks, repaired(std::move(title)), repaired(std::move(author))};
}

} // namespace lirafon
