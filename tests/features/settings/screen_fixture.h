#pragma once

#include "app.h"
#include "app_view.h"
#include "core/utils/clock.h"
#include "core/widgets/snack_host.h"
#include "data/services/preferences_service.h"
#include "router/app_router.h"
#include "support/quick_driver.h"
#include "support/quiet_app_view.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace lirafon::test {

// The settings screens over the real root on a temporary profile, in a window of their own.
class SettingsScreenFixture : public ::testing::Test
{
protected:
    void SetUp() override { start(); }

    // Opens the application, as a new start on the same profile does.
    void start(int width = 900, int height = 1000)
    {
        m_driver.reset();
        m_view.reset();
        // A speech engine of its own: the tests hear nothing and hold no worker.
        m_view = createQuietAppView();
        ASSERT_TRUE(m_view && m_view->app());
        m_view->window()->resize(width, height);
        m_view->window()->show();
        app().preferences().markOnboardingCompleted();
        m_driver.emplace(m_view->window());
    }

    LirafonApp& app() { return *m_view->app(); }
    const QuickDriver& ui() const { return *m_driver; }
    QQuickWindow* window() const { return m_view->window(); }

    void open(const QString& location)
    {
        app().router().go(location);
        QuickDriver::settle(500);
    }

    // A QML expression in the item's context, e.g. a palette colour.
    static QVariant evaluate(QQuickItem* item, const QString& expression)
    {
        QQmlExpression evaluated(qmlContext(item), item, expression);
        return evaluated.evaluate();
    }

    // The texts of every shown item of that name, in tree order.
    QStringList texts(const QString& objectName) const
    {
        QStringList found;
        for (QQuickItem* item : ui().findAll(objectName))
            found.append(item->property("text").toString());
        return found;
    }

    // The rows of the open action sheet, in order.
    QList<QQuickItem*> sheetRows() const
    {
        QList<QQuickItem*> rows;
        collectRows(window()->contentItem(), rows);
        return rows;
    }

    SnackHost* snacks() const { return window()->findChild<SnackHost*>(); }
    QString snackText() const { return snacks() && snacks()->shown() ? snacks()->message() : QString(); }

private:
    static void collectRows(QQuickItem* item, QList<QQuickItem*>& rows)
    {
        if (!item->isVisible())
            return;
        if (item->property("entry").isValid() && item->property("label").isValid())
            rows.append(item);
        for (QQuickItem* child : item->childItems())
            collectRows(child, rows);
    }

    std::unique_ptr<AppView> m_view;
    std::optional<QuickDriver> m_driver;
};

} // namespace lirafon::test
