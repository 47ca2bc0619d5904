/*
 * Checks the French texts shown for counts, sizes, durations and dates, mostly at the values where
 * the wording or unit changes. The plain formatters are called with tables of inputs and expected
 * texts. Relative dates also depend on the current time and the local zone, so their fixture sets
 * a virtual clock for each call and switches the process to Paris time, restoring the zone
 * afterwards.
 */
#include "core/utils/formatters.h"
#include "support/virtual_clock.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <limits>
#include <time.h>

using namespace lirafon;
using namespace std::chrono_literals;

namespace {

// The narrow no-break space, expected between groups of three digits.
const QChar narrow(0x202F);

} // namespace

TEST(Formatters, CountGroupsDigitsByThree)
{
    struct Case
    {
        qint64 n;
        QString text;
    };
    for (const Case& c :
         {Case{0, u"0"_qs}, Case{1, u"1"_qs}, Case{999, u"999"_qs}, Case{1000, u"1"_qs + narrow + u"000"_qs},
          Case{1234567, u"1"_qs + narrow + u"234"_qs + narrow + u"567"_qs},
          Case{123456, u"123"_qs + narrow + u"456"_qs},
          Case{std::numeric_limits<qint64>::max(), u"9 223 372 036 854 775 807"_qs.replace(u' ', narrow)}}) {
        EXPECT_EQ(Formatters::count(c.n), c.text) << c.n;
    }
}

TEST(Formatters, FileSizeInBinaryUnits)
{
    constexpr qint64 kibi = 1024;
    struct Case
    {
        qint64 bytes;
        QString text;
    };
    // One decimal is shown below 100 of a unit and none from 100 up, judged on the unrounded
    // value: 102349 / 1024 is about 99.9502, so it keeps its decimal and reads "100,0". Go is the
    // largest unit, so bigger sizes just grow in number. Negative sizes read as zero.
    for (const Case& c : {
             Case{-1, u"0 o"_qs},
             Case{0, u"0 o"_qs},
             Case{1, u"1 o"_qs},
             Case{512, u"512 o"_qs},
             Case{1023, u"1023 o"_qs},
             Case{1024, u"1,0 Ko"_qs},
             Case{1536, u"1,5 Ko"_qs},
             Case{1280, u"1,3 Ko"_qs},     // 1.25: the half goes up
             Case{102297, u"99,9 Ko"_qs},  // 99.9 Ko
             Case{102349, u"100,0 Ko"_qs}, // just above 99.95 Ko: one decimal, chosen before rounding
             Case{100 * kibi, u"100 Ko"_qs},
             Case{150 * kibi, u"150 Ko"_qs},
             Case{102912, u"101 Ko"_qs},           // 100.5 Ko
             Case{kibi * kibi - 1, u"1024 Ko"_qs}, // below the next unit, rounded up in its own
             Case{kibi * kibi, u"1,0 Mo"_qs},
             Case{kibi * kibi * kibi * 5 / 2, u"2,5 Go"_qs},
             Case{kibi * kibi * kibi * kibi, u"1024 Go"_qs},
             Case{std::numeric_limits<qint64>::max(), u"8589934592 Go"_qs},
         }) {
        EXPECT_EQ(Formatters::fileSize(c.bytes), c.text) << c.bytes;
    }
}

TEST(Formatters, EstimatedSpeechTime)
{
    // The rate is 150 a minute at speed 1.0: 300 / 150 is two minutes.
    EXPECT_EQ(Formatters::estimatedSpeechTime(300, 1.0), 120s);
    EXPECT_EQ(Formatters::estimatedSpeechTime(300, 2.0), 60s);
    // 1 / (150 * 0.8) of a minute is exactly half a second.
    EXPECT_EQ(Formatters::estimatedSpeechTime(1, 0.8), 1s); // 0.5 s rounds away from zero
    EXPECT_EQ(Formatters::estimatedSpeechTime(1, 1.0), 0s); // 0.4 s
    EXPECT_EQ(Formatters::estimatedSpeechTime(0, 1.0), 0s);
    // Counts and speeds that make no sense give zero, with no division by zero or negative time.
    EXPECT_EQ(Formatters::estimatedSpeechTime(-3, 1.0), 0s);
    EXPECT_EQ(Formatters::estimatedSpeechTime(300, 0.0), 0s);
    EXPECT_EQ(Formatters::estimatedSpeechTime(300, -1.0), 0s);
    // NaN compares false with any number, so a plain test for a speed of zero or less would let it
    // through.
    EXPECT_EQ(Formatters::estimatedSpeechTime(300, std::numeric_limits<double>::quiet_NaN()), 0s);
}

