#pragma once

#include "core/utils/intent.h"
#include "core/widgets/screen_context.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQuickItem>

namespace lirafon {

class AppRouter;
class LibraryActions;
class LibraryController;
class ScanController;

// The scan screen's save: the pages become a document, which then opens in the player.
class ScanActions : public QObject
{
    Q_OBJECT

public:
    static constexpr const char16_t* savedText = u"Document enregistré dans votre bibliothèque.";

    ScanActions(ScanController& scan, LibraryController& library, LibraryActions& actions, AppRouter& router,
                QObject* parent = nullptr);

    // Saves the pages under the title as typed. Once stored, the library reads its list again,
    // the scan screen closes when it is still shown, a snack tells (the stored document of the
    // same text says so instead) and the document opens in the player, all through what was
    // taken from the screen before the wait. A failure stays with the scan screen.
    QCoro::Task<> save(ScreenContext screen, QString title);
    Q_INVOKABLE void save(QQuickItem* screen, const QString& title);

private:
    ScanController& m_scan;
    LibraryController& m_library;
    LibraryActions& m_actions;
    AppRouter& m_router;
};

} // namespace lirafon
