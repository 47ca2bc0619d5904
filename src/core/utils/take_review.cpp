/*
 * Turns the measurements of a take into a list of French remarks for the speaker. An analysis that
 * reports itself empty yields no remarks; otherwise level, pace, pauses, volume variation and
 * cadence are judged in that order, and a note on what was not measured closes the list. The
 * practice focus decides which remarks apply and which limits they use. The helpers either return
 * one remark or append to the list when they have something to say, and none of them keeps state.
 */
#include "core/utils/take_review.h"

#include <chrono>
#include <cmath>

namespace lirafon {

namespace {

// Both limits belong to the good range: a mean of exactly 0.18 or 0.9 is reported as right.
FeedbackPoint levelPoint(const SpeakingAnalysis& analysis)
{
    if (analysis.meanLevel < 0.18)
        return {
            FeedbackTone::watch, u"Trop bas pour être entendu"_qs,
            u"Le micro vous a à peine capté. Rapprochez-vous, ou parlez en poussant depuis le ventre plutôt que la gorge."_qs};
    if (analysis.meanLevel > 0.9)
        return {FeedbackTone::watch, u"Saturé par endroits"_qs,
                u"Le niveau touche le plafond du micro : la voix se déforme. Éloignez-vous d’une main."_qs};
    return {FeedbackTone::good, u"Niveau juste"_qs, u"Vous étiez audible d’un bout à l’autre sans saturer."_qs};
}

// The range comes from the focus and includes both ends, so a pace equal to the slowest or fastest
// value is good. The limits are also printed in the texts, which keeps the advice in step with the
// range when it changes.
FeedbackPoint pacePoint(PracticeFocus focus, qint64 wordsPerMinute)
{
    const PaceRange pace = expectedPace(focus);
    const QString words = QString::number(wordsPerMinute);
    if (wordsPerMinute < pace.slowest) {
        const QString title = words + u" mots par minute : posé"_qs;
        // A slow pace is praised for pronunciation work, so this test has to come before the
        // general warning.
        if (focus == PracticeFocus::pronunciation)
            return {FeedbackTone::good, title, u"C’est le rythme qu’il faut pour détacher les syllabes."_qs};
        return {FeedbackTone::watch, title,
                u"En dessous de "_qs + QString::number(pace.slowest) +
                    u" mots par minute, l’attention décroche. Essayez d’enchaîner les phrases courtes."_qs};
    }
    if (wordsPerMinute > pace.fastest)
        return {FeedbackTone::watch, words + u" mots par minute : rapide"_qs,
                u"Au-delà de "_qs + QString::number(pace.fastest) +
                    u" mots par minute, les fins de phrases se perdent. Marquez les respirations."_qs};
    return {FeedbackTone::good, words + u" mots par minute"_qs,
            u"Dans la plage attendue pour ce travail ("_qs + QString::number(pace.slowest) + u" à "_qs +
                QString::number(pace.fastest) + u")."_qs};
}

// Seconds with one decimal and a full stop, halves rounded up: 1440 ms gives "1.4".
QString secondsWithOneDecimal(Duration duration)
{
    const qint64 millis = std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
    // Adding 50 before the integer division rounds to the nearest tenth: 1450 ms gives 1500 / 100
    // = 15, printed as "1.5".
    const qint64 tenths = (millis + 50) / 100;
    return QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
}

// French keeps the singular for 0 and 1, so the ending starts at 2.
QString pluralS(qint64 count)
{
    return count >= 2 ? u"s"_qs : QString();
}

// Oratory and text get exactly one remark here, good or bad, because silence is part of those
// exercises. Another focus hears about pauses only when there are too many of them.
void addPausePoint(QList<FeedbackPoint>& points, PracticeFocus focus, const SpeakingAnalysis& analysis)
{
    if (focus == PracticeFocus::oratory || focus == PracticeFocus::text) {
        // Tested before the rate, since a take without any pause would otherwise fall through to
        // the praise below, which quotes the longest one.
        if (analysis.pauseCount == 0) {
            points.append(
                {FeedbackTone::watch, u"Aucun silence"_qs,
                 focus == PracticeFocus::oratory
                     ? u"Un discours sans silence ne laisse rien se déposer. Arrêtez-vous une seconde après vos idées fortes."_qs
                     : u"Vous avez lu d’un seul trait. Respirez à la ponctuation."_qs});
        } else if (analysis.pausesPerMinute() > 18) {
            points.append(
                {FeedbackTone::watch, u"Beaucoup d’arrêts"_qs,
                 u"Les silences sont nombreux et courts : cela ressemble à des hésitations plutôt qu’à des respirations. Relisez le passage une fois des yeux avant d’enregistrer."_qs});
        } else {
            // Noun and adjective agree with the count: 1 gives "1 silence marqué", 3 gives "3
            // silences marqués".
            const qint64 count = analysis.pauseCount;
            points.append({FeedbackTone::good,
                           QString::number(count) + u" silence"_qs + pluralS(count) + u" marqué"_qs + pluralS(count),
                           u"Le plus long a tenu "_qs + secondsWithOneDecimal(analysis.longestPause) +
                               u" seconde. C’est ce qui donne de l’air à la lecture."_qs});
        }
        // Leaves before the general limit below, so an oratory take at 25 pauses per minute gets
        // one remark rather than two.
        return;
    }
    if (analysis.pausesPerMinute() > 24)
        points.append({FeedbackTone::watch, u"Débit haché"_qs,
                       u"Beaucoup de coupures courtes. Cherchez à tenir la phrase entière d’un souffle."_qs});
}

// The same measure is read in two ways. Oratory and slam want variation and get a remark either
// way, with 0.07 already counting as varied. For another focus a spread above 0.26 is worth
// noting, and a smaller one adds nothing.
void addVariationPoint(QList<FeedbackPoint>& points, PracticeFocus focus, const SpeakingAnalysis& analysis)
{
    if (focus == PracticeFocus::oratory || focus == PracticeFocus::slam) {
        if (analysis.levelSpread >= 0.07)
            points.append({FeedbackTone::good, u"Du relief"_qs, u"Le volume varie : la voix porte des intentions."_qs});
        else
            points.append(
                {FeedbackTone::watch, u"Volume plat"_qs,
                 u"Votre niveau ne bouge presque pas. Appuyez les mots qui comptent, laissez retomber les autres."_qs});
        return;
    }
    if (analysis.levelSpread > 0.26)
        points.append(
            {FeedbackTone::info, u"Volume irrégulier"_qs,
             u"Des passages nettement plus forts que d’autres. Pour une lecture, un niveau tenu se suit plus facilement."_qs});
}

FeedbackPoint cadencePoint(const SpeakingAnalysis& analysis)
{
    // Rounded to a whole percentage for display, halves upwards: 0.724 becomes 72.4, then 72.9,
    // and is shown as 72. The comparison below uses the unrounded value.
    const QString percent = QString::number(qint64(std::floor(analysis.steadiness * 100 + 0.5)));
    if (analysis.steadiness >= 0.62)
        return {FeedbackTone::good, u"Cadence tenue"_qs,
                u"Vos appuis tombent à intervalles réguliers ("_qs + percent +
                    u" % de régularité). C’est ce qui fait tenir un texte scandé."_qs};
    return {FeedbackTone::watch, u"Cadence irrégulière"_qs,
            u"Les intervalles entre vos appuis varient beaucoup ("_qs + percent +
                u" % de régularité). Frappez le tempo du pied pendant la prise."_qs};
}

// Added to every review that has remarks, with wording of its own for pronunciation, where a good
// result could be mistaken for a verdict on the sounds themselves.
FeedbackPoint closingNote(PracticeFocus focus)
{
    return {
        FeedbackTone::info, u"Ce que Lirafon n’a pas écouté"_qs,
        focus == PracticeFocus::pronunciation
            ? u"L’application mesure votre débit et vos silences. Elle ne sait pas si un son est bien prononcé : réécoutez-vous, c’est votre oreille qui juge."_qs
            : u"Aucun mot n’a été reconnu et rien n’a quitté l’appareil : ces remarques portent sur le rythme et le volume, pas sur ce que vous avez dit."_qs};
}

} // namespace

QList<FeedbackPoint> review(PracticeFocus focus, const SpeakingAnalysis& analysis)
{
    QList<FeedbackPoint> points;
    // Returns before the closing note too, so the list is empty exactly when the analysis is.
    if (analysis.isEmpty())
        return points;
    points.append(levelPoint(analysis));
    // The pace is optional; without one the remark is left out and the others still follow.
    if (const std::optional<qint64> pace = analysis.wordsPerMinute())
        points.append(pacePoint(focus, *pace));
    addPausePoint(points, focus, analysis);
    addVariationPoint(points, focus, analysis);
    // Steadiness is judged for slam alone, the one focus here whose text is meant to keep a beat.
    if (focus == PracticeFocus::slam)
        points.append(cadencePoint(analysis));
    points.append(closingNote(focus));
    return points;
}

} // namespace lirafon
