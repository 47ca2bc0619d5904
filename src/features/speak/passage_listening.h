#pragma once

#include "core/utils/intent.h"
#include "features/player/player_controller.h"
#include "features/speak/speak_controller.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// The recording panel's "listen first": the player reads the chosen passage aloud before the
// user repeats it, or stops reading.
class PassageListening : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lirafon::SpeakController* speak READ speak WRITE setSpeak NOTIFY speakChanged)
    Q_PROPERTY(QObject* player READ playerObject WRITE setPlayerObject NOTIFY playerChanged)
    // The player is reading.
    Q_PROPERTY(bool listening READ listening NOTIFY listeningChanged)

public:
    explicit PassageListening(QObject* parent = nullptr);

    SpeakController* speak() const { return m_speak; }
    void setSpeak(SpeakController* speak);
    PlayerController* player() const { return m_player; }
    void setPlayer(PlayerController* player);
    // QML hands over the Player singleton, which it knows only as an object.
    QObject* playerObject() const { return m_player; }
    void setPlayerObject(QObject* player) { setPlayer(qobject_cast<PlayerController*>(player)); }
    bool listening() const { return m_listening; }

    // While the player reads, pauses it. Otherwise, when the passage comes from the document the
    // player holds, reads from the passage's start; an own text or another document's passage
    // does nothing.
    Q_INVOKABLE void toggle();

signals:
    void speakChanged();
    void playerChanged();
    void listeningChanged();

private:
    QCoro::Task<> listenSteps(Intent intent, qint64 start);
    void updateListening();

    QPointer<SpeakController> m_speak;
    QPointer<PlayerController> m_player;
    QMetaObject::Connection m_playerChanges;
    bool m_listening = false;
};

} // namespace lirafon
