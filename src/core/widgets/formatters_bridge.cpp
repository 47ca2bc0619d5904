/*
 * Forwards QML calls to the Formatters functions, turning millisecond counts into Duration on the
 * way in and back on the way out. It keeps no state, so calls may come in any order.
 */
#include "core/widgets/formatters_bridge.h"

#include "core/utils/formatters.h"

#include <chrono>

namespace lirafon {

namespace {

Duration fromMs(qint64 ms)
{
    return std::chrono::milliseconds(ms);
}

} // namespace

QString FormattersBridge::count(qint64 n) const
{
    return Formatters::count(n);
}

QString FormattersBridge::fileSize(qint64 bytes) const
{
    return Formatters::fileSize(bytes);
}

qint64 FormattersBridge::estimatedSpeechMs(qint64 words, double rate) const
{
    // duration_cast cuts toward zero, so any fraction of a millisecond is dropped rather than
    // rounded.
    return std::chrono::duration_cast<std::chrono::milliseconds>(Formatters::estimatedSpeechTime(words, rate)).count();
}

QString FormattersBridge::readingTime(qint64 ms) const
{
    return Formatters::readingTime(fromMs(ms));
}

QString FormattersBridge::duration(qint64 ms) const
{
    return Formatters::duration(fromMs(ms));
}

QString FormattersBridge::clock(qint64 ms) const
{
    return Formatters::clock(fromMs(ms));
}

QString FormattersBridge::relativeDate(const QDateTime& time) const
{
    return Formatters::relativeDate(time);
}

} // namespace lirafon
