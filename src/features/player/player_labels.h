#pragma once

#include "core/i18n/app_strings.h"
#include "data/models/voice_option.h"
#include "domain/entities/duration.h"
#include "features/player/playback_status.h"
#include "features/player/sleep_timer.h"

#include <QString>
#include <optional>

// The texts the player's views show, built from the player's state in the current language.
namespace lirafon::PlayerLabels {

// The state pill of the document header: its text, its colours by palette name and whether the
// dot pulses.
struct StatusPill
{
    QString label;
    QString color;
    QString background;
    bool pulsing = false;
};
StatusPill statusPill(const AppStrings& strings, PlaybackStatus status);

// "1 234 mots".
QString wordsLabel(const AppStrings& strings, qint64 words);
// "~ 8 min 14 s".
QString estimateLabel(Duration total);

// The sleep button: "Fin ch.", "Minuterie" without a countdown, "59 s" under a minute, "5 min".
QString sleepLabel(const AppStrings& strings, SleepTimer::Mode mode, std::optional<Duration> remaining);
// The sleep sheet's status: "Arrêt dans 4 min 05 s.", "Arrêt dans 59 s.", "Aucune minuterie en cours."
QString sleepStatus(const AppStrings& strings, SleepTimer::Mode mode, std::optional<Duration> remaining);
// The mini player's second line; `chapterTitle` is none without chapters.
QString miniStatus(const AppStrings& strings, PlaybackStatus status, const std::optional<QString>& chapterTitle);

// "42 %": the progress (0 to 1) as a whole percentage, halves away from zero.
QString percentLabel(const AppStrings& strings, double progress);
// "reste ~ 3 min 10 s".
QString remainingLabel(const AppStrings& strings, Duration remaining);
// "1,0": one decimal and a decimal comma.
QString pitchLabel(double pitch);
// "80 %".
QString volumeLabel(double volume);
// The transport's language button: the chosen language's flag and name ("🇫🇷 Français"), or
// "Voix" when none of the engine's languages is the chosen one.
QString languageButton(const AppStrings& strings, const QList<LanguageOption>& languages, const QString& code);
// "Aucune" for no pause, else the seconds with two decimals: "0,25 s".
QString breathLabel(const AppStrings& strings, qint64 pauseMs);

} // namespace lirafon::PlayerLabels
