#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

// Desktop keys for buttons: Enter and Return press the focused button as Space does (pressed on
// the key's press, clicked on its release). Placed anywhere in a window, it serves the whole
// window, popups included, and is installed once per window; the application window has one:
//     KeyboardActivation {}
// A focused item that is not a button (a text field) gets the keys as before.
class KeyboardActivation : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit KeyboardActivation(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
};

} // namespace lirafon
