#pragma once

#include "core/utils/enum_names.h"
#include "data/models/lenient_json.h"

#include <QHashFunctions>
#include <QString>
#include <optional>

namespace lirafon {

enum class ReadingTypeface { system, serif, monospace };

template <>
struct EnumNames<ReadingTypeface>
{
    static constexpr std::u16string_view values[] = {u"system", u"serif", u"monospace"};
    static constexpr ReadingTypeface fallback = ReadingTypeface::system;
};

QString label(ReadingTypeface typeface);
// The generic font family; none for the platform's default.
std::optional<QString> fontFamily(ReadingTypeface typeface);

enum class ReadingWidth { narrow, medium, wide };

template <>
struct EnumNames<ReadingWidth>
{
    static constexpr std::u16string_view values[] = {u"narrow", u"medium", u"wide"};
    static constexpr ReadingWidth fallback = ReadingWidth::medium;
};

QString label(ReadingWidth width);
// The widest the text column may grow, in logical pixels.
int maxWidth(ReadingWidth width);

// The reader's comfort settings, stored as JSON under "reading_settings".
struct ReadingSettings
{
    double textScale = 1.0;
    double lineHeight = 1.6;
    ReadingTypeface typeface = ReadingTypeface::system;
    ReadingWidth width = ReadingWidth::medium;
    bool justify = false;
    // The view follows the spoken text.
    bool followSpeech = true;
    // The screen stays awake in the player.
    bool keepScreenOn = false;

    struct Changes
    {
        std::optional<double> textScale{};
        std::optional<double> lineHeight{};
        std::optional<ReadingTypeface> typeface{};
        std::optional<ReadingWidth> width{};
        std::optional<bool> justify{};
        std::optional<bool> followSpeech{};
        std::optional<bool> keepScreenOn{};
    };
    // Unset changes keep the old values; nothing is clamped.
    ReadingSettings copyWith(const Changes& changes) const;

    // Never fails: unreadable parts fall back to their defaults field by field.
    static ReadingSettings decode(const QString& text);
    static ReadingSettings fromJson(const QJsonObject& object);
    // The seven keys in field order; enumerations by member name.
    LenientJson::Fields toJson() const;
    QString encode() const;

    friend bool operator==(const ReadingSettings&, const ReadingSettings&) = default;
};

size_t qHash(const ReadingSettings& settings, size_t seed = 0) noexcept;

} // namespace lirafon