TEST(Formatters, Durations)
{
    struct Case
    {
        Duration d;
        QString readingTime;
        QString duration;
        QString clock;
    };
    // Parts of a second are dropped, not rounded: 59.999 s is still 59 s. From one hour on the
    // duration drops its seconds, so 3725 s reads "1 h 02 min", while the clock keeps them as
    // 1:02:05. Hours are not padded and do not roll over into days.
    for (const Case& c : {
             Case{0s, u"0 s"_qs, u"0 s"_qs, u"00:00"_qs},
             Case{999ms, u"0 s"_qs, u"0 s"_qs, u"00:00"_qs},
             Case{59s, u"59 s"_qs, u"59 s"_qs, u"00:59"_qs},
             Case{59'999ms, u"59 s"_qs, u"59 s"_qs, u"00:59"_qs},
             Case{60s, u"1 min"_qs, u"1 min 00 s"_qs, u"01:00"_qs},
             Case{65s, u"1 min"_qs, u"1 min 05 s"_qs, u"01:05"_qs},
             Case{75s, u"1 min"_qs, u"1 min 15 s"_qs, u"01:15"_qs},
             Case{3599s, u"59 min"_qs, u"59 min 59 s"_qs, u"59:59"_qs},
             Case{3600s, u"1 h 00 min"_qs, u"1 h 00 min"_qs, u"1:00:00"_qs},
             Case{3725s, u"1 h 02 min"_qs, u"1 h 02 min"_qs, u"1:02:05"_qs},
             Case{100h + 59s, u"100 h 00 min"_qs, u"100 h 00 min"_qs, u"100:00:59"_qs},
         }) {
        EXPECT_EQ(Formatters::readingTime(c.d), c.readingTime) << c.d.count();
        EXPECT_EQ(Formatters::duration(c.d), c.duration) << c.d.count();
        EXPECT_EQ(Formatters::clock(c.d), c.clock) << c.d.count();
    }
}

// Relative dates are read in local time; these run in Paris time, across midnight and both
// daylight-saving changes.
class RelativeDate : public testing::Test
{
protected:
    void SetUp() override
    {
        m_oldZone = qgetenv("TZ");
        // Tells an unset variable from one set to an empty text, which the saved bytes alone make
        // easy to confuse.
        m_hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "Europe/Paris");
        // Makes the C library read TZ again; changing the variable alone need not affect a zone
        // already loaded.
        tzset();
    }
    void TearDown() override
    {
        // The variable belongs to the whole process, so a leftover value would change the local
        // time of later tests.
        if (m_hadZone)
            qputenv("TZ", m_oldZone);
        else
            qunsetenv("TZ");
        tzset();
    }

    static QDateTime paris(int year, int month, int day, int hour, int minute = 0, int second = 0)
    {
        // Carries its zone explicitly, so the instant is the same whatever TZ says.
        return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone("Europe/Paris"));
    }

    QString relative(const QDateTime& time, const QDateTime& now)
    {
        // The clock is set before formatting, since the age is measured against it.
        m_clock.setNow(now);
        return Formatters::relativeDate(time, m_clock);
    }

    test::VirtualClock m_clock;

private:
    QByteArray m_oldZone;
    bool m_hadZone = false;
};

