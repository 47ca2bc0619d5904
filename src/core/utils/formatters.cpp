/*
 * Builds the French display texts with integer arithmetic wherever it can. Durations are first cut
 * to whole seconds, then each function picks its form by comparing with 60 and 3600. Relative
 * dates work down from minutes to days and end in a calendar date.
 */
#include "core/utils/formatters.h"

#include <array>
#include <cmath>

namespace lirafon::Formatters {

namespace {

qint64 wholeSeconds(Duration d)
{
    return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}

QString twoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// Halves rounded up; sizes are never negative here.
qint64 roundHalfUp(double value)
{
    return qint64(std::floor(value + 0.5));
}

} // namespace

QString count(qint64 n)
{
    QString text = QString::number(n);
    // Keeps a separator from landing right after the minus sign: "-123" has its first digit at 1,
    // and the loop stops there.
    const qsizetype firstDigit = n < 0 ? 1 : 0;
    // Works from the right, so insertions don't shift the positions still to come: 1234567 is
    // split at 4, then at 1.
    for (qsizetype at = text.size() - 3; at > firstDigit; at -= 3)
        text.insert(at, QChar(0x202F));
    return text;
}

QString fileSize(qint64 bytes)
{
    if (bytes < 1)
        return u"0 o"_qs;
    static constexpr std::array<char16_t, 3> prefixes = {u'K', u'M', u'G'};
    double value = double(bytes);
    int divisions = 0;
    // Stops after three divisions, which keeps the prefix index at 2 or below; larger sizes just
    // show more Go.
    while (value >= 1024 && divisions < 3) {
        value /= 1024;
        ++divisions;
    }
    if (divisions == 0)
        return QString::number(bytes) + u" o"_qs;
    const QString unit = QChar(prefixes[divisions - 1]) + u"o"_qs;
    // The precision is chosen on the value before rounding: 99.96 gives "100,0".
    if (value >= 100)
        return QString::number(roundHalfUp(value)) + u' ' + unit;
    // Rounds once in tenths, so a carry reaches the whole part: 1536 bytes is 1.5, then 15, then
    // "1,5 Ko".
    const qint64 tenths = roundHalfUp(value * 10);
    return QString::number(tenths / 10) + u',' + QString::number(tenths % 10) + u' ' + unit;
}

Duration estimatedSpeechTime(qint64 words, double rate)
{
    // Written as a negation so that a NaN rate also gives zero.
    if (words < 1 || !(rate > 0))
        return Duration::zero();
    // For example, 300 words at rate 1.5 is 300 / 225 minutes, or 80 seconds.
    return std::chrono::seconds(qint64(std::round(double(words) / (rate * 150) * 60)));
}

QString readingTime(Duration d)
{
    const qint64 seconds = wholeSeconds(d);
    if (seconds < 60)
        return QString::number(seconds) + u" s"_qs;
    if (seconds >= 3600)
        return duration(d);
    return QString::number(seconds / 60) + u" min"_qs;
}

QString duration(Duration d)
{
    const qint64 seconds = wholeSeconds(d);
    if (seconds < 60)
        return QString::number(seconds) + u" s"_qs;
    if (seconds < 3600)
        return QString::number(seconds / 60) + u" min "_qs + twoDigits(seconds % 60) + u" s"_qs;
    // Leftover seconds are dropped: 3725 s gives "1 h 02 min".
    return QString::number(seconds / 3600) + u" h "_qs + twoDigits(seconds / 60 % 60) + u" min"_qs;
}

QString clock(Duration d)
{
    const qint64 seconds = wholeSeconds(d);
    // Minutes wrap at 60 because the hours are put in front separately: 3725 s gives "02:05", then
    // "1:02:05".
    const QString minutesAndSeconds = twoDigits(seconds / 60 % 60) + u':' + twoDigits(seconds % 60);
    if (seconds < 3600)
        return minutesAndSeconds;
    return QString::number(seconds / 3600) + u':' + minutesAndSeconds;
}

QString relativeDate(const QDateTime& time, const Clock& wallClock)
{
    const QDateTime now = wallClock.now();
    // Elapsed time on the absolute time line: days are 24-hour periods, not calendar days.
    const qint64 minutes = time.msecsTo(now) / 60'000;
    // A time in the future gives a negative or zero count and ends here too.
    if (minutes < 1)
        return u"à l’instant"_qs;
    if (minutes < 60)
        return u"il y a "_qs + QString::number(minutes) + u" min"_qs;
    const qint64 hours = minutes / 60;
    if (hours < 24)
        return u"il y a "_qs + QString::number(hours) + u" h"_qs;
    const qint64 days = hours / 24;
    // Covers 24 up to 48 elapsed hours, whatever the calendar says.
    if (days == 1)
        return u"hier"_qs;
    if (days < 7)
        return u"il y a "_qs + QString::number(days) + u" jours"_qs;
    static const std::array<QString, 12> months = {
        u"janvier"_qs, u"février"_qs, u"mars"_qs,      u"avril"_qs,   u"mai"_qs,      u"juin"_qs,
        u"juillet"_qs, u"août"_qs,    u"septembre"_qs, u"octobre"_qs, u"novembre"_qs, u"décembre"_qs,
    };
    const QDate date = time.toLocalTime().date();
    QString text = QString::number(date.day()) + u' ' + months[std::size_t(date.month() - 1)];
    // Both years are taken in local time, so the year appears only when it differs from the
    // reader's current one.
    if (date.year() != now.toLocalTime().date().year())
        text += u' ' + QString::number(date.year());
    return text;
}

} // namespace lirafon::Formatters
