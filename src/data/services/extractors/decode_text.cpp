#include "data/services/extractors/decode_text.h"

#include "core/utils/cpu_features.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <cstring>
#if defined(__SSE2__)
#include <tmmintrin.h>
#endif

namespace lirafon {

namespace {

constexpr QByteArrayView utf8Bom("\xEF\xBB\xBF", 3);

// Windows-1252 differs from Latin-1 in 0x80..0x9F; its five unassigned bytes keep their
// Latin-1 meaning.
constexpr char16_t windows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ = QChar(value >= 0x80 && value < 0xA0 ? windows1252High[value - 0x80] : char16_t(value));
    }
    return text;
}

QString decodeUtf16(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
    return withoutLoneSurrogates(decoder(bytes));
}

QByteArrayView withoutUtf8Bom(QByteArrayView bytes)
{
    return bytes.startsWith(utf8Bom) ? bytes.sliced(3) : bytes;
}

bool startsWithUtf16Bom(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

} // namespace

namespace {

#if defined(__SSE2__)
// The check of simdjson and simdutf: three table lookups on the nibbles of each byte and the
// byte before it name the errors a pair of bytes can show (too short, too long, overlong,
// surrogate, past U+10FFFF, two continuations), and the bytes that must continue a three- or
// four-byte sequence are found apart. Sixteen bytes at a time, whatever they hold.
__attribute__((target("ssse3"))) bool isUtf8ByLookup(const unsigned char* at, const unsigned char* const end)
{
    constexpr char tooShort = 1 << 0;       // a lead byte not followed by a continuation
    constexpr char tooLong = 1 << 1;        // a continuation after ASCII
    constexpr char overlong3 = 1 << 2;      // E0 80..9F
    constexpr char tooLarge = 1 << 3;       // F4 90..BF, F5..FF
    constexpr char surrogate = 1 << 4;      // ED A0..BF
    constexpr char overlong2 = 1 << 5;      // C0, C1
    constexpr char large1000 = 1 << 6;      // F5..FF 80..8F
    constexpr char overlong4 = 1 << 6;      // F0 80..8F
    constexpr char twoConts = char(1 << 7); // a continuation after a continuation
    constexpr char carry = tooShort | tooLong | twoConts;
    // By the high nibble of the first byte of each pair.
    const __m128i firstHigh = _mm_setr_epi8(
        tooLong, tooLong, tooLong, tooLong, tooLong, tooLong, tooLong, tooLong, twoConts, twoConts, twoConts, twoConts,
        tooShort | overlong2, tooShort, tooShort | overlong3 | surrogate, tooShort | tooLarge | large1000 | overlong4);
    // By its low nibble.
    constexpr char above = carry | tooLarge | large1000;
    const __m128i firstLow =
        _mm_setr_epi8(carry | overlong3 | overlong2 | overlong4, carry | overlong2, carry, carry, carry | tooLarge,
                      above, above, above, above, above, above, above, above, above | surrogate, above, above);
    // By the high nibble of the second byte.
    const __m128i secondHigh = _mm_setr_epi8(
        tooShort, tooShort, tooShort, tooShort, tooShort, tooShort, tooShort, tooShort,
        tooLong | overlong2 | twoConts | overlong3 | large1000 | overlong4,
        tooLong | overlong2 | twoConts | overlong3 | tooLarge, tooLong | overlong2 | twoConts | surrogate | tooLarge,
        tooLong | overlong2 | twoConts | surrogate | tooLarge, tooShort, tooShort, tooShort, tooShort);
    // A block may not end in a lead byte whose sequence it cannot hold.
    const __m128i lastLeads = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, char(0xF0 - 1),
                                            char(0xE0 - 1), char(0xC0 - 1));
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i zero = _mm_setzero_si128();
    __m128i previous = zero;
    __m128i incomplete = zero;
    __m128i error = zero;
    alignas(16) unsigned char tail[16];
    while (at < end) {
        __m128i input;
        if (end - at >= 16) {
            input = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            at += 16;
        } else {
            // The last bytes, followed by zeros, which read as ASCII.
            std::memset(tail, 0, sizeof tail);
            std::memcpy(tail, at, size_t(end - at));
            input = _mm_load_si128(reinterpret_cast<const __m128i*>(tail));
            at = end;
        }
        if (_mm_movemask_epi8(input) == 0) {
            error = _mm_or_si128(error, incomplete);
            incomplete = zero;
        } else {
            const __m128i before = _mm_alignr_epi8(input, previous, 15);
            const __m128i pairs = _mm_and_si128(
                _mm_and_si128(_mm_shuffle_epi8(firstHigh, _mm_and_si128(_mm_srli_epi16(before, 4), nibble)),
                              _mm_shuffle_epi8(firstLow, _mm_and_si128(before, nibble))),
                _mm_shuffle_epi8(secondHigh, _mm_and_si128(_mm_srli_epi16(input, 4), nibble)));
            // Two bytes after a lead of three or four, or three after a lead of four, the
            // byte must continue: the pair's "two continuations" is then no error.
            const __m128i third = _mm_subs_epu8(_mm_alignr_epi8(input, previous, 14), _mm_set1_epi8(char(0xE0 - 0x80)));
            const __m128i fourth =
                _mm_subs_epu8(_mm_alignr_epi8(input, previous, 13), _mm_set1_epi8(char(0xF0 - 0x80)));
            const __m128i mustContinue = _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(char(0x80)));
            error = _mm_or_si128(error, _mm_xor_si128(mustContinue, pairs));
            incomplete = _mm_subs_epu8(input, lastLeads);
        }
        previous = input;
    }
    error = _mm_or_si128(error, incomplete);
    return _mm_movemask_epi8(_mm_cmpeq_epi8(error, zero)) == 0xFFFF;
}
#endif

} // namespace

