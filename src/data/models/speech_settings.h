#pragma once

#include "data/models/lenient_json.h"
#include "domain/entities/duration.h"

#include <QHashFunctions>
#include <QString>
#include <optional>

namespace lirafon {

// How the document is spoken, stored as JSON under "speech_settings".
struct SpeechSettings
{
    // 1.0 is the engine's normal rate.
    double rate = 1.0;
    double pitch = 1.0;
    double volume = 1.0;
    // Stored in whole milliseconds.
    Duration sentencePause{0};
    // Stop after each sentence.
    bool sentenceBySentence = false;
    // The engine's language tag and voice name.
    std::optional<QString> languageCode;
    std::optional<QString> voiceName;

    struct Changes
    {
        std::optional<double> rate{};
        std::optional<double> pitch{};
        std::optional<double> volume{};
        std::optional<Duration> sentencePause{};
        std::optional<bool> sentenceBySentence{};
        std::optional<QString> languageCode{};
        std::optional<QString> voiceName{};
        // Drops the voice name, whatever voiceName says.
        bool clearVoice = false;
    };
    // Unset changes keep the old values; nothing is clamped and the language cannot be cleared.
    SpeechSettings copyWith(const Changes& changes) const;

    // "1,0×", "1,25×", "1,50×": one decimal for a whole rate, two otherwise.
    QString rateLabel() const;

    // Never fails: unreadable parts fall back to their defaults field by field.
    static SpeechSettings decode(const QString& text);
    static SpeechSettings fromJson(const QJsonObject& object);
    // The seven keys in field order; the pause in whole milliseconds, absent texts as null.
    LenientJson::Fields toJson() const;
    QString encode() const;

    friend bool operator==(const SpeechSettings&, const SpeechSettings&) = default;
};

size_t qHash(const SpeechSettings& settings, size_t seed = 0) noexcept;

} // namespace lirafon
