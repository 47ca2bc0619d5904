/*
 * Makes the player's label functions callable from QML, which passes states and modes as names and
 * times as milliseconds. Each call converts these to the enums, durations and optionals that
 * PlayerLabels expects, and takes the texts from the Strings singleton, or from a default set when
 * there is none. A language change in that singleton is passed on through languageChanged. Names
 * that are not recognised fall back to a neutral value instead of failing.
 */
#include "features/player/player_labels_bridge.h"

#include "core/widgets/strings_bridge.h"
#include "features/player/paragraph_emphasis.h"
#include "features/player/paragraph_marks.h"
#include "features/player/player_controller.h"
#include "features/player/player_labels.h"

#include <QQmlEngine>
#include <chrono>

namespace lirafon {

namespace {

// The fallback is built once, on the first call, and is static so that the returned reference
// stays valid. The QPointer turns null when the bridge is destroyed, so labels asked for after
// that still get texts.
const AppStrings& stringsOf(const QPointer<StringsBridge>& bridge)
{
    static const AppStrings french;
    return bridge ? bridge->strings() : french;
}

// A time counts only in "after" mode and above zero. Otherwise there is no value, which the label
// functions read as no running timer: "after" with 0 gives the same text as "none".
std::optional<Duration> countdown(const QString& mode, qint64 remainingMs)
{
    if (mode != u"after"_qs || remainingMs <= 0)
        return std::nullopt;
    return std::chrono::milliseconds(remainingMs);
}

// Any unknown name means no timer.
SleepTimer::Mode sleepMode(const QString& mode)
{
    if (mode == u"chapterEnd"_qs)
        return SleepTimer::Mode::chapterEnd;
    return mode == u"after"_qs ? SleepTimer::Mode::after : SleepTimer::Mode::none;
}

} // namespace

PlayerLabelsBridge::PlayerLabelsBridge(StringsBridge* strings, QObject* parent) : QObject(parent), m_strings(strings)
{
    // A null bridge is accepted: nothing is connected and the labels use the fallback texts.
    if (strings)
        connect(strings, &StringsBridge::languageChanged, this, &PlayerLabelsBridge::languageChanged);
}

// Factory that the QML engine calls for the singleton. It takes the Strings instance of the same
// engine, so both follow one language.
PlayerLabelsBridge* PlayerLabelsBridge::create(QQmlEngine* engine, QJSEngine*)
{
    return new PlayerLabelsBridge(engine->singletonInstance<StringsBridge*>(qmlTypeId("Lirafon", 1, 0, "Strings")));
}

QJSValue PlayerLabelsBridge::current() const
{
    QJSEngine* engine = qjsEngine(this);
    // qjsEngine gives null while this object belongs to no engine; the result is then undefined.
    // The cast is needed because toScriptValue wraps a non-const pointer.
    return engine ? engine->toScriptValue(const_cast<PlayerLabelsBridge*>(this)) : QJSValue();
}

QVariantMap PlayerLabelsBridge::statusPill(const QString& status) const
{
    // An unknown status name is shown as idle.
    const PlayerLabels::StatusPill pill = PlayerLabels::statusPill(
        stringsOf(m_strings), enumFromName<PlaybackStatus>(QStringView(status), PlaybackStatus::idle));
    return {{u"label"_qs, pill.label},
            {u"color"_qs, pill.color},
            {u"background"_qs, pill.background},
            {u"pulsing"_qs, pill.pulsing}};
}

QString PlayerLabelsBridge::wordsLabel(qint64 words) const
{
    return PlayerLabels::wordsLabel(stringsOf(m_strings), words);
}

QString PlayerLabelsBridge::estimateLabel(qint64 totalMs) const
{
    return PlayerLabels::estimateLabel(std::chrono::milliseconds(totalMs));
}

QString PlayerLabelsBridge::marksLabel(bool bookmarked, const QString& highlight, int noteCount) const
{
    ParagraphMarks marks;
    marks.bookmarked = bookmarked;
    // An empty name stands for no highlight and leaves the field at its default.
    if (!highlight.isEmpty())
        marks.highlight = fromStorage<HighlightColor>(QStringView(highlight));
    marks.noteCount = noteCount;
    // The qualifier is required: without it the name would find this member function, which hides
    // the free one.
    return lirafon::marksLabel(stringsOf(m_strings), marks);
}

QString PlayerLabelsBridge::sleepLabel(const QString& mode, qint64 remainingMs) const
{
    // The mode is used twice, so milliseconds passed along with "chapterEnd" are dropped by
    // countdown.
    return PlayerLabels::sleepLabel(stringsOf(m_strings), sleepMode(mode), countdown(mode, remainingMs));
}

QString PlayerLabelsBridge::sleepStatus(const QString& mode, qint64 remainingMs) const
{
    return PlayerLabels::sleepStatus(stringsOf(m_strings), sleepMode(mode), countdown(mode, remainingMs));
}

QString PlayerLabelsBridge::miniStatus(const QString& status, bool hasChapters, const QString& chapterTitle) const
{
    // hasChapters decides whether there is a title, since a QML string cannot be absent and a
    // chapter's title may be empty.
    return PlayerLabels::miniStatus(stringsOf(m_strings),
                                    enumFromName<PlaybackStatus>(QStringView(status), PlaybackStatus::idle),
                                    hasChapters ? std::optional<QString>(chapterTitle) : std::nullopt);
}

QString PlayerLabelsBridge::percentLabel(double progress) const
{
    return PlayerLabels::percentLabel(stringsOf(m_strings), progress);
}

QString PlayerLabelsBridge::remainingLabel(qint64 remainingMs) const
{
    return PlayerLabels::remainingLabel(stringsOf(m_strings), std::chrono::milliseconds(remainingMs));
}

QString PlayerLabelsBridge::rateLabel(double rate) const
{
    // Only the rate is set, to reuse the wording of SpeechSettings, the same that the controller's
    // rateLabel returns.
    SpeechSettings settings;
    settings.rate = rate;
    return settings.rateLabel();
}

QString PlayerLabelsBridge::pitchLabel(double pitch) const
{
    return PlayerLabels::pitchLabel(pitch);
}

QString PlayerLabelsBridge::volumeLabel(double volume) const
{
    return PlayerLabels::volumeLabel(volume);
}

QString PlayerLabelsBridge::breathLabel(qint64 pauseMs) const
{
    return PlayerLabels::breathLabel(stringsOf(m_strings), pauseMs);
}

QString PlayerLabelsBridge::languageButton(PlayerController* player, const QString& code) const
{
    // Without a player the list is empty and the generic voice text results. The languages are
    // read in C++, so a QML binding on this call does not follow changes to the list by itself.
    return PlayerLabels::languageButton(stringsOf(m_strings), player ? player->languages() : QList<LanguageOption>(),
                                        code);
}

QString PlayerLabelsBridge::emphasised(const QString& text, int start, int end, const QColor& color,
                                       const QColor& background) const
{
    // Accepts only 0 <= start < end <= size, so the controller's -1 for no spoken word ends here.
    // The plain text is still escaped, as the result is markup: "a < b" becomes "a &lt; b".
    if (start < 0 || end > text.size() || start >= end)
        return text.toHtmlEscaped();
    return emphasisedText(text, start, end, color, background);
}

} // namespace lirafon
