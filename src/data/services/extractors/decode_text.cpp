#include "data/services/extractors/decode_text.h"

#include <QByteArrayView>
#include <QStringDecoder>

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

bool startsWithUtf16Bom(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

} // namespace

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

QString decodeText(const QByteArray& bytes)
{
    QByteArrayView rest(bytes);
    if (rest.startsWith(utf8Bom))
        rest = rest.sliced(3);
    if (rest.isValidUtf8())
        return fromUtf8(std::string_view(rest.data(), size_t(rest.size())));
    if (startsWithUtf16Bom(rest)) {
        const bool little = rest.startsWith("\xFF\xFE");
        return decodeUtf16(rest.sliced(2), little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    }
    return decodeWindows1252(rest);
}

QByteArray decodeToUtf8(QByteArray bytes)
{
    const bool bom = QByteArrayView(bytes).startsWith(utf8Bom);
    if (!QByteArrayView(bytes).sliced(bom ? 3 : 0).isValidUtf8())
        return decodeText(bytes).toUtf8();
    if (bom)
        bytes.remove(0, 3);
    return bytes;
}

} // namespace lirafon
