/*
 * Drives a TtsService through a FakeSynthesizer and checks the requests that reach the engine, the
 * results of the tasks and the events listeners hear. The fixture gives the fake to the service
 * and keeps a raw pointer to it, so a test can script answers and failures, emit engine signals
 * and read the request log. Speaking tests start a task, signal its outcome by hand and then run
 * the task to its result. Events arrive in a later turn of the event loop, so processEvents has to
 * run before an EventLog is read.
 */
#include "core/errors/app_failure.h"
#include "data/services/tts_service.h"
#include "speech_test_support.h"
#include "support/failure_kind_of.h"
#include "support/run_task.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace lirafon::test;

namespace {

class TtsServiceTest : public testing::Test
{
protected:
    // The answers hold a duplicate fr-FR, an empty tag and a voice whose locale is written fr_CA
    // with an underscore; the expected languages and voices below depend on them.
    TtsServiceTest()
    {
        auto fake = std::make_unique<FakeSynthesizer>();
        // The pointer is taken before the move, since fake is null afterwards.
        engine = fake.get();
        engine->languageAnswer = {u"fr-FR"_qs, u"fr-FR"_qs, u""_qs, u"en-US"_qs};
        engine->voiceAnswer = {{u"Amélie"_qs, u"fr-FR"_qs}, {u"Sam"_qs, u"en-US"_qs}, {u"Luc"_qs, u"fr_CA"_qs}};
        service = std::make_unique<TtsService>(std::move(fake));
    }

    // Clears the log after initialising, so that the lists expected by a test begin with its own
    // first request.
    void initialise()
    {
        runTask(service->initialise());
        engine->requests.clear();
    }

    // Not owned: it points to the synthesizer held by the service and is valid as long as that one
    // lives.
    FakeSynthesizer* engine;
    std::unique_ptr<TtsService> service;
};

// The engine's failures keep the synthesizer's error as their cause.
FailureKind failureOf(QCoro::Task<> task)
{
    std::exception_ptr cause;
    const FailureKind kind = test::failureKindOf(std::move(task), &cause);
    // A null exception_ptr is false, so a failure without a cause fails the test here, while its
    // kind is still returned for the caller to compare.
    EXPECT_TRUE(cause);
    return kind;
}

} // namespace

TEST_F(TtsServiceTest, InitialiseLoadsLanguagesAndVoicesOnce)
{
    EXPECT_FALSE(service->isReady());
    runTask(service->initialise());
    EXPECT_TRUE(service->isReady());
    // The whole list is compared, so the order counts too: languages are asked for before voices.
    EXPECT_EQ(engine->requests, (QStringList{u"await 1"_qs, u"languages"_qs, u"voices"_qs}));

    // Duplicates and empty tags dropped, sorted by French name: "Anglais" before "Français".
    QStringList codes;
    for (const LanguageOption& language : service->languages())
        codes << language.code;
    EXPECT_EQ(codes, (QStringList{u"en-US"_qs, u"fr-FR"_qs}));

    // Exact locale first, then the same language.
    const QList<VoiceOption> french = service->voicesFor(u"fr_fr"_qs);
    // The tag fr_fr finds fr-FR in spite of its case and underscore. Luc (fr_CA) follows as the
    // same language, and Sam (en-US) is left out.
    ASSERT_EQ(french.size(), 2);
    EXPECT_EQ(french[0].name, u"Amélie"_qs);
    EXPECT_EQ(french[1].name, u"Luc"_qs);
    EXPECT_TRUE(service->voicesFor(std::nullopt).isEmpty());
    EXPECT_TRUE(service->voicesFor(u"de-DE"_qs).isEmpty());

    // Once ready, a further initialise sends nothing; the log is emptied first because it still
    // holds the requests of the first run.
    engine->requests.clear();
    runTask(service->initialise());
    EXPECT_TRUE(engine->requests.isEmpty());
}

TEST_F(TtsServiceTest, AFailedInitialiseIsUnavailableAndRunsAgainInFull)
{
    engine->failing = {u"languages"_qs};
    EXPECT_EQ(failureOf(service->initialise()), FailureKind::speechUnavailable);
    EXPECT_FALSE(service->isReady());

    // The assignment replaces the earlier list, so languages are answered again and the voices are
    // refused instead.
    engine->failing = {u"voices"_qs};
    engine->requests.clear();
    runTask(service->initialise());
    EXPECT_EQ(engine->requests, (QStringList{u"await 1"_qs, u"languages"_qs, u"voices"_qs}));
    EXPECT_TRUE(service->isReady());
    // A voice list the engine refuses is empty, and no failure.
    EXPECT_TRUE(service->voicesFor(u"fr-FR"_qs).isEmpty());
    // Two of the four language answers remain, although the voices were refused.
    EXPECT_EQ(service->languages().size(), 2);
}

