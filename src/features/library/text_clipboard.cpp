/*
 * Reads the system clipboard's plain text, giving an empty string when there is no clipboard
 * object.
 */
#include "features/library/text_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lirafon {

QString SystemClipboard::text() const
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

} // namespace lirafon
