#pragma once

#include "app.h"
#include "app_view.h"
#include "core/widgets/snack_host.h"
#include "data/repositories/library_repository.h"
#include "data/services/preferences_service.h"
#include "features/player/player_controller.h"
#include "features/reader/reader_controller.h"
#include "router/app_router.h"
#include "support/fake_screen_saver.h"
#include "support/fake_speech_engine.h"
#include "support/private_bus.h"
#include "support/quick_driver.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace lirafon::test {

// The first item of that name in the visual tree, shown or (with `shownOnly` false) not.
inline QQuickItem* findItem(QQuickItem* root, const QString& objectName, bool shownOnly = true)
{
    if (root->objectName() == objectName && (root->isVisible() || !shownOnly))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, objectName, shownOnly))
            return found;
    }
    return nullptr;
}

// The player screen of the real application over a speech engine the test drives in virtual
// time; documents reach the player through the repository.
class PlayerScreenTest : public testing::Test
{
public:
    void SetUp() override
    {
        AppView::Options options;
        options.clock = &clock;
        options.speechEngine = [this] {
            auto engine = std::make_unique<FakeSpeechEngine>(clock);
            speech = engine.get();
            prepareEngine(*engine);
            return engine;
        };
        view = AppView::create(std::move(options));
        ASSERT_TRUE(view && view->app());
        app = view->app();
        app->preferences().markOnboardingCompleted();
        view->window()->resize(1000, 700);
        view->window()->show();
        app->router().go(u"/home"_qs);
        wait();
    }

    // Sets the engine up before the application first uses it.
    virtual void prepareEngine(FakeSpeechEngine&) {}

    // Lets the player's steps and then the views settle (reveals take 260 ms).
    void wait(int ms = 60)
    {
        clock.advance(0);
        QuickDriver::settle(ms);
    }

    QQuickItem* item(const char* objectName) const
    {
        return findItem(view->window()->contentItem(), QString::fromLatin1(objectName));
    }

    QString textOf(const char* objectName) const
    {
        QQuickItem* found = item(objectName);
        return found ? found->property("text").toString() : u"<none>"_qs;
    }

    QString badge(const char* objectName) const
    {
        QQuickItem* found = item(objectName);
        return found ? found->property("label").toString() : u"<none>"_qs;
    }

    // A text of `count` paragraphs, each long enough to wrap.
    static QString paragraphs(int count)
    {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << u"Paragraphe %1 avec assez de mots pour occuper plusieurs lignes du texte lu à voix haute."_qs.arg(
                i);
        return list.join(u"\n\n"_qs);
    }

    void openStored(const QString& text, const QString& title = u"Essai"_qs)
    {
        const ImportOutcome outcome = runTask(app->libraryRepository().importPastedText(text, title));
        const QString id = std::get<ImportedDocument>(outcome).document.id;
        runTask(app->player().open(runTask(app->libraryRepository().open(id))));
        app->readerController().bind(id);
        showPlayer();
    }

    void showPlayer()
    {
        app->router().push(u"/player"_qs);
        wait(400);
    }

    QObject* surfaceModel() const
    {
        QQuickItem* list = item("readingList");
        return list ? list->property("model").value<QObject*>() : nullptr;
    }

    int activeIndex() const { return surfaceModel()->property("activeIndex").toInt(); }
    qreal contentY() const { return item("readingList")->property("contentY").toReal(); }

    // The word at `offset` of the text is heard (the utterance started where play was pressed).
    void hear(qint64 offset, qint64 length = 5)
    {
        speech->reportRange(offset - utteranceBase, offset - utteranceBase + length);
        wait(400);
    }

    void play()
    {
        utteranceBase = app->player().position();
        app->player().requestPlay();
        wait();
    }

    SnackHost* snacks() const
    {
        QQuickItem* snack = findItem(view->window()->contentItem(), u"snack"_qs, false);
        return snack ? snack->parentItem()->property("host").value<SnackHost*>() : nullptr;
    }

    VirtualClock clock;
    FakeSpeechEngine* speech = nullptr;
    std::unique_ptr<AppView> view;
    LirafonApp* app = nullptr;
    qint64 utteranceBase = 0;
};

} // namespace lirafon::test
