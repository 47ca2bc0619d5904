#pragma once

#include "core/utils/intent.h"
#include "core/widgets/screen_context.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

class AppRouter;
class LibraryActions;
class TextClipboard;

// The paste screen's state: the typed title and body, the body's word count, the clipboard paste
// and the import, which runs once at a time and leaves its importing state when the screen is
// still shown after it.
//
// The screen hands every change of its fields to `title` and `body`, sets `routeKey` to its page's
// key, and inserts what `clipboardAddition` gives at the end of its body field.
class PasteTextState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY bodyChanged)
    Q_PROPERTY(int wordCount READ wordCount NOTIFY bodyChanged)
    // The body holds more than white space.
    Q_PROPERTY(bool canImport READ canImport NOTIFY bodyChanged)
    Q_PROPERTY(bool importing READ importing NOTIFY importingChanged)
    // The router's key of the screen's page: the screen is shown while the root stack holds it.
    Q_PROPERTY(int routeKey READ routeKey WRITE setRouteKey NOTIFY routeKeyChanged)

public:
    PasteTextState(LibraryActions& actions, AppRouter& router, TextClipboard& clipboard, QObject* parent = nullptr);
    // Over the application's actions, router and the system clipboard.
    explicit PasteTextState(QObject* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QString body() const { return m_body; }
    void setBody(const QString& body);
    int wordCount() const { return m_wordCount; }
    bool canImport() const { return m_canImport; }
    bool importing() const { return m_importing; }
    int routeKey() const { return m_routeKey; }
    void setRouteKey(int key);
    bool isShown() const;

    // What a paste adds at the end of the body: the clipboard's text as it is, after two line
    // feeds when the body holds any text. "" when the clipboard holds nothing but white space,
    // with the error snack "library.paste.clipboardEmpty" on the screen.
    Q_INVOKABLE QString clipboardAddition(QQuickItem* screen) const;
    // Imports the body with the title, both as typed, and opens it in place of the screen.
    // Nothing happens while an import runs or when the body is blank.
    Q_INVOKABLE void startImport(QQuickItem* screen);
    void startImport(const ScreenContext& screen);

signals:
    void titleChanged();
    void bodyChanged();
    void importingChanged();
    void routeKeyChanged();

private:
    QCoro::Task<> importSteps(Intent intent, ScreenContext screen, QString body, QString title);
    void setImporting(bool importing);

    LibraryActions& m_actions;
    AppRouter& m_router;
    TextClipboard& m_clipboard;
    QString m_title;
    QString m_body;
    int m_wordCount = 0;
    bool m_canImport = false;
    bool m_importing = false;
    int m_routeKey = 0;
};

} // namespace lirafon
