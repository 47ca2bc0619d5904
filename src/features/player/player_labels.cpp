/*
 * Turns playback values into display text without keeping any state, so each call depends only on
 * its arguments. Most texts are looked up in AppStrings by key with the values filled in, while
 * the estimate, pitch and volume are put together here. The two sleep texts take their decisions
 * in the same order: chapter end, no countdown, then minutes or seconds. Times are cut to whole
 * units, percentages are rounded.
 */
#include "features/player/player_labels.h"

#include "core/utils/formatters.h"

#include <chrono>
#include <cmath>

namespace lirafon::PlayerLabels {

namespace {

QString decimalComma(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(u'.', u',');
}

// Cuts towards zero, so 59.9 s counts as 59 and a countdown never shows more than is left.
qint64 wholeSeconds(Duration d)
{
    return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}

} // namespace

StatusPill statusPill(const AppStrings& strings, PlaybackStatus status)
{
    switch (status) {
    case PlaybackStatus::idle:
        return {strings.call(u"player.state.ready"_qs), u"textSecondary"_qs, u"sunken"_qs, false};
    case PlaybackStatus::preparing:
        return {strings.call(u"player.state.preparing"_qs), u"info"_qs, u"infoSoft"_qs, true};
    case PlaybackStatus::playing:
        return {strings.call(u"player.state.playing"_qs), u"success"_qs, u"successSoft"_qs, true};
    case PlaybackStatus::paused:
        return {strings.call(u"player.state.paused"_qs), u"warning"_qs, u"warningSoft"_qs, false};
    case PlaybackStatus::completed:
        return {strings.call(u"player.state.done"_qs), u"success"_qs, u"successSoft"_qs, false};
    case PlaybackStatus::failed:
        return {strings.call(u"player.state.failed"_qs), u"danger"_qs, u"dangerSoft"_qs, false};
    }
    // Reached only by a value outside the enumerators: empty texts, no pulse.
    return {};
}

QString wordsLabel(const AppStrings& strings, qint64 words)
{
    // The raw number goes to the plural lookup, the formatted one is the text put in for "count".
    return strings.plural(u"player.words"_qs, words, {{u"count"_qs, Formatters::count(words)}});
}

QString estimateLabel(Duration total)
{
    return u"~ "_qs + Formatters::duration(total);
}

QString sleepLabel(const AppStrings& strings, SleepTimer::Mode mode, std::optional<Duration> remaining)
{
    // Tested before the countdown, which this mode does not use.
    if (mode == SleepTimer::Mode::chapterEnd)
        return strings.call(u"player.sleep.chapterEndShort"_qs);
    if (!remaining)
        return strings.call(u"player.sleep.short"_qs);
    // Cut, not rounded: 5 min 59 s reads as 5 minutes, and 59 s gives 0, which switches to
    // seconds.
    const qint64 minutes = std::chrono::duration_cast<std::chrono::minutes>(*remaining).count();
    if (minutes < 1)
        return QString::number(wholeSeconds(*remaining)) + u" s"_qs;
    return strings.call(u"player.sleep.minutes"_qs, {{u"count"_qs, minutes}});
}

QString sleepStatus(const AppStrings& strings, SleepTimer::Mode mode, std::optional<Duration> remaining)
{
    if (mode == SleepTimer::Mode::chapterEnd)
        return strings.call(u"player.sleep.chapterHint"_qs);
    if (!remaining)
        return strings.call(u"player.sleep.none"_qs);
    const qint64 total = wholeSeconds(*remaining);
    const qint64 minutes = total / 60;
    const qint64 seconds = total % 60;
    if (minutes < 1)
        return strings.call(u"player.sleep.inSeconds"_qs, {{u"seconds"_qs, seconds}});
    // Seconds are padded to two digits beside minutes: 245 s splits into 4 and 5, shown as "05 s".
    return strings.call(u"player.sleep.inMinutes"_qs,
                        {{u"minutes"_qs, minutes}, {u"seconds"_qs, u"%1 s"_qs.arg(seconds, 2, 10, QChar(u'0'))}});
}

QString miniStatus(const AppStrings& strings, PlaybackStatus status, const std::optional<QString>& chapterTitle)
{
    switch (status) {
    case PlaybackStatus::idle:
        return strings.call(u"player.state.ready"_qs);
    case PlaybackStatus::preparing:
        return strings.call(u"player.state.preparing"_qs);
    case PlaybackStatus::playing:
        // Only a missing title falls back to the state's text; an empty one is shown as it is.
        return chapterTitle ? *chapterTitle : strings.call(u"player.state.playing"_qs);
    case PlaybackStatus::paused:
        return strings.call(u"player.mini.paused"_qs);
    case PlaybackStatus::completed:
        return strings.call(u"player.mini.done"_qs);
    case PlaybackStatus::failed:
        return strings.call(u"player.state.failed"_qs);
    }
    return {};
}

QString percentLabel(const AppStrings& strings, double progress)
{
    // Not clamped here, and 0.996 already reads as 100.
    return strings.call(u"player.percent"_qs, {{u"percent"_qs, qint64(std::round(progress * 100))}});
}

QString remainingLabel(const AppStrings& strings, Duration remaining)
{
    return strings.call(u"player.remaining"_qs, {{u"duration"_qs, Formatters::duration(remaining)}});
}

QString pitchLabel(double pitch)
{
    return decimalComma(pitch, 1);
}

QString volumeLabel(double volume)
{
    // Rounding must come before the conversion: 0.29 * 100 is slightly below 29 in floating point
    // and would be cut to 28.
    return QString::number(qint64(std::round(volume * 100))) + u" %"_qs;
}

QString languageButton(const AppStrings& strings, const QList<LanguageOption>& languages, const QString& code)
{
    for (const LanguageOption& language : languages) {
        // An empty code means no choice, so it matches no entry.
        if (!code.isEmpty() && language.code == code) {
            const QString flag = language.flag();
            return flag.isEmpty() ? language.label() : flag + u' ' + language.label();
        }
    }
    return strings.call(u"player.voice"_qs);
}

QString breathLabel(const AppStrings& strings, qint64 pauseMs)
{
    if (pauseMs <= 0)
        return strings.call(u"player.breathOff"_qs);
    // The division is by 1000.0 to keep the fraction: 250 ms gives 0.25, where whole-number
    // division would give 0.
    return strings.call(u"player.breathSeconds"_qs, {{u"value"_qs, decimalComma(pauseMs / 1000.0, 2)}});
}

} // namespace lirafon::PlayerLabels
