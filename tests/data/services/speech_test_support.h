/*
 * Lets tests stand in for a speech engine and watch the events of a stream. The fake synthesizer
 * records each request as a line of text, answers from lists the test fills, and holds speak open
 * until a signal ends it, so the test decides when speech finishes. The log collects events in
 * order, and describe turns them into readable text. Answers and the failing set have to be filled
 * before the call they should affect.
 */
#pragma once

#include "data/services/speech_synthesizer.h"
#include "data/services/tts_event.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QSet>
#include <string>

namespace lirafon::test {

// Everything one listener of a stream heard, in order.
class EventLog
{
public:
    explicit EventLog(TtsEventStream& stream)
    {
        QObject::connect(&stream, &TtsEventStream::event, &m_context, [this](const TtsEvent& e) { events.append(e); });
    }

    QList<TtsProgress> progress() const
    {
        QList<TtsProgress> out;
        for (const TtsEvent& e : events) {
            if (const auto* p = std::get_if<TtsProgress>(&e))
                out.append(*p);
        }
        return out;
    }

    QList<TtsEvent> events;

private:
    // Receiver of the connection, which ends with it. Being declared last, it is destroyed before
    // events, so the lambda cannot append to a list that is gone.
    QObject m_context;
};

inline std::string describe(const TtsEvent& event)
{
    return std::visit(
        [](const auto& e) -> std::string {
            using E = std::decay_t<decltype(e)>;
            // The last branch takes whatever is left as progress, so a new event type without
            // start and end stops compiling here. Progress from 0 to 7 reads "progress(0,7)".
            if constexpr (std::is_same_v<E, TtsStarted>)
                return "started";
            else if constexpr (std::is_same_v<E, TtsCompleted>)
                return "completed";
            else if constexpr (std::is_same_v<E, TtsCancelled>)
                return "cancelled";
            else if constexpr (std::is_same_v<E, TtsFailed>)
                return "failed(" + e.message.toStdString() + ")";
            else
                return "progress(" + std::to_string(e.start) + "," + std::to_string(e.end) + ")";
        },
        event);
}

inline std::string describe(const QList<TtsEvent>& events)
{
    std::string out;
    for (const TtsEvent& e : events)
        out += describe(e) + " ";
    return out;
}

// Handles what is queued and returns without waiting for later events.
inline void processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A synthesizer whose answers the test sets and whose callbacks the test raises. Every request
// is logged; a request named in `failing` throws. A speak request returns when the test calls
// returnSpeak or when the engine is stopped.
class FakeSynthesizer final : public SpeechSynthesizer
{
    Q_OBJECT

public:
    QCoro::Task<> awaitSpeakCompletion(bool wait) override { co_await request(u"await "_qs + QString::number(wait)); }
    QCoro::Task<QStringList> languages() override
    {
        co_await request(u"languages"_qs);
        // A copy: GCC 12 moves from a member named in co_return.
        QStringList answer = languageAnswer;
        co_return answer;
    }
    QCoro::Task<QList<VoiceOption>> voices() override
    {
        co_await request(u"voices"_qs);
        QList<VoiceOption> answer = voiceAnswer;
        co_return answer;
    }
    QCoro::Task<> setRate(double rate) override { co_await request(u"rate "_qs + QString::number(rate)); }
    QCoro::Task<> setPitch(double pitch) override { co_await request(u"pitch "_qs + QString::number(pitch)); }
    QCoro::Task<> setVolume(double volume) override { co_await request(u"volume "_qs + QString::number(volume)); }
    QCoro::Task<> setLanguage(QString tag) override { co_await request(u"language "_qs + tag); }
    QCoro::Task<> setVoice(VoiceOption voice) override
    {
        co_await request(u"voice "_qs + voice.name + u'/' + voice.locale);
    }
    QCoro::Task<> speak(QString text) override
    {
        co_await request(u"speak "_qs + text);
        // The request is logged before this wait, and a refused one throws before reaching it. The
        // signal is not remembered: returnSpeak called with no speak waiting has no effect on a
        // later one.
        co_await qCoro(this, &FakeSynthesizer::speakReturned);
    }
    QCoro::Task<> stop() override
    {
        co_await request(u"stop"_qs);
        // Not reached when "stop" is in failing, so a pending speak then stays open.
        returnSpeak();
    }

    // The pending speak request returns.
    void returnSpeak() { emit speakReturned(); }

    QStringList requests;
    QSet<QString> failing;
    QStringList languageAnswer;
    QList<VoiceOption> voiceAnswer;

signals:
    void speakReturned();

private:
    QCoro::Task<> request(QString name)
    {
        requests.append(name);
        // Only the first word counts: "speak" in failing refuses "speak Bonjour" and any other
        // text. The name was logged already, so refused calls show in requests too.
        if (failing.contains(name.section(u' ', 0, 0)))
            throw SpeechSynthesizerError(u"refused: "_qs + name);
        co_return;
    }
};

} // namespace lirafon::test
