/*
 * Lets the real espeak engine speak into a virtual output and checks which words are reported,
 * when, and with which offsets. The engine works in real time, while playback moves only as the
 * test advances the virtual clock, so sound that is synthesized and sound that is heard can be
 * told apart. Tests therefore alternate between processing events, which brings in the engine's
 * audio, and advancing the clock, which plays it. Most call speakFrench() first, because the
 * service must be initialised before it takes settings or speaks.
 */
#include "core/errors/app_failure.h"
#include "data/services/espeak_synthesizer.h"
#include "data/services/tts_service.h"
#include "speech_test_support.h"
#include "support/run_task.h"
#include "support/virtual_audio_output.h"
#include "support/virtual_clock.h"

#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace lirafon::test;

namespace {

// The real engine playing into virtual time: the test decides how much audio has been heard.
class EspeakSpeechTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // hasDevice() is asked here and not in a constructor, where the override of a derived
        // fixture would not take effect yet. The raw pointer is kept because the output itself
        // moves into the synthesizer.
        auto output = std::make_unique<VirtualAudioOutput>(clock, hasDevice());
        this->output = output.get();
        service = std::make_unique<TtsService>(std::make_unique<EspeakSynthesizer>(std::move(output), clock));
    }

    virtual bool hasDevice() const { return true; }

    void speakFrench()
    {
        runTask(service->initialise());
        runTask(service->applySettings(SpeechSettings{}.copyWith({.languageCode = u"fr-fr"_qs})));
    }

    // Lets the worker's audio arrive and plays it, 10 ms at a time, until the task is done.
    template <typename T>
    T playUntilDone(QCoro::Task<T>& task)
    {
        // An inner coroutine awaits the task and notes its result, while the loop below pumps
        // events and time. Simply waiting would never finish, as nobody would move the clock.
        bool done = false;
        std::optional<T> result;
        // Named, so that the coroutine's captures outlive it.
        auto watch = [&]() -> QCoro::Task<> {
            result = co_await task;
            done = true;
        };
        QCoro::Task<> watching = watch();
        // The bound makes a stuck task fail the test instead of hanging it: 200,000 steps of 10 ms
        // are 2000 s of virtual time. A real pause of 1 ms every 50 steps, at most 4 s in all,
        // lets the worker thread keep up.
        for (int step = 0; !done && step < 200000; ++step) {
            processEvents();
            clock.advance(10);
            if (step % 50 == 0)
                QThread::msleep(1);
        }
        EXPECT_TRUE(done);
        return result.value_or(T{});
    }

    // Waits in real time without playing anything, for at most the given time.
    void idle(
        int ms, const std::function<bool()>& until = [] { return false; })
    {
        // A real timer, since the virtual clock stands still here. Audio can arrive and queue up,
        // but none of it is heard.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms && !until()) {
            processEvents();
            QThread::msleep(2);
        }
    }

    // Declared before the service so that it outlives it on destruction. The output pointer does
    // not own anything.
    VirtualClock clock;
    VirtualAudioOutput* output = nullptr;
    std::unique_ptr<TtsService> service;
};

// Cuts the reported ranges out of the text, with the end exclusive. An offset that is off by one
// shows up as a wrong word.
QStringList spokenWords(const QString& text, const QList<TtsProgress>& progress)
{
    QStringList words;
    for (const TtsProgress& p : progress)
        words << text.mid(p.start, p.end - p.start);
    return words;
}

} // namespace

TEST_F(EspeakSpeechTest, WordsArriveInOrderWithTheirOffsetsInTheText)
{
    speakFrench();
    EXPECT_FALSE(service->languages().isEmpty());
    EXPECT_FALSE(service->voicesFor(u"fr-fr"_qs).isEmpty());

    EventLog log(service->events());
    // The curly apostrophe and the accents take several bytes in UTF-8, and the emoji takes two
    // QString units. Offsets counted in bytes or in code points would therefore slip for the words
    // that follow.
    const QString text = u"L’été dernier, j'ai vu 😀 un élève à Noël."_qs;
    QCoro::Task<bool> speaking = service->speak(text);
    EXPECT_TRUE(playUntilDone(speaking));
    // Delivers events still in the queue when the task finished.
    processEvents();

    EXPECT_EQ(spokenWords(text, log.progress()), (QStringList{u"L’été"_qs, u"dernier"_qs, u"j'ai"_qs, u"vu"_qs, u"😀"_qs,
                                                              u"un"_qs, u"élève"_qs, u"à"_qs, u"Noël"_qs}));
    ASSERT_GE(log.events.size(), 3);
    EXPECT_EQ(log.events.first(), TtsEvent(TtsStarted{}));
    EXPECT_EQ(log.events.last(), TtsEvent(TtsCompleted{}));
    EXPECT_TRUE(service->hasWordProgress());

    // A NUL would end espeak's text early and other control characters shift its positions: the
    // offsets still point into the text given.
    log.events.clear();
    // "Bonjour" is at 0–7, the NUL at 7, "le" at 9–11, the other control character at 11 and
    // "monde" at 13–18. Losing either character on the way would shift the later words.
    const QString withNul = u"Bonjour"_qs + QChar(0) + u" le"_qs + QChar(1) + u" monde"_qs;
    speaking = service->speak(withNul);
    EXPECT_TRUE(playUntilDone(speaking));
    processEvents();
    EXPECT_EQ(spokenWords(withNul, log.progress()), (QStringList{u"Bonjour"_qs, u"le"_qs, u"monde"_qs}));
}

