/*
 * Segments a text into speech chunks and indexes its sentence starts in one background job, so
 * both results describe the same text.
 */
#include "features/player/prepared_speech.h"

#include "core/utils/background_work.h"
#include "core/utils/text_segmenter.h"
#include "features/player/sentence_starts.h"

namespace lirafon {

QFuture<PreparedSpeech> PreparedSpeech::of(const QString& text)
{
    return BackgroundWork::run("segment-document", text.size(), text, [](const QString& in) {
        return PreparedSpeech{TextSegmenter::segment(in), SentenceStarts::index(in)};
    });
}

} // namespace lirafon
