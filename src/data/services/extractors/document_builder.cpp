#include "data/services/extractors/document_builder.h"

#include "core/utils/cpu_features.h"
#include "core/utils/white_space.h"
#include "data/services/extractors/decode_text.h"
#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/extraction_limits.h"

#include <array>
#include <bit>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#include <tmmintrin.h>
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
// For each set of eight UTF-16 units to leave out (a bit each), the byte shuffle that packs the
// others to the front, and how many they are.
struct Packings
{
    alignas(16) std::array<std::array<unsigned char, 16>, 256> shuffle;
    std::array<unsigned char, 256> kept;
};

constexpr Packings makePackings()
{
    Packings packings{};
    for (unsigned left = 0; left < 256; ++left) {
        unsigned char kept = 0;
        for (unsigned char unit = 0; unit < 8; ++unit) {
            if (left & (1u << unit))
                continue;
            packings.shuffle[left][2 * kept] = char(2 * unit);
            packings.shuffle[left][2 * kept + 1] = char(2 * unit + 1);
            ++kept;
        }
        for (unsigned char rest = 2 * kept; rest < 16; ++rest)
            packings.shuffle[left][rest] = 0x80; // a zero byte
        packings.kept[left] = kept;
    }
    return packings;
}

constexpr Packings packings = makePackings();

// Writes the eight units but those `left` says, packed to the front; the rest of the sixteen
// bytes written is overwritten by what follows.
__attribute__((target("ssse3"))) inline void packUnits(__m128i units, unsigned left, char16_t*& out)
{
    const __m128i shuffle = _mm_load_si128(reinterpret_cast<const __m128i*>(packings.shuffle[left].data()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(units, shuffle));
    out += packings.kept[left];
}

// Decodes the leading bytes of the next 16 × `vectors` that need no collapsing: ASCII other than
// controls, spaces that no white space precedes, and the two-byte letters from U+00C0 to
// U+07FF, which accented text has every few bytes. Their lead bytes are packed out with
// SSSE3's byte shuffle. Gives the number of bytes decoded; writes up to as many units past `to`
// as the block has bytes, whatever it decodes.
template <int vectors>
__attribute__((target("ssse3"))) inline int decodeLetterBlock(const unsigned char* at, char16_t*& to, bool& run)
{
    constexpr int width = 16 * vectors;
    const auto mask = [](__m128i lanes) { return quint64(unsigned(_mm_movemask_epi8(lanes))); };
    __m128i bytes[vectors];
    __m128i continuationLanes[vectors];
    quint64 special = 0; // non-ASCII bytes and controls
    quint64 spaces = 0;
    quint64 continuation = 0;
    quint64 letterLead = 0;
#pragma GCC unroll 2
    for (int v = 0; v < vectors; ++v) {
        const int shift = 16 * v;
        bytes[v] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + shift));
        // As signed bytes, non-ASCII bytes are negative: below a space like the controls.
        special |= mask(_mm_cmplt_epi8(bytes[v], _mm_set1_epi8(0x20))) << shift;
        spaces |= mask(_mm_cmpeq_epi8(bytes[v], _mm_set1_epi8(' '))) << shift;
        // Continuation bytes are -128..-65. The leads C3..DF, 0x43 lower, are the only bytes
        // below -99: C2, whose letters include U+0085 and U+00A0, is left to the byte-by-byte
        // reading.
        continuationLanes[v] = _mm_cmplt_epi8(bytes[v], _mm_set1_epi8(-64));
        continuation |= mask(continuationLanes[v]) << shift;
        letterLead |= mask(_mm_cmplt_epi8(_mm_sub_epi8(bytes[v], _mm_set1_epi8(0x43)), _mm_set1_epi8(-99))) << shift;
    }
    // A lead on the last byte has its continuation past the block: it stops the block.
    letterLead &= continuation >> 1;
    const quint64 afterSpace = (spaces << 1) | (run ? 1u : 0u);
    const quint64 stop = (special & ~(letterLead | letterLead << 1)) | (spaces & afterSpace) | (quint64(1) << width);
    const int plain = std::countr_zero(stop);
    if (plain == 0)
        return 0;

    // Lead bytes and the bytes from the stop on are left out.
    const quint64 left = letterLead | ~((quint64(1) << plain) - 1);
