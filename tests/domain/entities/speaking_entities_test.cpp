/*
 * Checks the figures derived from a spoken take, namely words and pauses per minute and whether
 * there is enough to analyse, as well as the names and texts of the practice enumerations. The
 * cases lie around the shortest durations that count, where a rate would be meaningless or huge.
 */
#include "domain/entities/practice_focus.h"
#include "domain/entities/speaking_analysis.h"
#include "domain/entities/speaking_exercise.h"
#include "domain/entities/voice_recording.h"

#include <gtest/gtest.h>

using namespace lirafon;
using namespace std::chrono_literals;

TEST(SpeakingAnalysis, PaceAndPausesPerMinute)
{
    struct Case
    {
        Duration duration;
        qint64 words;
        std::optional<qint64> perMinute;
    };
    // Below one second or without words there is no pace. Otherwise it is rounded to a whole
    // number: 100 words in 45 s are 133.3, so 133. The milliseconds count: 3 words in 1,999 ms
    // give 90, where one whole second would give 180.
    for (const Case& c : {Case{30s, 60, 120}, Case{45s, 100, 133}, Case{999ms, 100, std::nullopt}, Case{1000ms, 1, 60},
                          Case{120s, 1, 1} /* 0.5 rounds up */, Case{60s, 0, std::nullopt}, Case{1999ms, 3, 90}}) {
        SpeakingAnalysis analysis;
        analysis.duration = c.duration;
        analysis.words = c.words;
        EXPECT_EQ(analysis.wordsPerMinute(), c.perMinute) << c.duration.count();
    }

    SpeakingAnalysis analysis;
    analysis.pauseCount = 3;
    analysis.duration = 30s;
    EXPECT_DOUBLE_EQ(analysis.pausesPerMinute(), 6.0);
    // Three pauses in under a millisecond would come to some 180,000 a minute; the result is 0
    // instead.
    analysis.duration = 999us;
    EXPECT_EQ(analysis.pausesPerMinute(), 0.0);
}

TEST(SpeakingAnalysis, EmptyWithoutSamplesOrUnder700Milliseconds)
{
    SpeakingAnalysis analysis;
    analysis.sampleCount = 4;
    analysis.duration = 650ms;
    EXPECT_TRUE(analysis.isEmpty());
    // The limit itself is long enough.
    analysis.duration = 700ms;
    EXPECT_FALSE(analysis.isEmpty());
    // Without samples the analysis is empty, however long the take.
    analysis.sampleCount = 0;
    EXPECT_TRUE(analysis.isEmpty());
}

TEST(VoiceRecording, NoPaceForATakeFromMemory)
{
    VoiceRecording take;
    take.duration = 45s;
    take.words = 100;
    EXPECT_EQ(take.wordsPerMinute(), 133);
    // Only the exercise changes, so the pace disappears because of it and not for want of words or
    // time.
    take.exercise = SpeakingExercise::fromMemory;
    EXPECT_EQ(take.wordsPerMinute(), std::nullopt);
}

TEST(PracticeEnumerations, StoredNamesAndFallbacks)
{
    EXPECT_EQ(fromStorage<PracticeFocus>(u"oratory"), PracticeFocus::oratory);
    // The stored name has to match in case as well; otherwise the focus falls back to text, as it
    // does for a missing value.
    EXPECT_EQ(fromStorage<PracticeFocus>(u"Oratory"), PracticeFocus::text);
    EXPECT_EQ(fromStorage<PracticeFocus>(std::optional<QString>()), PracticeFocus::text);
    EXPECT_EQ(fromStorage<SpeakingExercise>(u"fromMemory"), SpeakingExercise::fromMemory);
    EXPECT_EQ(fromStorage<SpeakingExercise>(u"other"), SpeakingExercise::readAloud);
    EXPECT_EQ(enumName(PracticeFocus::slam), u"slam"_qs);

    EXPECT_EQ(title(PracticeFocus::oratory), u"L’art oratoire"_qs);
    EXPECT_EQ(tip(PracticeFocus::slam), u"Trouvez votre tempo dès la première phrase et tenez-le jusqu’au bout."_qs);
    EXPECT_EQ(expectedPace(PracticeFocus::pronunciation).fastest, 140);
    EXPECT_EQ(title(SpeakingExercise::repeatAfter), u"Écouter puis répéter"_qs);
    EXPECT_EQ(instruction(SpeakingExercise::fromMemory), u"Le texte est masqué : redites-le avec vos propres mots."_qs);
}
