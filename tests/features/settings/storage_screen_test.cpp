/*
 * Checks the storage page as the user meets it: measuring on opening, emptying the cache, and
 * deleting everything behind a confirmation. The tests prepare the profile's files or lock a
 * folder, click through the real scene, then wait for the snack, the route or the buttons to
 * change. Results arrive from other threads, so they are awaited with the QTRY macros rather than
 * after a fixed delay.
 */
#include "core/utils/formatters.h"
#include "data/local/file_store.h"
#include "screen_fixture.h"
#include "support/file_faults.h"
#include "support/file_helpers.h"
#include "support/held_workers.h"

#include <QStandardPaths>
#include <QTest>
#include <functional>

using namespace lirafon;
using test::QuickDriver;

namespace {

class StorageScreenTest : public test::SettingsScreenFixture
{
protected:
    QString cacheFile() const { return m_cache + u"/device/x-cours.pdf"_qs; }

    void SetUp() override
    {
        // The base goes first, since the application that knows the cache's folder exists only
        // once it has run.
        SettingsScreenFixture::SetUp();
        m_cache = app().fileStore().cacheDirectory();
    }

    // Goes through the dialog either way: with false the cancel button is clicked, which has to
    // leave everything as it was.
    void confirmDeletion(bool confirm)
    {
        ui().click(ui().find(u"deleteAllButton"_qs));
        QuickDriver::settle();
        ASSERT_TRUE(ui().find(u"confirmButton"_qs));
        ui().click(ui().find(confirm ? u"confirmButton"_qs : u"cancelButton"_qs));
        QuickDriver::settle(500);
    }

    // An item of that name that is visible, whatever its opacity during a transition.
    QQuickItem* shownItem(const QString& objectName) const
    {
        QQuickItem* found = nullptr;
        // A std::function, because the lambda calls itself. Parents come before their children, a
        // hidden item excludes all that is below it, and once something is found the remaining
        // calls return at once.
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (found || !item->isVisible())
                return;
            if (item->objectName() == objectName)
                found = item;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(window()->contentItem());
        return found;
    }

    QString m_cache;
};

} // namespace

TEST_F(StorageScreenTest, MeasuresAsItOpensAndAnEmptyCacheCannotBeEmptied)
{
    {
        // The measurements wait on their workers meanwhile; the window draws nothing then, since
        // drawing takes workers too.
        window()->hide();
        // Taken before the route changes, so that the measurement started by the page cannot
        // finish before its loading state has been looked at.
        test::HeldWorkers held;
        app().router().go(u"/settings/storage"_qs);
        QTest::qWait(300);
        EXPECT_TRUE(shownItem(u"storageLoading"_qs));
        EXPECT_FALSE(shownItem(u"storageScroller"_qs));
        EXPECT_FALSE(shownItem(u"storageError"_qs));
        ASSERT_TRUE(shownItem(u"refreshButton"_qs));
        EXPECT_FALSE(shownItem(u"refreshButton"_qs)->isEnabled());
    }
    // Shown again only after the workers are no longer held, as drawing needs them.
    window()->show();
    QTRY_VERIFY(ui().find(u"storageScroller"_qs));
    EXPECT_FALSE(ui().find(u"storageLoading"_qs));
    EXPECT_TRUE(ui().find(u"refreshButton"_qs)->isEnabled());
    EXPECT_EQ(ui().findAll(u"categoryRow"_qs).size(), 5);
    // A fresh profile holds nothing but its database, so the total is that size alone.
    EXPECT_EQ(ui().text(u"storageTotal"_qs), Formatters::fileSize(app().fileStore().databaseSize()));
    EXPECT_FALSE(ui().find(u"clearCacheButton"_qs)->isEnabled());
    EXPECT_TRUE(ui().find(u"deleteAllButton"_qs)->isEnabled());
}

TEST_F(StorageScreenTest, EmptyingTheCacheNamesWhatWasFreed)
{
    // Written before the page opens, since the page measures on opening and the button depends on
    // a cache above 0.
    test::writeFile(cacheFile(), QByteArray(2048, 'c'));
    open(u"/settings/storage"_qs);
    QTRY_VERIFY(ui().find(u"clearCacheButton"_qs) && ui().find(u"clearCacheButton"_qs)->isEnabled());
    ui().click(ui().find(u"clearCacheButton"_qs));
    // 2048 bytes read as 2,0 Ko, a Ko being 1024 bytes here.
    QTRY_COMPARE(snackText(), u"Cache vidé · 2,0 Ko libérés"_qs);
    EXPECT_EQ(snacks()->tone(), SnackTone::success);
    EXPECT_FALSE(QFile::exists(cacheFile()));
    // The button goes off again only when the page has taken over the new size of the cache.
    QTRY_VERIFY(!ui().find(u"clearCacheButton"_qs)->isEnabled());
}

TEST_F(StorageScreenTest, DeletingEverythingAsksFirstThenOpensTheIntroduction)
{
    open(u"/settings/storage"_qs);
    QTRY_VERIFY(ui().find(u"deleteAllButton"_qs));
    // Cancelling comes first, on the same page, and the second call shows that the dialog can be
    // opened again.
    confirmDeletion(false);
    EXPECT_EQ(app().router().location(), u"/settings/storage");
    EXPECT_TRUE(app().preferences().hasCompletedOnboarding());

    confirmDeletion(true);
    QTRY_COMPARE(app().router().location(), u"/onboarding"_qs);
    EXPECT_FALSE(app().preferences().hasCompletedOnboarding());
}

TEST_F(StorageScreenTest, AFailedDeletionSaysSoAndThePageStays)
{
    open(u"/settings/storage"_qs);
    QTRY_VERIFY(ui().find(u"deleteAllButton"_qs));
    // Locked after the start, which itself writes the onboarding mark into the preferences.
    const test::UndeletableFolder locked(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    if (!locked.locked())
        GTEST_SKIP() << "the preferences folder cannot be locked here";
    confirmDeletion(true);
    QTRY_COMPARE(snackText(), u"La suppression n’a pas pu aboutir. Réessayez."_qs);
    EXPECT_EQ(snacks()->tone(), SnackTone::error);
    EXPECT_EQ(app().router().location(), u"/settings/storage");
    EXPECT_TRUE(ui().find(u"storageScreen"_qs));
    // Enabled again, so the user can follow the snack's advice and retry.
    EXPECT_TRUE(ui().find(u"deleteAllButton"_qs)->isEnabled());
}
