/*
 * Passes hand-made analyses to review() with a practice focus and checks the French remarks that
 * come back, their tone and their order. take() supplies an unremarkable minute; a test then
 * changes the fields it is about. Many checks index the list, so they rest on its order: level
 * first, then pace when there are words, then pauses, volume and cadence as the focus calls for
 * them, and a closing note last. A point that appears or vanishes shifts the indexes behind it.
 */
#include "core/utils/take_review.h"

#include <gtest/gtest.h>

using namespace lirafon;
using namespace std::chrono_literals;

namespace {

// A take of one minute at a good level with nothing else to remark for the reading focuses.
SpeakingAnalysis take(Duration duration = 60s, qint64 words = 0)
{
    // These values keep clear of the limits tested below: level within 0.18 to 0.9, spread between
    // 0.07 and 0.27, few pauses, steadiness above 0.62. Moving one of them over a limit would add
    // or change remarks in tests that do not mention it.
    SpeakingAnalysis analysis;
    analysis.duration = duration;
    analysis.words = words;
    // 375 × 160 ms = 60 s. The number stays the same for other durations; it has to be above zero,
    // since an analysis without samples gets no remark.
    analysis.sampleCount = 375;
    analysis.meanLevel = 0.5;
    analysis.levelSpread = 0.1;
    analysis.pauseCount = 3;
    analysis.longestPause = 640ms;
    analysis.steadiness = 0.7;
    return analysis;
}

QStringList titles(const QList<FeedbackPoint>& points)
{
    QStringList all;
    for (const FeedbackPoint& point : points)
        all.append(point.title);
    return all;
}

// The closing detail expected for the text focus; pronunciation ends with one of its own.
const QString otherClosing =
    u"Aucun mot n’a été reconnu et rien n’a quitté l’appareil : ces remarques portent sur le rythme et le volume, pas sur ce que vous avez dit."_qs;

} // namespace

TEST(TakeReview, EmptyTakesGetNoRemark)
{
    EXPECT_TRUE(review(PracticeFocus::text, SpeakingAnalysis{}).isEmpty());
    // The limit lies between 650 and 700 ms, and 700 ms already gets remarks.
    EXPECT_TRUE(review(PracticeFocus::text, take(650ms)).isEmpty());
    SpeakingAnalysis noSample = take();
    noSample.sampleCount = 0;
    EXPECT_TRUE(review(PracticeFocus::slam, noSample).isEmpty());
    EXPECT_FALSE(review(PracticeFocus::text, take(700ms)).isEmpty());
}

TEST(TakeReview, FullReviewsInOrder)
{
    const QList<FeedbackPoint> text = review(PracticeFocus::text, take(60s, 140));
    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(text.size(), 4);
    EXPECT_EQ(text[0], (FeedbackPoint{FeedbackTone::good, u"Niveau juste"_qs,
                                      u"Vous étiez audible d’un bout à l’autre sans saturer."_qs}));
    EXPECT_EQ(text[1], (FeedbackPoint{FeedbackTone::good, u"140 mots par minute"_qs,
                                      u"Dans la plage attendue pour ce travail (110 à 180)."_qs}));
    EXPECT_EQ(text[2],
              (FeedbackPoint{FeedbackTone::good, u"3 silences marqués"_qs,
                             u"Le plus long a tenu 0.6 seconde. C’est ce qui donne de l’air à la lecture."_qs}));
    EXPECT_EQ(text[3], (FeedbackPoint{FeedbackTone::info, u"Ce que Lirafon n’a pas écouté"_qs, otherClosing}));

    // Without words there is no pace point; the slam adds relief and cadence.
    EXPECT_EQ(
        titles(review(PracticeFocus::slam, take())),
        (QStringList{u"Niveau juste"_qs, u"Du relief"_qs, u"Cadence tenue"_qs, u"Ce que Lirafon n’a pas écouté"_qs}));
    const QList<FeedbackPoint> pronunciation = review(PracticeFocus::pronunciation, take());
    EXPECT_EQ(
        pronunciation.last().detail,
        u"L’application mesure votre débit et vos silences. Elle ne sait pas si un son est bien prononcé : réécoutez-vous, c’est votre oreille qui juge."_qs);
}

