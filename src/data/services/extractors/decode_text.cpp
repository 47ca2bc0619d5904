#include "data/services/extractors/decode_text.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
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

bool isUtf8(QByteArrayView bytes) noexcept
{
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = at + bytes.size();
    const auto continues = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    while (at < end) {
#if defined(__SSE2__)
        // Sixteen bytes at a time while they are ASCII or two-byte sequences (Latin text):
        // every lead byte C2..DF followed by one continuation byte, and no continuation byte
        // elsewhere. A lead byte that ends a block carries into the next.
        unsigned carry = 0;
        while (end - at >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const unsigned high = unsigned(_mm_movemask_epi8(bytes));
            if (high == 0 && carry == 0) {
                at += 16;
                continue;
            }
            // As signed bytes, continuation bytes are -128..-65 and leads C2..DF are -62..-33.
            const unsigned continuation = unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(bytes, _mm_set1_epi8(-64))));
            const unsigned lead = unsigned(_mm_movemask_epi8(
                _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(-63)), _mm_cmplt_epi8(bytes, _mm_set1_epi8(-32)))));
            if ((continuation | lead) != high || continuation != (((lead << 1) | carry) & 0xFFFF)) {
                // Read one sequence at a time from the lead byte a carry came from, or else
                // from the block's first byte that is not ASCII.
                if (carry == 0)
                    at += std::countr_zero(high);
                break;
            }
            carry = lead >> 15;
            at += 16;
        }
        at -= carry;
        if (at == end)
            break;
#endif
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
