/*
 * Gives the reading choices their French labels and their display values, and carries the settings
 * to and from JSON text. Encoding passes the fields through toJson to LenientJson::write; decoding
 * parses the text and hands the object to fromJson. Stored numbers are brought into range on
 * reading, while copyWith and toJson take them as they are.
 */
#include "data/models/reading_settings.h"

#include "data/models/lenient_json.h"

namespace lirafon {

namespace {
// These names are the stored format: after a change to one, settings saved earlier would read as
// if that key were absent.
constexpr auto textScaleKey = QLatin1StringView("textScale");
constexpr auto lineHeightKey = QLatin1StringView("lineHeight");
constexpr auto typefaceKey = QLatin1StringView("typeface");
constexpr auto widthKey = QLatin1StringView("width");
constexpr auto justifyKey = QLatin1StringView("justify");
constexpr auto followSpeechKey = QLatin1StringView("followSpeech");
constexpr auto keepScreenOnKey = QLatin1StringView("keepScreenOn");
} // namespace

QString label(ReadingTypeface typeface)
{
    switch (typeface) {
    case ReadingTypeface::system:
        return u"Système"_qs;
    case ReadingTypeface::serif:
        return u"Avec empattements"_qs;
    case ReadingTypeface::monospace:
        // The last member leaves the switch, so the function returns a text on every path.
        break;
    }
    return u"Chasse fixe"_qs;
}

std::optional<QString> fontFamily(ReadingTypeface typeface)
{
    switch (typeface) {
    case ReadingTypeface::system:
        // None leaves the choice of font to the platform, unlike the two generic family names
        // below.
        return std::nullopt;
    case ReadingTypeface::serif:
        return u"serif"_qs;
    case ReadingTypeface::monospace:
        break;
    }
    return u"monospace"_qs;
}

QString label(ReadingWidth width)
{
    switch (width) {
    case ReadingWidth::narrow:
        return u"Étroite"_qs;
    case ReadingWidth::medium:
        return u"Moyenne"_qs;
    case ReadingWidth::wide:
        break;
    }
    return u"Large"_qs;
}

int maxWidth(ReadingWidth width)
{
    switch (width) {
    case ReadingWidth::narrow:
        return 520;
    case ReadingWidth::medium:
        return 700;
    case ReadingWidth::wide:
        break;
    }
    return 980;
}

ReadingSettings ReadingSettings::copyWith(const Changes& changes) const
{
    // The values are matched to the fields by position, so this list must follow the declaration
    // order of the struct. The two doubles and the three flags would swap without a compile error.
    return {changes.textScale.value_or(textScale),      changes.lineHeight.value_or(lineHeight),
            changes.typeface.value_or(typeface),        changes.width.value_or(width),
            changes.justify.value_or(justify),          changes.followSpeech.value_or(followSpeech),
            changes.keepScreenOn.value_or(keepScreenOn)};
}

ReadingSettings ReadingSettings::decode(const QString& text)
{
    return LenientJson::decode<ReadingSettings>(text);
}

ReadingSettings ReadingSettings::fromJson(const QJsonObject& object)
{
    // The struct's own initialisers serve as fallbacks, so a default is changed in one place.
    const ReadingSettings defaults;
    // A stored textScale of 3.5 becomes 2.0, whereas the string "3.5" is no JSON number and gives
    // 1.0.
    return {LenientJson::number(object, textScaleKey, defaults.textScale, 0.8, 2.0),
            LenientJson::number(object, lineHeightKey, defaults.lineHeight, 1.2, 2.2),
            LenientJson::member<ReadingTypeface>(object, typefaceKey),
            LenientJson::member<ReadingWidth>(object, widthKey),
            LenientJson::flag(object, justifyKey, defaults.justify),
            LenientJson::flag(object, followSpeechKey, defaults.followSpeech),
            LenientJson::flag(object, keepScreenOnKey, defaults.keepScreenOn)};
}

LenientJson::Fields ReadingSettings::toJson() const
{
    // The list order is the order in the text, since write keeps it.
    return {{textScaleKey, textScale},      {lineHeightKey, lineHeight}, {typefaceKey, enumName(typeface)},
            {widthKey, enumName(width)},    {justifyKey, justify},       {followSpeechKey, followSpeech},
            {keepScreenOnKey, keepScreenOn}};
}

QString ReadingSettings::encode() const
{
    return LenientJson::write(toJson());
}

size_t qHash(const ReadingSettings& s, size_t seed) noexcept
{
    // The hash takes in the same seven fields that the defaulted equality compares; a new field
    // belongs here too.
    return qHashMulti(seed, s.textScale, s.lineHeight, int(s.typeface), int(s.width), s.justify, s.followSpeech,
                      s.keepScreenOn);
}

} // namespace lirafon
