/*
 * Checks small helpers that other code builds on: the white-space set, row ids, the virtual clock
 * and the guards around tasks. The clock used to test timers also feeds the id generator, which
 * makes the time part of an id predictable.
 */
#include "core/errors/failure_kind.h"
#include "core/utils/guarded_task.h"
#include "core/utils/row_ids.h"
#include "core/utils/white_space.h"
#include "support/virtual_clock.h"

#include <QCoro/QCoroTask>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace lirafon;

TEST(WhiteSpace, MatchesTheTextSetNotQts)
{
    for (char16_t c : {u'\t', u'\n', u'\v', u'\f', u'\r', u' ', char16_t(0x85), char16_t(0xA0), char16_t(0x1680),
                       char16_t(0x2000), char16_t(0x200A), char16_t(0x2028), char16_t(0x2029), char16_t(0x202F),
                       char16_t(0x205F), char16_t(0x3000), char16_t(0xFEFF)})
        EXPECT_TRUE(WhiteSpace::isSpace(c)) << int(c);
    for (char16_t c : {u'a', char16_t(0x1C), char16_t(0x200B), char16_t(0x180E), u'_'})
        EXPECT_FALSE(WhiteSpace::isSpace(c)) << int(c);

    EXPECT_EQ(WhiteSpace::trimmed(u"\uFEFF  mot \u3000"), u"mot"_qs);
    EXPECT_TRUE(WhiteSpace::isBlank(u"\u00A0\u2028"));
    EXPECT_TRUE(WhiteSpace::isBlank(u""));
    EXPECT_FALSE(WhiteSpace::isBlank(u" x "));
}

TEST(WhiteSpace, RegexClassIsTheEcmaScriptSet)
{
    const QRegularExpression space(QString::fromUtf16(WhiteSpace::regexSpaceClass));
    ASSERT_TRUE(space.isValid());
    EXPECT_TRUE(space.match(u"\uFEFF"_qs).hasMatch());
    EXPECT_TRUE(space.match(u"\u202F"_qs).hasMatch());
    // Here the two sets differ: isSpace accepts U+0085, the regular expression class does not.
    EXPECT_FALSE(space.match(u"\u0085"_qs).hasMatch());
    const QRegularExpression other(QString::fromUtf16(WhiteSpace::regexNonSpaceClass));
    EXPECT_FALSE(other.match(u" \u00A0\t"_qs).hasMatch());
    EXPECT_TRUE(other.match(u" é "_qs).hasMatch());
}

TEST(RowIds, HaveTheTimeRandomFormAndAreChecked)
{
    test::VirtualClock vclock(QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC));
    RowIdGenerator ids(vclock);
    const QString id = ids.next();
    ASSERT_TRUE(RowIdGenerator::isValid(id)) << id.toStdString();
    // The first part is the time in microseconds, written in base 36.
    EXPECT_EQ(id.section(u'-', 0, 0), QString::number(qint64(1'700'000'000'000'000), 36));
    bool ok = false;
    // The second part fits in 32 bits. A failed conversion returns 0 and would pass this check, so
    // `ok` is tested as well.
    EXPECT_LE(id.section(u'-', 1).toULongLong(&ok, 36), 0xFFFFFFFFull);
    EXPECT_TRUE(ok);
    // The clock has not moved, so the time alone cannot make the ids differ.
    EXPECT_NE(ids.next(), id);
    // Refuses empty parts, a missing or second dash, capitals and path characters.
    for (const char16_t* bad : {u"", u"-", u"abc", u"abc-", u"-abc", u"../x-1", u"ab/c-1", u"AB-1", u"a-b-c"})
        EXPECT_FALSE(RowIdGenerator::isValid(bad)) << QString::fromUtf16(bad).toStdString();
}

TEST(VirtualClock, FiresTimersInDeadlineOrderAndSleepsResume)
{
    test::VirtualClock vclock;
    std::vector<int> fired;
    auto late = vclock.createTimer();
    late->setSingleShot(true);
    QObject::connect(late.get(), &ClockTimer::timeout, [&] { fired.push_back(2); });
    auto ticker = vclock.createTimer();
    QObject::connect(ticker.get(), &ClockTimer::timeout, [&] { fired.push_back(1); });
    // Started first but due second. Over 2500 ms the ticker fires at 1000 and 2000, with this
    // timer between them at 1500.
    late->start(1500);
    ticker->start(1000);
    vclock.advance(2500);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(vclock.monotonicMs(), 2500);

    bool resumed = false;
    // Kept in a variable because the coroutine reaches its captures through the lambda object,
    // which must still exist when it resumes.
    auto sleeper = [&]() -> QCoro::Task<> {
        co_await vclock.sleepFor(300);
        resumed = true;
    };
    auto task = sleeper();
    vclock.advance(299);
    EXPECT_FALSE(resumed);
    // Reaches 300 ms exactly; the sleeper resumes within this call, without an event loop.
    vclock.advance(1);
    EXPECT_TRUE(resumed);
}

TEST(GuardedTask, SwallowsWhatEscapesAStep)
{
    bool ran = false;
    // The co_return after the throw is never reached, but it makes the lambda a coroutine.
    auto task = runGuarded([&]() -> QCoro::Task<> {
        ran = true;
        throw std::runtime_error("boom");
        co_return;
    });
    QCoro::waitFor(task);
    EXPECT_TRUE(ran);
    // An int is no std::exception, so a guard catching only those would let it escape.
    callGuarded([] { throw 42; });
}
