/*
 * Lets the player read the chosen passage and mirrors whether it is reading. The player's changed
 * signal keeps the listening flag current, while toggle either pauses or starts an intent that
 * seeks first and then plays.
 */
#include "features/speak/passage_listening.h"

#include "features/player/player_controller.h"
#include "features/speak/speak_controller.h"

namespace lirafon {

PassageListening::PassageListening(QObject* parent) : QObject(parent) {}

void PassageListening::setSpeak(SpeakController* speak)
{
    if (speak == m_speak)
        return;
    m_speak = speak;
    emit speakChanged();
}

void PassageListening::setPlayer(PlayerController* player)
{
    if (player == m_player)
        return;
    // Otherwise the former player would go on triggering updates here.
    disconnect(m_playerChanges);
    m_player = player;
    if (m_player)
        m_playerChanges = connect(m_player, &PlayerController::changed, this, &PassageListening::updateListening);
    // The new player may already be reading, and a null one must turn listening off.
    updateListening();
    emit playerChanged();
}

void PassageListening::updateListening()
{
    const bool listening = m_player && m_player->status() == PlaybackStatus::playing;
    if (listening == m_listening)
        return;
    m_listening = listening;
    emit listeningChanged();
}

void PassageListening::toggle()
{
    if (!m_player)
        return;
    if (m_player->status() == PlaybackStatus::playing) {
        m_player->requestPause();
        return;
    }
    const std::optional<DocumentContent>& loaded = m_player->content();
    // Each test guards the next one, so passage and content are read only when present.
    const bool fromLoadedDocument =
        m_speak && m_speak->passage() && loaded && m_speak->passage()->documentId == loaded->document.id;
    if (!fromLoadedDocument)
        return;
    // Copied now, so that a passage chosen later does not move the start of this reading.
    const qint64 start = m_speak->passage()->start;
    startIntent(this, [this, start](Intent intent) { return listenSteps(intent, start); });
}

QCoro::Task<> PassageListening::listenSteps(Intent intent, qint64 start)
{
    // The player may be destroyed during the seek; the guarded pointer then turns null and play is
    // skipped.
    QPointer<PlayerController> player = m_player;
    QCoro::Task<> seeking = player->seekTo(start);
    co_await intent.wait(std::move(seeking));
    if (!player)
        co_return;
    QCoro::Task<> playing = player->play();
    co_await intent.wait(std::move(playing));
}

} // namespace lirafon
