#pragma once

#include "core/utils/intent.h"
#include "core/widgets/screen_context.h"
#include "domain/entities/document.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>

namespace lirafon {

class AppRouter;
class LibraryActions;
class LibraryController;
class PlayerController;

// What an action takes from the screen that starts it, before its first wait: the screen's snack
// host and strings, and whether it was on the home tab's first screen. The action uses only
// these afterwards, so its snacks and its navigation happen also once that screen is closed.
struct CapturedScreen
{
    ScreenContext screen;
    bool onHome = false;
};

// The handles of a screen kept for an operation that opens a document after waits of its own
// (the device-file actions).
class PendingOpen
{
public:
    PendingOpen(LibraryActions& actions, CapturedScreen captured);

    const AppStrings& strings() const { return m_captured.screen.strings; }
    void showMessage(const QString& text) const { m_captured.screen.showMessage(text); }
    void showError(const QString& text) const { m_captured.screen.showError(text); }
    // Opens the document in the player and pushes the player's page.
    QCoro::Task<> open(Document document);

private:
    QPointer<LibraryActions> m_actions;
    CapturedScreen m_captured;
};

// Bring a document into the player: import a file or pasted text and open it, or open a stored
// one; failures and duplicates are reported by snack.
class LibraryActions : public QObject
{
    Q_OBJECT

public:
    // Loads a document's annotations in the reader.
    using BindReader = std::function<void(const QString& documentId)>;

    LibraryActions(LibraryController& library, PlayerController& player, BindReader bindReader, AppRouter& router,
                   QObject* parent = nullptr);

    // The screen's handles, taken now.
    CapturedScreen capture(const ScreenContext& screen) const;
    PendingOpen pendingOpen(const ScreenContext& screen) { return PendingOpen(*this, capture(screen)); }

    // Picks a file, imports it and opens it. A failure snacks its title, except on the home
    // screen, which shows it itself; a duplicate snacks "library.duplicateFile" and opens.
    QCoro::Task<> importAndOpen(ScreenContext screen);
    // Imports pasted text and opens it in place of the paste screen: true once a document was
    // imported or found, even when opening it then failed.
    QCoro::Task<bool> importPastedTextAndOpen(ScreenContext screen, QString body, QString title);
    QCoro::Task<> openDocument(ScreenContext screen, QString documentId);

    // The same from QML, given the screen item.
    Q_INVOKABLE void importAndOpen(QQuickItem* screen);
    // Ends with `pastedTextImportEnded`.
    Q_INVOKABLE void importPastedTextAndOpen(QQuickItem* screen, const QString& body, const QString& title);
    Q_INVOKABLE void openDocument(QQuickItem* screen, const QString& documentId);

signals:
    // Whether a document was imported or found.
    void pastedTextImportEnded(bool imported);

private:
    friend class PendingOpen;

    // Opens the document in the player, then shows the player in place of the current page or
    // over it. A second opening while one runs is ignored, so a double click opens one page.
    QCoro::Task<> open(CapturedScreen captured, QString documentId, bool replace);
    QCoro::Task<> pasteSteps(ScreenContext screen, QString body, QString title);

    LibraryController& m_library;
    PlayerController& m_player;
    BindReader m_bindReader;
    AppRouter& m_router;
    bool m_opening = false;
};

} // namespace lirafon
