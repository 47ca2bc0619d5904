/*
 * Delivers events through the event loop, so listeners never run inside add().
 */
#include "data/services/tts_event.h"

#include <QCoro/QCoroSignal>

namespace lirafon {

void TtsEventStream::add(TtsEvent event)
{
    if (m_closed)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, event = std::move(event), generation = m_generation] {
            // Compared at delivery, so an event queued under an earlier generation is dropped.
            if (generation == m_generation)
                emit this->event(event);
        },
        Qt::QueuedConnection);
}

QCoro::Task<> TtsEventStream::close()
{
    if (m_closed)
        co_return;
    // Set before the final signal is queued, so no later event can follow it.
    m_closed = true;
    // Queued behind every delivery still pending.
    QMetaObject::invokeMethod(this, &TtsEventStream::drained, Qt::QueuedConnection);
    co_await qCoro(this, &TtsEventStream::drained);
}

} // namespace lirafon