bool isUtf8(QByteArrayView bytes) noexcept
{
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = at + bytes.size();
#if defined(__SSE2__)
    if (hasSsse3())
        return isUtf8ByLookup(at, end);
#endif
    const auto continues = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    while (at < end) {
        const unsigned char lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // The shortest form of a code point up to U+10FFFF, no surrogate: the second byte's
        // range depends on the lead byte.
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (end - at < length || at[1] < low || at[1] > high)
            return false;
        for (int i = 2; i < length; ++i) {
            if (!continues(at[i]))
                return false;
        }
        at += length;
    }
    return true;
}

QString fromUtf8(std::string_view utf8)
{
    // QString::fromUtf8 is the fast decoder but drops a leading mark: count them back in.
    qsizetype marks = 0;
    while (QByteArrayView(utf8.data(), qsizetype(utf8.size())).sliced(3 * marks).startsWith(utf8Bom))
        ++marks;
    const QString text = QString::fromUtf8(utf8.data() + 3 * marks, qsizetype(utf8.size()) - 3 * marks);
    return marks == 0 ? text : QString(marks, QChar(0xFEFF)) + text;
}

QString withoutLoneSurrogates(QString text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            ++i;
        else
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

std::optional<std::string_view> utf8Text(const QByteArray& bytes)
{
    const QByteArrayView rest = withoutUtf8Bom(bytes);
    if (!isUtf8(rest))
        return std::nullopt;
    return std::string_view(rest.data(), size_t(rest.size()));
}

QString decodeText(const QByteArray& bytes)
{
    if (const std::optional<std::string_view> utf8 = utf8Text(bytes))
        return fromUtf8(*utf8);
    const QByteArrayView rest = withoutUtf8Bom(bytes);
    if (startsWithUtf16Bom(rest)) {
        const bool little = rest.startsWith("\xFF\xFE");
        return decodeUtf16(rest.sliced(2), little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    }
    return decodeWindows1252(rest);
}

QByteArray decodeToUtf8(QByteArray bytes)
{
    const bool bom = QByteArrayView(bytes).startsWith(utf8Bom);
    if (!isUtf8(QByteArrayView(bytes).sliced(bom ? 3 : 0)))
        return decodeText(bytes).toUtf8();
    if (bom)
        bytes.remove(0, 3);
    return bytes;
}

} // namespace lirafon