TEST_F(TtsServiceTest, ApplySettingsSendsEachChangeOnceAndAgainAfterAFailure)
{
    initialise();
    const SpeechSettings settings = SpeechSettings{}.copyWith(
        {.rate = 2.5, .pitch = 1.2, .volume = 0.5, .languageCode = u"fr-FR"_qs, .voiceName = u"Amélie"_qs});
    runTask(service->applySettings(settings));
    // The rate of 2.5 is sent as 2, the other values as given. The voice goes out with its locale,
    // as name/locale.
    const QStringList full = {u"rate 2"_qs, u"pitch 1.2"_qs, u"volume 0.5"_qs, u"language fr-FR"_qs,
                              u"voice Amélie/fr-FR"_qs};
    EXPECT_EQ(engine->requests, full);

    engine->requests.clear();
    runTask(service->applySettings(settings));
    // The same settings a second time send nothing.
    EXPECT_TRUE(engine->requests.isEmpty());

    const SpeechSettings slower = settings.copyWith({.rate = 0.8});
    // The language is the same as before, yet its request is made and fails: a new rate alone
    // sends the language as well.
    engine->failing = {u"language"_qs};
    EXPECT_EQ(failureOf(service->applySettings(slower)), FailureKind::speechFailed);
    engine->failing.clear();
    engine->requests.clear();
    runTask(service->applySettings(slower));
    // Settings that failed do not count as applied, so the same ones go out again in full, all
    // five requests from the rate on.
    EXPECT_EQ(engine->requests.size(), 5);
    EXPECT_EQ(engine->requests.first(), u"rate 0.8"_qs);
}

TEST_F(TtsServiceTest, AVoiceTheEngineLacksOrAMissingLanguageSendsNoVoice)
{
    initialise();
    runTask(
        service->applySettings(SpeechSettings{}.copyWith({.languageCode = u"fr-FR"_qs, .voiceName = u"Personne"_qs})));
    // No voice of the engine is called Personne, so the language is sent without a voice and the
    // task still succeeds.
    EXPECT_EQ(engine->requests, (QStringList{u"rate 1"_qs, u"pitch 1"_qs, u"volume 1"_qs, u"language fr-FR"_qs}));

    engine->requests.clear();
    // Amélie exists, but without a language code neither a language nor a voice is sent.
    runTask(service->applySettings(SpeechSettings{}.copyWith({.voiceName = u"Amélie"_qs})));
    EXPECT_EQ(engine->requests, (QStringList{u"rate 1"_qs, u"pitch 1"_qs, u"volume 1"_qs}));
}

TEST_F(TtsServiceTest, BlankTextIsSpokenAtOnceWithoutTheEngine)
{
    initialise();
    EventLog log(service->events());
    // The non-breaking space counts as blank too. No engine signal is emitted here, so the task
    // has to finish by itself, and with true.
    EXPECT_TRUE(runTask(service->speak(u" \n\t\u00A0 "_qs)));
    processEvents();
    EXPECT_TRUE(engine->requests.isEmpty());
    EXPECT_TRUE(log.events.isEmpty());
}

TEST_F(TtsServiceTest, ASecondSpeakStopsTheFirst)
{
    initialise();
    // A QCoro::Task starts running when it is called, so both texts are under way before runTask
    // waits for the first.
    QCoro::Task<bool> first = service->speak(u"un"_qs);
    QCoro::Task<bool> second = service->speak(u"deux"_qs);
    // The second speak ends the first with false; no signal from the engine is needed.
    EXPECT_FALSE(runTask(std::move(first)));
    EXPECT_EQ(engine->requests, (QStringList{u"speak un"_qs, u"stop"_qs, u"speak deux"_qs}));

    emit engine->completed();
    engine->returnSpeak();
    EXPECT_TRUE(runTask(std::move(second)));
}

