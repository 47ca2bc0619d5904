/*
 * Pauses the player and reopens its document at the same offset with new content, unless another
 * document or none is loaded.
 */
#include "features/editor/player_reload.h"

#include "features/player/player_controller.h"

namespace lirafon::PlayerReload {

bool holds(const PlayerController& player, const QString& documentId)
{
    return player.content() && player.content()->document.id == documentId;
}

QCoro::Task<> atReachedPlace(QPointer<PlayerController> player, DocumentContent content)
{
    if (!player || !holds(*player, content.document.id))
        co_return;
    // The pause stores the place reached; the listening done since the editor opened is kept.
    QCoro::Task<> pausing = player->pause();
    co_await std::move(pausing);
    // The pause suspends this coroutine, so the player may be gone or hold another document by
    // now.
    if (!player || !holds(*player, content.document.id))
        co_return;
    const qint64 reached = player->position();
    const std::optional<Chapter> chapter = content.chapterAt(reached);
    // Chapter 0 stands in when chapterAt finds none.
    content.position = ReadingPosition{reached, chapter ? chapter->position : 0, std::nullopt};
    QCoro::Task<> opening = player->open(std::move(content));
    co_await std::move(opening);
}

} // namespace lirafon::PlayerReload