#pragma GCC unroll 2
    for (int v = 0; v < vectors; ++v) {
        // A letter's continuation byte becomes its low byte (its own six bits below the lead's
        // last two) and the lead's three bits above them its high byte; other bytes stay as
        // they are, with no high byte.
        const __m128i previous = v == 0 ? _mm_slli_si128(bytes[0], 1) : _mm_alignr_epi8(bytes[v], bytes[v - 1], 15);
        const __m128i top = _mm_xor_si128(_mm_and_si128(_mm_slli_epi16(previous, 6), _mm_set1_epi8(char(0xC0))),
                                          _mm_set1_epi8(char(0x80)));
        const __m128i lowBytes = _mm_xor_si128(bytes[v], _mm_and_si128(continuationLanes[v], top));
        const __m128i highBytes =
            _mm_and_si128(continuationLanes[v], _mm_and_si128(_mm_srli_epi16(previous, 2), _mm_set1_epi8(0x07)));
        packUnits(_mm_unpacklo_epi8(lowBytes, highBytes), unsigned(left >> (16 * v)) & 0xFF, to);
        packUnits(_mm_unpackhi_epi8(lowBytes, highBytes), unsigned(left >> (16 * v + 8)) & 0xFF, to);
    }
    run = (spaces >> (plain - 1)) & 1;
    return plain;
}

// Decodes blocks of 32 bytes, and of 16 near the end, while decodeLetterBlock reads them whole.
// False when it decodes nothing.
__attribute__((target("ssse3"))) bool copyLetterBlocks(Utf8Reader& in, char16_t*& out, bool& inRun)
{
    // Kept in locals, which the compiler need not write back after every store.
    const unsigned char* at = in.at;
    char16_t* to = out;
    bool run = inRun;
    for (;;) {
        const ptrdiff_t remaining = in.end - at;
        const int width = remaining >= 32 ? 32 : remaining >= 16 ? 16 : 0;
        if (width == 0)
            break;
        const int plain = width == 32 ? decodeLetterBlock<2>(at, to, run) : decodeLetterBlock<1>(at, to, run);
        at += plain;
        if (plain < width)
            break;
    }
    if (at == in.at)
        return false;
    in.at = at;
    out = to;
    inRun = run;
    return true;
}
#endif

// Writes the character of a well-formed two-byte sequence other than U+0085 and U+00A0;
// false for any other.
bool copyLatinLetter(Utf8Reader& in, char16_t*& out)
{
    if (in.end - in.at < 2)
        return false;
    const unsigned char lead = in.at[0];
    const unsigned char next = in.at[1];
    if (lead < 0xC2 || lead > 0xDF || (next & 0xC0) != 0x80 || (lead == 0xC2 && (next == 0x85 || next == 0xA0)))
        return false;
    *out++ = char16_t((lead & 0x1F) << 6 | (next & 0x3F));
    in.at += 2;
    return true;
}

Utf8Reader utf8Reader(std::string_view text)
{
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    return Utf8Reader{begin, begin + text.size()};
}

// Appends the text with its white space collapsed and trimmed, in one pass: leading white
// space is dropped as a run that nothing precedes, and the one space a final run leaves (or a
// final U+0085, which trims without collapsing) is taken off at the end. `maxUnits` bounds the
// UTF-16 length of the text.
template <typename Reader, bool letterBlocks = false>
void appendCollapsed(QString& out, Reader in, qsizetype maxUnits)
{
    const qsizetype start = out.size();
    out.resize(start + maxUnits);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data()) + start;
    char16_t* end = begin;
    bool inRun = true;
    while (!in.done()) {
#if defined(__SSE2__)
        // Output never runs ahead of input, so a block's units fit wherever its bytes remain.
        if constexpr (letterBlocks) {
            if (in.end - in.at >= 16 && copyLetterBlocks(in, end, inRun))
                continue;
        }
#endif
        if constexpr (std::is_same_v<Reader, Utf8Reader>) {
            // The accented letters of Latin text: two bytes that are neither white space
            // (U+00A0) nor U+0085.
            if (copyLatinLetter(in, end)) {
                inRun = false;
                continue;
            }
        }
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

void appendUtf8Collapsed(QString& out, Utf8Reader in, qsizetype maxUnits)
{
#if defined(__SSE2__)
    if (hasSsse3())
        return appendCollapsed<Utf8Reader, true>(out, in, maxUnits);
#endif
    appendCollapsed(out, in, maxUnits);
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
    if constexpr (std::is_same_v<Reader, Utf8Reader>)
        appendUtf8Collapsed(m_text, text, maxUnits);
    else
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

ExtractionResult DocumentBuilder::build(std::optional<QString> title, std::optional<QString> author)
{
    const auto repaired = [](std::optional<QString> text) {
        return text ? std::optional<QString>(withoutLoneSurrogates(std::move(*text))) : std::nullopt;
    };
    QString text = std::move(m_text);
    text.squeeze();
    return ExtractionResult{std::move(text), std::move(m_marks), repaired(std::move(title)),
                            repaired(std::move(author))};
}

} // namespace lirafon