TEST_F(TtsServiceTest, ACompletionAfterStopIsReportedButChangesNothing)
{
    initialise();
    EventLog log(service->events());
    QCoro::Task<bool> speaking = service->speak(u"un"_qs);
    runTask(service->stop());
    EXPECT_FALSE(runTask(std::move(speaking)));

    emit engine->completed();
    processEvents();
    // The late completion still reaches the listeners, but the task had already ended with false.
    EXPECT_EQ(log.events, (QList<TtsEvent>{TtsCompleted{}})) << describe(log.events);
}

TEST_F(TtsServiceTest, EngineErrorsBecomeFailedEventsAndAnUnsuccessfulSpeak)
{
    initialise();
    EventLog log(service->events());
    QCoro::Task<bool> speaking = service->speak(u"un"_qs);
    // An error without a value is reported below with the text "erreur inconnue"; one with a text
    // keeps it.
    emit engine->failed(QVariant());
    engine->returnSpeak();
    EXPECT_FALSE(runTask(std::move(speaking)));

    speaking = service->speak(u"deux"_qs);
    emit engine->failed(u"synthèse impossible"_qs);
    engine->returnSpeak();
    EXPECT_FALSE(runTask(std::move(speaking)));
    processEvents();
    EXPECT_EQ(log.events, (QList<TtsEvent>{TtsFailed{u"erreur inconnue"_qs}, TtsFailed{u"synthèse impossible"_qs}}))
        << describe(log.events);

    engine->failing = {u"speak"_qs};
    // A refused speak request throws instead of returning false. The lambda turns Task<bool> into
    // the Task<> that failureOf takes; its closure lives to the end of the full expression, within
    // which failureOf runs the task.
    EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await service->speak(u"trois"_qs); }()), FailureKind::speechFailed);
    engine->failing = {u"stop"_qs};
    // A refused stop is swallowed: an exception from runTask would fail the test.
    runTask(service->stop());
}

TEST_F(TtsServiceTest, EveryListenerHearsEveryEventInALaterTurn)
{
    initialise();
    EventLog first(service->events());
    EventLog second(service->events());
    QCoro::Task<bool> speaking = service->speak(u"Il était une fois"_qs);
    emit engine->started();
    emit engine->wordProgress(0, 2);
    // The span is half open: characters 3 to 7 are "était".
    emit engine->wordProgress(3, 8);
    // Three signals have been emitted, yet nothing is delivered until the event loop turns, while
    // hasWordProgress is already true.
    EXPECT_TRUE(first.events.isEmpty());
    EXPECT_TRUE(service->hasWordProgress());
    emit engine->completed();
    engine->returnSpeak();
    EXPECT_TRUE(runTask(std::move(speaking)));
    processEvents();

    const QList<TtsEvent> expected = {TtsStarted{}, TtsProgress{0, 2}, TtsProgress{3, 8}, TtsCompleted{}};
    EXPECT_EQ(first.events, expected) << describe(first.events);
    EXPECT_EQ(second.events, expected) << describe(second.events);
}

TEST_F(TtsServiceTest, NothingOfAStoppedUtteranceArrivesAfterStop)
{
    initialise();
    EventLog log(service->events());
    QCoro::Task<bool> speaking = service->speak(u"un deux"_qs);
    emit engine->wordProgress(0, 2);
    // The progress is still undelivered when stop is called and has to be dropped. A completion
    // that the engine emits after the stop is reported, as tested above.
    runTask(service->stop());
    EXPECT_FALSE(runTask(std::move(speaking)));
    processEvents();
    EXPECT_TRUE(log.events.isEmpty()) << describe(log.events);
}

TEST_F(TtsServiceTest, DisposeStopsAndLaterEventsReachNobody)
{
    initialise();
    EventLog log(service->events());
    QCoro::Task<bool> speaking = service->speak(u"un"_qs);
    emit engine->started();
    // The started event is still waiting at this point, and dispose drops it just as it ends the
    // task with false.
    runTask(service->dispose());
    EXPECT_FALSE(runTask(std::move(speaking)));
    EXPECT_TRUE(engine->requests.contains(u"stop"_qs));
    EXPECT_TRUE(service->events().isClosed());

    // The test relies on the synthesizer outliving dispose, as it goes on reading its log and
    // emitting its signals.
    emit engine->wordProgress(0, 2);
    emit engine->failed(QVariant());
    processEvents();
    EXPECT_TRUE(log.events.isEmpty()) << describe(log.events);
}
