#pragma once

#include "core/utils/clock.h"
#include "domain/entities/duration.h"

#include <QDateTime>
#include <QString>

// Short French texts for numbers, sizes, durations and dates, whatever the interface language.
// Numbers are written by this code rather than QLocale, so that no locale data change moves them.
// Whole units are truncations toward zero, as a stopwatch counts them.
namespace lirafon::Formatters {

// Digits grouped by three with narrow no-break spaces: 1 234 567.
QString count(qint64 n);
// A 1024-based size: "512 o", "1,5 Ko", "150 Ko"; Go is the largest unit.
QString fileSize(qint64 bytes);
// Speaking time at 150 words per minute for rate 1.0, in whole seconds; zero for no word or no rate.
Duration estimatedSpeechTime(qint64 words, double rate);
// Coarse: "42 s", "12 min", and from one hour on as duration().
QString readingTime(Duration d);
// Finer: "42 s", "1 min 15 s", "1 h 02 min".
QString duration(Duration d);
// Stopwatch form: "01:05", "1:02:05".
QString clock(Duration d);
// How long ago a local time was: "à l’instant", "il y a 5 min", "hier", "11 mars", ...
QString relativeDate(const QDateTime& time, const Clock& wallClock = Clock::system());

} // namespace lirafon::Formatters
