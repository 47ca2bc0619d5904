/*
 * Runs espeak-ng on one thread, to which each method queues a job. Jobs run in the order of the
 * calls, so a voice or parameter applies to the texts queued after it. The other calls rely on
 * start() having initialised the library. Most results come back as futures; synthesis instead
 * hands its pieces to a delivery function on the worker thread and closes with a piece marked
 * last.
 */
#include "data/engines/engine_entries.h"
#include "data/services/espeak_worker.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <cstring>
#include <espeak-ng/espeak_ng.h>

namespace lirafon {

namespace {

// Milliseconds of sound per synthesis callback: small enough that playback starts at once.
constexpr int bufferMs = 100;

// Only touched on the worker thread.
bool initialised = false;
// Set only while a synthesis runs; it leads the library's callback to the delivery function of
// that job.
EspeakWorker::Delivery* currentDelivery = nullptr;

EspeakWorker::Error errorOf(espeak_ng_STATUS status)
{
    if (status == ENS_OK)
        return std::nullopt;
    char message[512] = {};
    espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
    return QString::fromUtf8(message);
}

// Not-found is no error: the current voice goes on speaking.
EspeakWorker::Error voiceErrorOf(espeak_ng_STATUS status)
{
    return status == ENS_VOICE_NOT_FOUND ? std::nullopt : errorOf(status);
}

// Called by espeak-ng with each buffer of sound and its events. Returning 0 goes on and 1 stops
// the synthesis, so a delivery that answers false ends the speech early.
int onSynthesized(short* samples, int count, espeak_EVENT* events)
{
    EspeakWorker::Piece piece;
    // Copied, because the buffer belongs to espeak-ng. The count is in samples: 2205 of them make
    // 4410 bytes.
    if (samples && count > 0)
        piece.samples = QByteArray(reinterpret_cast<const char*>(samples), qsizetype(count) * qsizetype(sizeof(short)));
    for (const espeak_EVENT* event = events; event && event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (event->type == espeakEVENT_WORD)
            piece.words.append({event->text_position, event->length, event->audio_position});
    }
    // A call with neither sound nor words is no sign of the end for the receiver; synthesize()
    // reports that itself.
    if (piece.samples.isEmpty() && piece.words.isEmpty())
        return 0;
    return (*currentDelivery)(std::move(piece)) ? 0 : 1;
}

espeak_ng_STATUS parameterStatus(EspeakWorker::Parameter parameter, int value)
{
    // The final 0 of each call sets an absolute value, not a change to the current one. Volume
    // leaves the switch for the return at the end, so every path returns a status.
    switch (parameter) {
    case EspeakWorker::Parameter::rate:
        return espeak_ng_SetParameter(espeakRATE, value, 0);
    case EspeakWorker::Parameter::pitch:
        return espeak_ng_SetParameter(espeakPITCH, value, 0);
    case EspeakWorker::Parameter::volume:
        break;
    }
    return espeak_ng_SetParameter(espeakVOLUME, value, 0);
}

} // namespace

// espeak-ng on a thread of its own.
class EspeakNgWorker final : public EspeakWorker
{
public:
    EspeakNgWorker();

    QFuture<Started> start() override;
    QFuture<QList<Voice>> voices() override;
    QFuture<Error> setParameter(Parameter parameter, int value) override;
    QFuture<Error> setLanguage(QString tag) override;
    QFuture<Error> setVoice(QString name) override;
    void synthesize(QByteArray utf8, Delivery deliver) override;

private:
    // Its destructor waits for the queued jobs to finish.
    QThreadPool m_thread;
};

EspeakNgWorker::EspeakNgWorker()
{
    // One thread that never retires, so every call lands on the same thread.
    m_thread.setMaxThreadCount(1);
    m_thread.setExpiryTimeout(-1);
}

QFuture<EspeakWorker::Started> EspeakNgWorker::start()
{
    return QtConcurrent::run(&m_thread, []() -> Started {
        // Later calls only return the sample rate. After a failure the flag stays false, so the
        // next call tries again.
        if (!initialised) {
            espeak_ng_InitializePath(nullptr);
            espeak_ng_ERROR_CONTEXT context = nullptr;
            const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
            // Cleared before the status is looked at, so that a failed start releases it too.
            espeak_ng_ClearErrorContext(&context);
            if (Error error = errorOf(status))
                return {error};
            // In synchronous mode the synthesis call returns only after its callbacks have run.
            // synthesize() depends on this, as it lends them a pointer to its own delivery.
            if (Error error = errorOf(espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, bufferMs, nullptr)))
                return {error};
            espeak_SetSynthCallback(onSynthesized);
            initialised = true;
        }
        return {std::nullopt, espeak_ng_GetSampleRate()};
    });
}

QFuture<QList<EspeakWorker::Voice>> EspeakNgWorker::voices()
{
    return QtConcurrent::run(&m_thread, [] {
        QList<Voice> voices;
        for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); voice && *voice; ++voice) {
            // The step below is the tag's length plus 2: for priority 5 and "fr" it skips 4 bytes,
            // the priority, two letters and the NUL.
            Voice entry{QString::fromUtf8((*voice)->name), {}};
            // Each language is a priority byte followed by a NUL-terminated tag; an empty tag ends the list.
            for (const char* language = (*voice)->languages; language && *language;
                 language += std::strlen(language + 1) + 2)
                entry.languages.append(QString::fromUtf8(language + 1));
            voices.append(entry);
        }
        return voices;
    });
}

QFuture<EspeakWorker::Error> EspeakNgWorker::setParameter(Parameter parameter, int value)
{
    return QtConcurrent::run(&m_thread, [parameter, value] { return errorOf(parameterStatus(parameter, value)); });
}

QFuture<EspeakWorker::Error> EspeakNgWorker::setLanguage(QString tag)
{
    // The job keeps the UTF-8 bytes itself, since the selector only points to them.
    return QtConcurrent::run(&m_thread, [tag = tag.toUtf8()] {
        // Zeroed, so that only the language guides the choice of voice.
        espeak_VOICE selector{};
        selector.languages = tag.constData();
        return voiceErrorOf(espeak_ng_SetVoiceByProperties(&selector));
    });
}

QFuture<EspeakWorker::Error> EspeakNgWorker::setVoice(QString name)
{
    return QtConcurrent::run(
        &m_thread, [name = name.toUtf8()] { return voiceErrorOf(espeak_ng_SetVoiceByName(name.constData())); });
}

void EspeakNgWorker::synthesize(QByteArray utf8, Delivery deliver)
{
    // The job owns the text and the delivery, which must both last until the synthesis has ended.
    m_thread.start([utf8 = std::move(utf8), deliver = std::move(deliver)]() mutable {
        currentDelivery = &deliver;
        // The size includes the NUL that QByteArray keeps after its data: "abc" counts as 4.
        const espeak_ng_STATUS status =
            espeak_ng_Synthesize(utf8.constData(), std::size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                 espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, nullptr);
        currentDelivery = nullptr;
        Piece last;
        last.last = true;
        // A stop asked for by the delivery is no failure, so the last piece then carries no error.
        if (status != ENS_SPEECH_STOPPED)
            last.error = errorOf(status);
        // Sent after a failure or a stop as well, so the receiver can wait for it in every case.
        deliver(std::move(last));
    });
}

} // namespace lirafon

lirafon::EspeakWorker* lirafon_engine_espeak_worker()
{
    // Created at the first call and shared by all later ones. The caller gets a pointer it must
    // not delete.
    static lirafon::EspeakNgWorker worker;
    return &worker;
}
