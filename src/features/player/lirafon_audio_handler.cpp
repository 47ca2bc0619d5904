/*
 * Publishes the player's state as a media item and a playback state. `attach` connects the
 * player's two signals to `publish`, which reads everything afresh from the player each time.
 * `detach` ends that and forgets the player, after which `publish` does nothing.
 * `startAudioService` makes a handler and starts it on the given bus.
 */
#include "features/player/lirafon_audio_handler.h"

#include "data/models/document_format.h"
#include "features/player/player_controller.h"

#include <cmath>

namespace lirafon {

namespace {

MediaProcessing processingOf(const PlayerController& player)
{
    switch (player.status()) {
    case PlaybackStatus::preparing:
        return MediaProcessing::loading;
    case PlaybackStatus::completed:
        return MediaProcessing::completed;
    case PlaybackStatus::failed:
        return MediaProcessing::error;
    case PlaybackStatus::idle:
        // Idle has two meanings: without content nothing is loaded, while with content the player
        // is ready to start.
        if (!player.content())
            return MediaProcessing::idle;
        break;
    case PlaybackStatus::playing:
    case PlaybackStatus::paused:
        break;
    }
    return MediaProcessing::ready;
}

} // namespace

void LirafonAudioHandler::attach(PlayerController& player)
{
    // Drops the earlier connections first, so attaching again does not publish twice per change.
    detach();
    m_player = &player;
    m_listening = {connect(&player, &PlayerController::changed, this, &LirafonAudioHandler::publish),
                   connect(&player, &PlayerController::positionChanged, this, &LirafonAudioHandler::publish)};
    // The signals tell only of later changes, so the present state is sent at once.
    publish();
}

void LirafonAudioHandler::detach()
{
    for (const QMetaObject::Connection& connection : std::exchange(m_listening, {}))
        disconnect(connection);
    m_player = nullptr;
}

Duration LirafonAudioHandler::estimatedPosition(const PlayerController& player)
{
    const Duration total = player.estimatedTotal();
    if (total == Duration::zero())
        return Duration::zero();
    // The position is the progress's share of the estimated length: 200000 ms at a progress of
    // 0.25 gives 50000 ms.
    const auto wholeMs = std::chrono::duration_cast<std::chrono::milliseconds>(total).count();
    // std::llround rounds halves away from zero.
    return std::chrono::milliseconds(std::llround(double(wholeMs) * player.progress()));
}

void LirafonAudioHandler::publish()
{
    if (!m_player)
        return;
    const PlayerController& player = *m_player;
    // Without content no item is published, but the state below still is.
    if (const std::optional<DocumentContent>& content = player.content()) {
        const Document& document = content->document;
        const std::optional<Chapter> chapter = player.currentChapter();
        const bool hasAuthor = document.author && !document.author->isEmpty();
        // The chapter's title leads when there is a current chapter, else the document's. A
        // missing or empty author is replaced by the application's name.
        publishItem({document.id, chapter ? chapter->title : document.title, document.title,
                     hasAuthor ? *document.author : u"Lirafon"_qs, player.estimatedTotal(), document.wordCount,
                     DocumentFormats::code(document.format)});
    }
    publishState({processingOf(player), player.status() == PlaybackStatus::playing, estimatedPosition(player),
                  player.settings().rate});
}

std::unique_ptr<LirafonAudioHandler> startAudioService(QDBusConnection bus)
{
    auto handler = std::make_unique<LirafonAudioHandler>();
    // On a failed start the handler is destroyed and the caller gets null, which it must check.
    if (!handler->start(std::move(bus)))
        return nullptr;
    return handler;
}

} // namespace lirafon
