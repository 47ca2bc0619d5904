#pragma once

#include "router/app_routes.h"
#include "router/route_table.h"

#include <QObject>
#include <QVariant>
#include <functional>

namespace lirafon {

// The router: the route table, the onboarding redirect, go/push/pop, the root stack and the
// four tab stacks. The QML shell mirrors its page lists with StackViews, matching pages by key.
class AppRouter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(int currentBranch READ currentBranch NOTIFY currentBranchChanged)
    Q_PROPERTY(QVariantList rootPages READ rootPages NOTIFY rootPagesChanged)
    // The four tabs' page lists in branch order; a tab not shown yet has none (null).
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged)

public:
    // Most redirects followed in a row before the error page shows.
    static constexpr int redirectLimit = 5;

    // `onboardingCompleted` is read on every navigation; `initialLocation` is what the
    // platform asked for ("" and "/" start at "/home").
    explicit AppRouter(std::function<bool()> onboardingCompleted, const QString& initialLocation = {},
                       QObject* parent = nullptr);

    QString location() const;
    int currentBranch() const { return m_currentBranch; }
    QVariantList rootPages() const;
    QVariantList tabs() const;
    QVariantList branchPages(int branch) const;
    bool isBranchBuilt(int branch) const { return m_branchBuilt.value(branch); }

    // Switches to the location: a tab route shows the shell on that tab, another route
    // replaces the whole root stack.
    Q_INVOKABLE void go(const QString& location, const QVariant& extra = {});
    // Stacks the location over the current page (on its tab when it is a tab route).
    Q_INVOKABLE void push(const QString& location, const QVariant& extra = {});
    // Puts the location in place of the current page, as a pop and a push in one step; the base
    // page of a stack (the shell, a tab's root screen) stays under it.
    Q_INVOKABLE void replace(const QString& location, const QVariant& extra = {});
    // Pops the top page; false when there is nothing to pop.
    Q_INVOKABLE bool pop();
    Q_INVOKABLE bool canPop() const;
    // Shows a tab; selecting the current tab again returns it to its root screen.
    Q_INVOKABLE void selectTab(int branch);
    // The editors' paths for a document, as the views push them.
    Q_INVOKABLE static QString textEditorPath(const QString& documentId) { return AppRoutes::textEditor(documentId); }
    Q_INVOKABLE static QString chapterEditorPath(const QString& documentId)
    {
        return AppRoutes::chapterEditor(documentId);
    }

signals:
    void locationChanged();
    void currentBranchChanged();
    void rootPagesChanged();
    void tabsChanged();

private:
    struct Page
    {
        int key = 0;
        // The QML file inside the module.
        QString view;
        QString path;
        QHash<QString, QString> parameters;
        QVariant extra;
        PageTransition transition = PageTransition::standard;
    };

    // The matched location after the redirects; an error page when nothing matches.
    Page resolve(const QString& location, const QVariant& extra);
    QList<Page> pagesFor(const Page& page);
    // Adds the page over the current one, dropping the current one first when asked.
    void stack(const QString& location, const QVariant& extra, bool dropCurrent);
    Page pageOf(const RouteMatch& match, const QVariant& extra);
    Page shellPage();
    void showBranch(int branch);
    void ensureBranch(int branch);
    void setRoot(QList<Page> pages);
    void setBranch(int branch, QList<Page> pages);
    bool shellOnTop() const;
    static QVariantMap toVariant(const Page& page);
    void notifyLocation(const QString& before);

    std::function<bool()> m_onboardingCompleted;
    QList<Page> m_root;
    QList<QList<Page>> m_branches;
    QList<bool> m_branchBuilt;
    int m_currentBranch = 0;
    int m_nextKey = 1;
};

} // namespace lirafon