TEST_F(EspeakSpeechTest, WordsFollowTheAudioClockNotTheSynthesis)
{
    speakFrench();
    EventLog log(service->events());
    QCoro::Task<bool> speaking = service->speak(u"Un deux trois quatre cinq six sept huit neuf dix."_qs);

    // A second of sound is synthesized, but nothing has been heard yet.
    idle(10000, [&] { return output->queuedMs() > 1000; });
    EXPECT_GT(output->queuedMs(), 1000);
    // One word is allowed, because the first can be due at the very start of the sound. More would
    // mean that words follow the synthesis.
    EXPECT_LE(log.progress().size(), 1) << describe(log.events);

    const qint64 start = clock.monotonicMs();
    EXPECT_TRUE(playUntilDone(speaking));
    // The speech must take at least as much virtual time as the output reports queued.
    EXPECT_GE(clock.monotonicMs() - start, output->queuedMs());
    processEvents();
    EXPECT_EQ(log.progress().size(), 10);
}

TEST_F(EspeakSpeechTest, StopEndsTheUtteranceAndNothingOfItArrivesLater)
{
    speakFrench();
    EventLog log(service->events());
    bool finished = false;
    // Starts as true, so that the false expected below must come from speak() itself.
    bool outcome = true;
    auto speakTale = [&]() -> QCoro::Task<> {
        outcome = co_await service->speak(u"Il était une fois, dans un pays lointain, une reine et son roi."_qs);
        finished = true;
    };
    QCoro::Task<> speaking = speakTale();
    // Stops in mid-sentence, after three words have been heard, with more still to come.
    while (log.progress().size() < 3) {
        processEvents();
        clock.advance(10);
    }
    runTask(service->stop());
    const qsizetype heard = log.events.size();

    // Two chances for something late to appear: 100 ms of real time for the worker, then 5 s of
    // virtual time to play whatever might be left.
    idle(100);
    for (int i = 0; i < 500; ++i) {
        clock.advance(10);
        processEvents();
    }
    EXPECT_TRUE(finished);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(log.events.size(), heard) << describe(log.events);
}

TEST_F(EspeakSpeechTest, AMissingLanguageOrVoiceStillSpeaks)
{
    runTask(service->initialise());
    // Neither the language nor the voice exists. The settings are accepted all the same, and the
    // sentence is still spoken with its words reported.
    runTask(
        service->applySettings(SpeechSettings{}.copyWith({.languageCode = u"xx-YY"_qs, .voiceName = u"Personne"_qs})));
    EventLog log(service->events());
    QCoro::Task<bool> speaking = service->speak(u"Bonjour."_qs);
    EXPECT_TRUE(playUntilDone(speaking));
    processEvents();
    EXPECT_FALSE(log.progress().isEmpty());
}

TEST_F(EspeakSpeechTest, AnOutputFailureIsReportedBeforeTheSpeakResult)
{
    speakFrench();
    EventLog log(service->events());
    QCoro::Task<bool> speaking = service->speak(u"Une phrase assez longue pour être coupée en chemin."_qs);
    // Waits for the first event, so that the failure strikes while the sentence is being spoken.
    while (log.events.isEmpty()) {
        processEvents();
        clock.advance(10);
    }
    output->fail(u"device gone"_qs);
    // Minus one means that speak() has not returned yet. The coroutine replaces it with the number
    // of events logged at that moment.
    qsizetype eventsWhenDone = -1;
    auto watch = [&]() -> QCoro::Task<> {
        co_await speaking;
        eventsWhenDone = log.events.size();
    };
    QCoro::Task<> watching = watch();
    // The loop ends in the round in which speak() returns and processes no events after it, so a
    // failure found last in the log was there before the result.
    while (eventsWhenDone < 0) {
        processEvents();
        clock.advance(10);
    }
    ASSERT_GE(eventsWhenDone, 1);
    EXPECT_EQ(log.events.last(), TtsEvent(TtsFailed{u"device gone"_qs})) << describe(log.events);
}

// Reuses the fixture with an output that has no device to play on.
class EspeakWithoutDeviceTest : public EspeakSpeechTest
{
    bool hasDevice() const override { return false; }
};

TEST_F(EspeakWithoutDeviceTest, NoOutputDeviceMeansSpeechIsUnavailable)
{
    try {
        runTask(service->initialise());
        // Reached only if initialising did not throw, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "initialised without a device";
    } catch (const AppFailure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::speechUnavailable);
    }
    // The failed attempt must not leave the service looking usable.
    EXPECT_FALSE(service->isReady());
}