TEST(TakeReview, LevelPoint)
{
    struct Case
    {
        // Both ends belong to the good range: 0.18 and 0.9 pass, 0.1799 and 0.91 do not.
        double meanLevel;
        FeedbackTone tone;
        QString title;
    };
    for (const Case& c :
         {Case{0.0, FeedbackTone::watch, u"Trop bas pour être entendu"_qs},
          Case{0.1799, FeedbackTone::watch, u"Trop bas pour être entendu"_qs},
          Case{0.18, FeedbackTone::good, u"Niveau juste"_qs}, Case{0.9, FeedbackTone::good, u"Niveau juste"_qs},
          Case{0.91, FeedbackTone::watch, u"Saturé par endroits"_qs}}) {
        SpeakingAnalysis analysis = take();
        analysis.meanLevel = c.meanLevel;
        const FeedbackPoint point = review(PracticeFocus::voice, analysis).first();
        EXPECT_EQ(point.tone, c.tone) << c.meanLevel;
        EXPECT_EQ(point.title, c.title) << c.meanLevel;
    }
    SpeakingAnalysis silent = take();
    // A level of 0 is still reviewed, because sampleCount is not 0.
    silent.meanLevel = 0;
    EXPECT_EQ(
        review(PracticeFocus::voice, silent).first().detail,
        u"Le micro vous a à peine capté. Rapprochez-vous, ou parlez en poussant depuis le ventre plutôt que la gorge."_qs);
}

