/*
 * Drives a speech synthesizer and turns its signals into queued events plus one yes-or-no outcome
 * for an utterance. initialise() loads the languages and voices, applySettings() passes the user's
 * choices to the engine, and speak() waits for the engine and reports how the utterance ended. The
 * signal handlers, stop() and speak() meet in finishUtterance(), which settles the shared pending
 * utterance, so whichever comes first decides. Synthesizer errors leave as AppFailure, except for
 * those of stop() and of the voice list, which are absorbed.
 */
#include "data/services/tts_service.h"

#include "core/errors/app_failure.h"
#include "core/utils/white_space.h"
#include "data/services/espeak_synthesizer.h"
#include "data/services/system_audio_output.h"

#include <QSet>
#include <algorithm>

namespace lirafon {

namespace {

// Makes tags that differ only in case or separator equal: "fr_FR" and "fr-FR" both become "fr-fr".
QString comparableTag(const QString& tag)
{
    return tag.toLower().replace(u'_', u'-');
}

} // namespace

TtsService::TtsService() : TtsService(std::make_unique<EspeakSynthesizer>(std::make_unique<SystemAudioOutput>())) {}

TtsService::TtsService(std::unique_ptr<SpeechSynthesizer> engine) : m_engine(std::move(engine))
{
    installCallbacks();
}

TtsService::~TtsService() = default;

// The engine calls back on the UI thread; the stream owns the connections.
void TtsService::installCallbacks()
{
    // m_events is declared after m_engine, so it is destroyed first and takes these connections
    // with it; an engine that signals during its own destruction reaches none of these lambdas.
    SpeechSynthesizer* engine = m_engine.get();
    QObject::connect(engine, &SpeechSynthesizer::started, &m_events, [this] { emitEvent(TtsStarted{}); });
    QObject::connect(engine, &SpeechSynthesizer::completed, &m_events, [this] {
        emitEvent(TtsCompleted{});
        finishUtterance(true);
    });
    QObject::connect(engine, &SpeechSynthesizer::cancelled, &m_events, [this] {
        emitEvent(TtsCancelled{});
        finishUtterance(false);
    });
    QObject::connect(engine, &SpeechSynthesizer::failed, &m_events, [this](const QVariant& payload) {
        emitEvent(TtsFailed{payload.isNull() ? u"erreur inconnue"_qs : payload.toString()});
        finishUtterance(false);
    });
    QObject::connect(engine, &SpeechSynthesizer::wordProgress, &m_events, [this](qsizetype start, qsizetype end) {
        // Set at the first word report and not cleared afterwards, so hasWordProgress() stays
        // false until the engine has reported a word.
        m_hasWordProgress = true;
        emitEvent(TtsProgress{start, end});
    });
}

void TtsService::emitEvent(TtsEvent event)
{
    m_events.add(std::move(event));
}

// Completes whichever utterance is pending, once, with the first outcome that reaches it.
void TtsService::finishUtterance(bool outcome)
{
    // Emptying m_pending means a later signal finds nothing to settle. speak() holds its own
    // pointer and can still read the outcome.
    const std::shared_ptr<Utterance> utterance = std::exchange(m_pending, nullptr);
    if (utterance && !utterance->outcome)
        utterance->outcome = outcome;
}

QCoro::Task<> TtsService::initialise()
{
    if (m_isReady)
        co_return;
    try {
        co_await m_engine->awaitSpeakCompletion(true);
        co_await loadCapabilities();
    } catch (...) {
        throw AppFailure::of(FailureKind::speechUnavailable, std::current_exception());
    }
    // An empty m_applied equals no settings, so the next applySettings() sends everything.
    m_applied.reset();
    m_isReady = true;
}

QCoro::Task<> TtsService::loadCapabilities()
{
    const QStringList tags = co_await m_engine->languages();
    QSet<QString> seen;
    QList<LanguageOption> languages;
    for (const QString& tag : tags) {
        if (tag.isEmpty() || seen.contains(tag))
            continue;
        seen.insert(tag);
        languages.append(LanguageOption::fromCode(tag));
    }
    // Stable, so languages that compare equal keep the engine's order.
    std::stable_sort(languages.begin(), languages.end(),
                     [](const LanguageOption& a, const LanguageOption& b) { return a.compareTo(b) < 0; });
    m_languages = languages;

    // Without a voice list the engine still speaks, with the voice of the chosen language.
    try {
        m_voices = co_await m_engine->voices();
    } catch (const SpeechSynthesizerError&) {
        m_voices.clear();
    }
}

QList<VoiceOption> TtsService::voicesFor(const std::optional<QString>& language) const
{
    if (!language || m_voices.isEmpty())
        return {};
    const QString wanted = comparableTag(*language);
    const QString wantedLanguage = LanguageOption::languageSubtag(*language);
    QList<VoiceOption> exact;
    QList<VoiceOption> related;
    for (const VoiceOption& voice : m_voices) {
        if (comparableTag(voice.locale) == wanted)
            exact.append(voice);
        else if (LanguageOption::languageSubtag(voice.locale) == wantedLanguage)
            related.append(voice);
    }
    // For "fr-FR", a "fr_FR" voice comes before voices that share only the language subtag; within
    // each group the engine's order holds.
    return exact + related;
}

QCoro::Task<> TtsService::applySettings(SpeechSettings settings)
{
    if (m_applied == settings)
        co_return;
    try {
        // A rate of 2.5 is sent as 2.0, while m_applied keeps 2.5, so repeating the same request
        // is still recognised as already applied.
        const double rate = std::clamp(settings.rate, 0.0, 2.0);
        co_await m_engine->setRate(rate);
        co_await m_engine->setPitch(settings.pitch);
        co_await m_engine->setVolume(settings.volume);
        // A voice name without a language is ignored.
        if (settings.languageCode) {
            co_await m_engine->setLanguage(*settings.languageCode);
            if (settings.voiceName) {
                const auto voice = std::find_if(m_voices.cbegin(), m_voices.cend(),
                                                [&](const VoiceOption& v) { return v.name == *settings.voiceName; });
                // A voice the engine no longer has is passed over: the language's own voice speaks.
                if (voice != m_voices.cend()) {
                    // The copy stays valid while the coroutine is suspended, even if m_voices is
                    // replaced meanwhile.
                    const VoiceOption chosen = *voice;
                    co_await m_engine->setVoice(chosen);
                }
            }
        }
    } catch (const SpeechSynthesizerError&) {
        // Some setters may have succeeded before the error, so the engine may match neither the
        // old nor the new settings; forgetting them makes the next call send all again.
        m_applied.reset();
        throw AppFailure::of(FailureKind::speechFailed, std::current_exception());
    }
    m_applied = settings;
}

QCoro::Task<bool> TtsService::speak(QString text)
{
    // Blank text counts as spoken: no engine call and no events.
    if (WhiteSpace::isBlank(text))
        co_return true;
    if (m_pending)
        co_await stop();
    const auto utterance = std::make_shared<Utterance>();
    m_pending = utterance;
    try {
        co_await m_engine->speak(text);
    } catch (const SpeechSynthesizerError&) {
        finishUtterance(false);
        throw AppFailure::of(FailureKind::speechFailed, std::current_exception());
    }
    // A signal or stop() may have settled the utterance during the wait. If neither did, the
    // engine's plain return counts as completion.
    if (utterance->outcome)
        co_return *utterance->outcome;
    finishUtterance(true);
    co_return true;
}

QCoro::Task<> TtsService::stop()
{
    if (m_pending) {
        // Settled before the engine is told to stop, so a completion signalled while stopping
        // cannot turn the outcome into true.
        finishUtterance(false);
        // Nothing of the stopped utterance reaches the listeners after this.
        m_events.dropUndelivered();
    }
    try {
        co_await m_engine->stop();
    } catch (const SpeechSynthesizerError&) {
    }
}

QCoro::Task<> TtsService::dispose()
{
    co_await stop();
    co_await m_events.close();
}

} // namespace lirafon
