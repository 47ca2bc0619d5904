/*
 * Carries the speech settings to and from JSON text, applies partial changes and formats the rate
 * for display. Reading goes from decode through the shared lenient parser to fromJson, which
 * limits the numbers; writing goes from encode through toJson. Nothing is limited on the way out,
 * so a value outside its range is corrected when it is next read.
 */
#include "data/models/speech_settings.h"

#include <algorithm>
#include <cmath>

namespace lirafon {

namespace {
constexpr auto rateKey = QLatin1StringView("rate");
constexpr auto pitchKey = QLatin1StringView("pitch");
constexpr auto volumeKey = QLatin1StringView("volume");
constexpr auto sentencePauseKey = QLatin1StringView("sentencePauseMs");
constexpr auto sentenceBySentenceKey = QLatin1StringView("sentenceBySentence");
constexpr auto languageCodeKey = QLatin1StringView("languageCode");
constexpr auto voiceNameKey = QLatin1StringView("voiceName");

constexpr double maxSentencePauseMs = 1500;

// The pause has its own reader because it must end up as a whole number of milliseconds between 0
// and 1500.
Duration sentencePauseFrom(const QJsonObject& object)
{
    const QJsonValue value = object.value(sentencePauseKey);
    if (!value.isDouble())
        return Duration::zero();
    // The limits come before the conversion, since turning a double too large for qint64 into one
    // is undefined. A stored 250.9 gives 250, -20 gives 0 and 9000 gives 1500.
    const double ms = std::clamp(std::trunc(value.toDouble()), 0.0, maxSentencePauseMs);
    return std::chrono::milliseconds(qint64(ms));
}
} // namespace

SpeechSettings SpeechSettings::copyWith(const Changes& changes) const
{
    // In the last entry clearVoice is tested first, so a change that sets both it and voiceName
    // ends with no voice.
    return {changes.rate.value_or(rate),
            changes.pitch.value_or(pitch),
            changes.volume.value_or(volume),
            changes.sentencePause.value_or(sentencePause),
            changes.sentenceBySentence.value_or(sentenceBySentence),
            changes.languageCode ? changes.languageCode : languageCode,
            changes.clearVoice  ? std::nullopt
            : changes.voiceName ? changes.voiceName
                                : voiceName};
}

QString SpeechSettings::rateLabel() const
{
    const int decimals = rate == std::floor(rate) ? 1 : 2;
    // QString::number writes a full stop whatever the locale, hence the replacement. Rounding
    // happens after the choice of decimals: 1.999 is not whole, so it shows as 2,00×.
    return QString::number(rate, 'f', decimals).replace(u'.', u',') + u'×';
}

SpeechSettings SpeechSettings::decode(const QString& text)
{
    return LenientJson::decode<SpeechSettings>(text);
}

SpeechSettings SpeechSettings::fromJson(const QJsonObject& object)
{
    const SpeechSettings defaults;
    return {LenientJson::number(object, rateKey, defaults.rate, 0.5, 2.0),
            LenientJson::number(object, pitchKey, defaults.pitch, 0.5, 1.5),
            LenientJson::number(object, volumeKey, defaults.volume, 0.0, 1.0), sentencePauseFrom(object),
            // Only the JSON value true turns it on.
            LenientJson::flag(object, sentenceBySentenceKey, false), LenientJson::text(object, languageCodeKey),
            LenientJson::text(object, voiceNameKey)};
}

LenientJson::Fields SpeechSettings::toJson() const
{
    // The cast cuts off any part finer than a millisecond. A pause of 2000 ms is written as 2000
    // but comes back as 1500.
    const auto pauseMs = std::chrono::duration_cast<std::chrono::milliseconds>(sentencePause).count();
    return {{rateKey, rate},
            {pitchKey, pitch},
            {volumeKey, volume},
            {sentencePauseKey, qint64(pauseMs)},
            {sentenceBySentenceKey, sentenceBySentence},
            {languageCodeKey, LenientJson::nullable(languageCode)},
            {voiceNameKey, LenientJson::nullable(voiceName)}};
}

QString SpeechSettings::encode() const
{
    return LenientJson::write(toJson());
}

size_t qHash(const SpeechSettings& s, size_t seed) noexcept
{
    // Each optional text adds its presence as well, because none and an empty string compare
    // unequal yet would otherwise hash alike.
    return qHashMulti(seed, s.rate, s.pitch, s.volume, qint64(s.sentencePause.count()), s.sentenceBySentence,
                      s.languageCode.value_or(QString()), s.languageCode.has_value(), s.voiceName.value_or(QString()),
                      s.voiceName.has_value());
}

} // namespace lirafon