TEST_F(RelativeDate, StepsFromMinutesToDates)
{
    // At two in the morning, 30 hours ago is 20:00 on the 17th, so counting calendar days would
    // give a different answer from counting 24-hour periods.
    const QDateTime now = paris(2026, 3, 19, 2, 0);
    struct Case
    {
        qint64 secondsAgo;
        QString text;
    };
    // From seven full days on a date replaces the count, and the year is added when it differs
    // from the current one.
    for (const Case& c : {
             Case{-3600, u"à l’instant"_qs}, // the future
             Case{0, u"à l’instant"_qs},
             Case{59, u"à l’instant"_qs},
             Case{60, u"il y a 1 min"_qs},
             Case{3599, u"il y a 59 min"_qs},
             Case{3600, u"il y a 1 h"_qs},
             Case{23 * 3600 + 59 * 60, u"il y a 23 h"_qs},
             Case{24 * 3600, u"hier"_qs},
             Case{30 * 3600, u"hier"_qs}, // two calendar days ago, one 24-hour period
             Case{48 * 3600 - 1, u"hier"_qs},
             Case{48 * 3600, u"il y a 2 jours"_qs},
             Case{7 * 86400 - 1, u"il y a 6 jours"_qs},
             Case{7 * 86400, u"12 mars"_qs},
             Case{8 * 86400, u"11 mars"_qs},
             Case{18 * 86400, u"1 mars"_qs},
             Case{80 * 86400, u"29 décembre 2025"_qs},
         }) {
        // Subtracting a negative age puts the time in the future.
        EXPECT_EQ(relative(now.addSecs(-c.secondsAgo), now), c.text) << c.secondsAgo;
    }
}

TEST_F(RelativeDate, CountsElapsedTimeAcrossMidnightAndDaylightSaving)
{
    EXPECT_EQ(relative(paris(2026, 3, 19, 23, 50), paris(2026, 3, 20, 0, 10)), u"il y a 20 min"_qs);
    // Seven days and 20 minutes have passed, just enough for a date, and the year has changed in
    // between.
    EXPECT_EQ(relative(paris(2025, 12, 31, 23, 50), paris(2026, 1, 8, 0, 10)), u"31 décembre 2025"_qs);

    // Spring: the night of 29 March 2026 is an hour short.
    EXPECT_EQ(relative(paris(2026, 3, 28, 12, 0), paris(2026, 3, 29, 12, 0)), u"il y a 23 h"_qs);
    // 25 hours on the wall clock, but 24 elapsed.
    EXPECT_EQ(relative(paris(2026, 3, 28, 11, 0), paris(2026, 3, 29, 12, 0)), u"hier"_qs);
    // The clock jumps from two to three, so 1 h 40 on the wall is 40 minutes elapsed.
    EXPECT_EQ(relative(paris(2026, 3, 29, 1, 30), paris(2026, 3, 29, 3, 10)), u"il y a 40 min"_qs);
    // Autumn: the night of 25 October 2026 is an hour long.
    EXPECT_EQ(relative(paris(2026, 10, 24, 14, 0), paris(2026, 10, 25, 12, 0)), u"il y a 23 h"_qs);
    // Here the same wall time a day earlier is 25 hours ago.
    EXPECT_EQ(relative(paris(2026, 10, 24, 12, 0), paris(2026, 10, 25, 12, 0)), u"hier"_qs);
    // 6 days 23.5 hours on the wall clock are 7 days and half an hour of elapsed time.
    EXPECT_EQ(relative(paris(2026, 10, 18, 12, 0), paris(2026, 10, 25, 11, 30)), u"18 octobre"_qs);
}

TEST_F(RelativeDate, ShowsTheLocalDay)
{
    // 23:30 UTC on New Year's Eve is already the 1st of January in Paris.
    const QDateTime utc(QDate(2025, 12, 31), QTime(23, 30), Qt::UTC);
    // The year is judged in local time too: read in UTC the date would fall in 2025 and carry its
    // year.
    EXPECT_EQ(relative(utc, paris(2026, 1, 20, 12, 0)), u"1 janvier"_qs);
    EXPECT_EQ(relative(paris(2026, 8, 15, 9, 0), paris(2026, 9, 1, 9, 0)), u"15 août"_qs);
    EXPECT_EQ(relative(paris(2025, 2, 5, 9, 0), paris(2026, 2, 5, 9, 0)), u"5 février 2025"_qs);
}