TEST(TakeReview, PacePointAgainstEachFocusRange)
{
    struct Case
    {
        PracticeFocus focus;
        Duration duration;
        // The pace is in words per minute: 60 words in 30 s are 120, and 100 words in 45 s are
        // 133.3, shown as 133.
        qint64 words;
        FeedbackPoint point;
    };
    // The range depends on the focus, so 120 is fine for voice but slow for slam. Its lower end is
    // included, as 100 shows for oratory, and below the range pronunciation keeps a good tone
    // where slam gets a warning.
    const QList<Case> cases = {
        {PracticeFocus::voice,
         30s,
         60,
         {FeedbackTone::good, u"120 mots par minute"_qs, u"Dans la plage attendue pour ce travail (110 à 170)."_qs}},
        {PracticeFocus::slam,
         30s,
         60,
         {FeedbackTone::watch, u"120 mots par minute : posé"_qs,
          u"En dessous de 130 mots par minute, l’attention décroche. Essayez d’enchaîner les phrases courtes."_qs}},
        {PracticeFocus::pronunciation,
         60s,
         89,
         {FeedbackTone::good, u"89 mots par minute : posé"_qs,
          u"C’est le rythme qu’il faut pour détacher les syllabes."_qs}},
        {PracticeFocus::oratory,
         60s,
         151,
         {FeedbackTone::watch, u"151 mots par minute : rapide"_qs,
          u"Au-delà de 150 mots par minute, les fins de phrases se perdent. Marquez les respirations."_qs}},
        {PracticeFocus::oratory,
         60s,
         100,
         {FeedbackTone::good, u"100 mots par minute"_qs, u"Dans la plage attendue pour ce travail (100 à 150)."_qs}},
        {PracticeFocus::text,
         45s,
         100,
         {FeedbackTone::good, u"133 mots par minute"_qs, u"Dans la plage attendue pour ce travail (110 à 180)."_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.title.toStdString());
        EXPECT_EQ(review(c.focus, take(c.duration, c.words))[1], c.point);
    }
    // A take under one whole second has no pace.
    SpeakingAnalysis brief = take(999ms, 10);
    // With no pause to remark on and no pace, the list is down to the level and the closing note.
    brief.pauseCount = 0;
    EXPECT_EQ(review(PracticeFocus::voice, brief).size(), 2);
}

TEST(TakeReview, PausePointForReadingFocuses)
{
    SpeakingAnalysis oratory = take(60s);
    oratory.pauseCount = 2;
    // Nine samples of 160 ms are 1440 ms, shown as 1.4. Without words there is no pace point, so
    // the pause point moves up to index 1.
    oratory.longestPause = 9 * 160ms;
    EXPECT_EQ(review(PracticeFocus::oratory, oratory)[1],
              (FeedbackPoint{FeedbackTone::good, u"2 silences marqués"_qs,
                             u"Le plus long a tenu 1.4 seconde. C’est ce qui donne de l’air à la lecture."_qs}));

    SpeakingAnalysis one = take(60s);
    one.pauseCount = 1;
    one.longestPause = 1440ms + 1440ms + 160ms; // 3.04 s
    EXPECT_EQ(review(PracticeFocus::text, one)[1].title, u"1 silence marqué"_qs);
    EXPECT_TRUE(review(PracticeFocus::text, one)[1].detail.startsWith(u"Le plus long a tenu 3.0 seconde."_qs));
    one.longestPause = 1'050ms; // halves round up
    EXPECT_TRUE(review(PracticeFocus::text, one)[1].detail.startsWith(u"Le plus long a tenu 1.1 seconde."_qs));

    SpeakingAnalysis none = take(60s);
    none.pauseCount = 0;
    EXPECT_EQ(
        review(PracticeFocus::oratory, none)[1],
        (FeedbackPoint{
            FeedbackTone::watch, u"Aucun silence"_qs,
            u"Un discours sans silence ne laisse rien se déposer. Arrêtez-vous une seconde après vos idées fortes."_qs}));
    // The same analysis is worded differently for the text focus than for oratory.
    EXPECT_EQ(review(PracticeFocus::text, none)[1].detail,
              u"Vous avez lu d’un seul trait. Respirez à la ponctuation."_qs);

    SpeakingAnalysis many = take(60s);
    // In a minute, 19 pauses turn the good pause point into a warning; 18 still keep it.
    many.pauseCount = 19;
    EXPECT_EQ(
        review(PracticeFocus::text, many)[1],
        (FeedbackPoint{
            FeedbackTone::watch, u"Beaucoup d’arrêts"_qs,
            u"Les silences sont nombreux et courts : cela ressemble à des hésitations plutôt qu’à des respirations. Relisez le passage une fois des yeux avant d’enregistrer."_qs}));
    many.pauseCount = 18;
    EXPECT_EQ(review(PracticeFocus::text, many)[1].title, u"18 silences marqués"_qs);
}

TEST(TakeReview, ChoppyDeliveryForVoiceFocuses)
{
    SpeakingAnalysis analysis = take(60s);
    // For voice, 24 pauses in a minute pass without this remark and 25 bring it, right behind the
    // level point.
    analysis.pauseCount = 24;
    EXPECT_FALSE(titles(review(PracticeFocus::voice, analysis)).contains(u"Débit haché"_qs));
    analysis.pauseCount = 25;
    for (PracticeFocus focus : {PracticeFocus::voice, PracticeFocus::pronunciation, PracticeFocus::slam}) {
        const QList<FeedbackPoint> points = review(focus, analysis);
        EXPECT_EQ(
            points[1],
            (FeedbackPoint{FeedbackTone::watch, u"Débit haché"_qs,
                           u"Beaucoup de coupures courtes. Cherchez à tenir la phrase entière d’un souffle."_qs}));
    }
}

TEST(TakeReview, VolumeVariation)
{
    SpeakingAnalysis flat = take();
    flat.levelSpread = 0.0699;
    // Index 2, because oratory puts its pause point between level and volume; slam has none, so
    // its volume point sits at index 1 further down.
    EXPECT_EQ(
        review(PracticeFocus::oratory, flat)[2],
        (FeedbackPoint{
            FeedbackTone::watch, u"Volume plat"_qs,
            u"Votre niveau ne bouge presque pas. Appuyez les mots qui comptent, laissez retomber les autres."_qs}));
    // 0.07 itself is enough relief, while 0.0699 is flat.
    flat.levelSpread = 0.07;
    EXPECT_EQ(
        review(PracticeFocus::slam, flat)[1],
        (FeedbackPoint{FeedbackTone::good, u"Du relief"_qs, u"Le volume varie : la voix porte des intentions."_qs}));

    SpeakingAnalysis uneven = take();
    uneven.levelSpread = 0.26;
    // Just the level and the closing note: for voice a spread of 0.26 draws no remark, but 0.27
    // does.
    EXPECT_EQ(review(PracticeFocus::voice, uneven).size(), 2);
    uneven.levelSpread = 0.27;
    EXPECT_EQ(
        review(PracticeFocus::voice, uneven)[1],
        (FeedbackPoint{
            FeedbackTone::info, u"Volume irrégulier"_qs,
            u"Des passages nettement plus forts que d’autres. Pour une lecture, un niveau tenu se suit plus facilement."_qs}));
}

TEST(TakeReview, CadenceForSlam)
{
    SpeakingAnalysis analysis = take();
    // Slam has level and volume ahead of the cadence, hence index 2. A steadiness of 0.62 already
    // counts as regular, and the value is shown as a percentage: 0.61 becomes 61 %.
    analysis.steadiness = 0.61;
    EXPECT_EQ(
        review(PracticeFocus::slam, analysis)[2],
        (FeedbackPoint{
            FeedbackTone::watch, u"Cadence irrégulière"_qs,
            u"Les intervalles entre vos appuis varient beaucoup (61 % de régularité). Frappez le tempo du pied pendant la prise."_qs}));
    analysis.steadiness = 0.62;
    EXPECT_EQ(
        review(PracticeFocus::slam, analysis)[2],
        (FeedbackPoint{
            FeedbackTone::good, u"Cadence tenue"_qs,
            u"Vos appuis tombent à intervalles réguliers (62 % de régularité). C’est ce qui fait tenir un texte scandé."_qs}));
}
