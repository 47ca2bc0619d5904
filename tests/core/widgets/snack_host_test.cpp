/*
 * Drives a snack host with a virtual clock, so display times pass at once and can be checked to
 * the millisecond. Showing a snack replaces the current one; without an action it ends by time,
 * with one it stays until act is called. The clock is declared before the host in each test and so
 * outlives it.
 */
#include "core/widgets/snack_host.h"
#include "support/virtual_clock.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lirafon;

TEST(SnackHost, ASnackWithoutActionGoesAfterTheDisplayTime)
{
    test::VirtualClock clock;
    SnackHost host(clock);
    host.show(u"Document importé"_qs, SnackTone::success);
    EXPECT_TRUE(host.shown());
    EXPECT_EQ(host.toneName(), u"success"_qs);
    // One millisecond short of the limit the snack must still be there, which pins the exact
    // moment it goes.
    clock.advance(SnackHost::displayMs - 1);
    EXPECT_TRUE(host.shown());
    clock.advance(1);
    EXPECT_FALSE(host.shown());
}

TEST(SnackHost, ASnackWithAnActionStaysUntilActedOn)
{
    test::VirtualClock clock;
    SnackHost host(clock);
    int runs = 0;
    bool shownWhileRunning = true;
    host.show(u"La lecture s’est interrompue"_qs, SnackTone::error, SnackAction{u"Réessayer"_qs, [&] {
                                                                                    ++runs;
                                                                                    shownWhileRunning = host.shown();
                                                                                }});
    clock.advance(60'000);
    EXPECT_TRUE(host.shown());
    EXPECT_EQ(host.actionLabel(), u"Réessayer"_qs);

    host.act();
    EXPECT_EQ(runs, 1);
    // The snack is gone before the action runs, so an action may show the next one.
    EXPECT_FALSE(shownWhileRunning);
    EXPECT_FALSE(host.shown());
    // With no snack left, a second call must not run the old action again.
    host.act();
    EXPECT_EQ(runs, 1);
}

TEST(SnackHost, ANewSnackReplacesTheCurrentOneAtOnce)
{
    test::VirtualClock clock;
    SnackHost host(clock);
    host.show(u"Premier"_qs);
    clock.advance(3000);
    host.show(u"Second"_qs, SnackTone::neutral, SnackAction{u"Annuler"_qs, [] {}});
    EXPECT_EQ(host.message(), u"Second"_qs);
    // The serial counts the snacks shown, so a replacement can be told from the snack before it.
    EXPECT_EQ(host.serial(), 2);
    // The first snack's time does not end the second one.
    clock.advance(2000);
    EXPECT_TRUE(host.shown());

    // Replacing a snack that has an action must drop its label and start a full display time
    // again, or this one would never leave.
    host.show(u"Troisième"_qs);
    EXPECT_EQ(host.actionLabel(), QString());
    clock.advance(SnackHost::displayMs);
    EXPECT_FALSE(host.shown());
}

TEST(SnackHost, AFailingActionEndsQuietly)
{
    test::VirtualClock clock;
    SnackHost host(clock);
    // The exception stops inside act, and the snack is gone all the same.
    host.show(u"Erreur"_qs, SnackTone::error, SnackAction{u"Réessayer"_qs, [] { throw std::runtime_error("boom"); }});
    EXPECT_NO_THROW(host.act());
    EXPECT_FALSE(host.shown());
}
