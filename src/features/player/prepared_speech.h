#pragma once

#include "domain/entities/speech_chunk.h"

#include <QFuture>
#include <QList>
#include <QString>

namespace lirafon {

// A document's text made ready for the player: its speech chunks and its sentence starts.
struct PreparedSpeech
{
    QList<SpeechChunk> chunks;
    QList<qint64> sentenceStarts;

    // Both computed together, on a background worker from 100,000 characters on.
    static QFuture<PreparedSpeech> of(const QString& text);
};

} // namespace lirafon
