#include "core/utils/french_words.h"
#include "core/utils/text_analysis.h"
#include "text_printers.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace lirafon;

TEST(TextAnalysis, ShortTextsKeepEverySentence)
{
    const QString text = u"Un chat dort. Le chien aboie!\n\nLa pluie tombe? Fin… « \tEncore une. »\n"
                         u"Dernière phrase"_qs;
    const QStringList expected = {u"Un chat dort."_qs, u"Le chien aboie!"_qs, u"La pluie tombe?"_qs,
                                  u"Fin…"_qs,          u"« \tEncore une."_qs, u"Dernière phrase"_qs};
    QList<KeySentence> sentences;
    for (const QString& s : expected)
        sentences.append({s, text.indexOf(s), 1.0});
    // The lone line feed and the "»" left between sentences are too short to count.
    EXPECT_EQ(TextAnalysis::summarise(text), sentences);

    // Offsets point at the trimmed sentence, whatever white space precedes it.
    EXPECT_EQ(TextAnalysis::summarise(u"Un. \t\u00A0Deux trois."_qs),
              (QList<KeySentence>{{u"Un."_qs, 0, 1.0}, {u"Deux trois."_qs, 6, 1.0}}));
    EXPECT_TRUE(TextAnalysis::summarise(u""_qs).isEmpty());
}

TEST(TextAnalysis, KeySentencesAreTheRichestInFrequentWords)
{
    // Seven sentences share "pomme": they score (7 + 1 + 1 + 1) / 2 = 5; the first scores 2 and
    // the eighth, tied with six others, comes too late. Sentences of three content words or
    // fewer are never chosen.
    const QStringList sentences = {
        u"Arbre haut vert large."_qs,     u"Pomme rouge vive belle."_qs,  u"Le ciel reste gris."_qs,
        u"Pomme jaune douce ronde."_qs,   u"Pomme verte acide dure."_qs,  u"Pomme mûre tendre fine."_qs,
        u"Pomme brune molle vieille."_qs, u"Pomme rose petite jolie."_qs, u"Pomme noire tombée seule."_qs,
    };
    const QString text = sentences.join(u' ');
    QList<KeySentence> expected;
    for (qsizetype i : {1, 3, 4, 5, 6, 7})
        expected.append({sentences[i], text.indexOf(sentences[i]), 5.0});
    EXPECT_EQ(TextAnalysis::summarise(text), expected);

    QString threeWords;
    for (const QString& word : {u"chat"_qs, u"loup"_qs, u"ours"_qs, u"lynx"_qs, u"cerf"_qs, u"daim"_qs, u"lion"_qs})
        threeWords += word + u" court vite. "_qs;
    EXPECT_TRUE(TextAnalysis::summarise(threeWords).isEmpty());

    // Without any content word at all there is nothing to rank.
    EXPECT_TRUE(TextAnalysis::summarise(u"Il a. Ce que. Et si. Le la. On y. Tu es. De ce."_qs).isEmpty());
}

TEST(TextAnalysis, NamesRecurInsideSentences)
{
    const QString three = u"Hier, Marie est partie. Le soir, Marie dormait.\nAlors Marie chante."_qs;
    EXPECT_EQ(TextAnalysis::findNames(three),
              (QList<DetectedName>{{u"Marie"_qs, 3, 6, u"Hier, Marie est partie."_qs}}));
    EXPECT_TRUE(TextAnalysis::findNames(u"Hier, Marie est partie. Le soir, Marie dormait."_qs).isEmpty());

    // Once a candidate, a name also counts where it begins a sentence.
    EXPECT_EQ(TextAnalysis::findNames(u"Marie rit. Puis Marie part. Et Marie revient."_qs),
              (QList<DetectedName>{{u"Marie"_qs, 3, 0, u"Marie rit."_qs}}));

    // A word that only ever begins sentences is never a candidate.
    EXPECT_TRUE(TextAnalysis::findNames(u"Soudain il pleut. Soudain il vente. Soudain tout cesse."_qs).isEmpty());
}

TEST(TextAnalysis, TitlesPairWithTheNameAfterThem)
{
    const QString bovary = u"Madame Bovary lit. Ensuite Madame Bovary sort. Le soir, Madame Bovary dort. "
                           u"Bovary rêve. Puis Bovary rit."_qs;
    EXPECT_EQ(TextAnalysis::findNames(bovary),
              (QList<DetectedName>{{u"Madame Bovary"_qs, 3, 0, u"Madame Bovary lit."_qs}}));

    const QString dupont = u"Il dit : Voilà le Général Dupont. Oui, Après la guerre, le Général Dupont revint. "
                           u"Voilà, Après tout, le Général Dupont."_qs;
    const QList<DetectedName> names = TextAnalysis::findNames(dupont);
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0].name, u"Général Dupont"_qs);
    EXPECT_EQ(names[0].count, 3);

    // Titles match without their accents; a title with no capitalised word after it is no name.
    EXPECT_EQ(TextAnalysis::findNames(u"Vint Soeur Anne. Puis Soeur Anne. Et Soeur Anne, la Soeur."_qs),
              (QList<DetectedName>{{u"Soeur Anne"_qs, 3, 5, u"Vint Soeur Anne."_qs}}));
}

TEST(TextAnalysis, NamesAreOrderedByCountAndCapped)
{
    // Thirty names with counts 3 to 6, each met first in turn.
    QString text;
    QList<DetectedName> expected;
    for (int k = 0; k < 30; ++k) {
        const QString name = u"Zed"_qs + QChar(u'a' + k / 26) + QChar(u'a' + k % 26);
        const int count = 3 + k % 4;
        expected.append({name, count, text.size() + 6, u"Voici "_qs + name + u" ici."_qs});
        for (int i = 0; i < count; ++i)
            text += u"Voici "_qs + name + u" ici. "_qs;
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [](const DetectedName& a, const DetectedName& b) { return a.count > b.count; });
    expected.resize(TextAnalysis::maxNames);
    EXPECT_EQ(TextAnalysis::findNames(text), expected);
}

TEST(FrenchWords, StopWordsAreMatchedLowerCasedNotFolded)
{
    EXPECT_TRUE(FrenchWords::isStopWord(u"Être"));
    EXPECT_FALSE(FrenchWords::isStopWord(u"etre"));
    EXPECT_TRUE(FrenchWords::isStopWord(u"QU"));
    EXPECT_TRUE(FrenchWords::isStopWord(u"déjà"));
    EXPECT_FALSE(FrenchWords::isStopWord(u"deja"));
    EXPECT_FALSE(FrenchWords::isStopWord(u"maison"));
}

// The sentences and words are read in one pass over a table of character classes; on the edge
// cases it reads as the split it replaced did, sentence by sentence and then word by word.
TEST(TextAnalysis, EdgeCasesReadAsBefore)
{
    const struct
    {
        QString text;
        DocumentAnalysis analysis;
    } cases[] = {
        {u""_qs, {}},
        {u" \t\n\u00A0\u3000"_qs, {}},
        {u"Marie part.\r\nPuis Marie rit.\r\nEt Marie revient.\r\nAlors Marie chante."_qs,
         {{{u"Marie part."_qs, 0, 1.0},
           {u"Puis Marie rit."_qs, 13, 1.0},
           {u"Et Marie revient."_qs, 30, 1.0},
           {u"Alors Marie chante."_qs, 49, 1.0}},
          {{u"Marie"_qs, 4, 0, u"Marie part."_qs}}}},
        // U+0085 ends no sentence; the other white space of the set does.
        {u"Un.\u0085Deux trois.\u00A0Quatre cinq.\u2028Six sept. Huit\u3000neuf.\uFEFFFin."_qs,
         {{{u"Un.\u0085Deux trois."_qs, 0, 1.0},
           {u"Quatre cinq."_qs, 16, 1.0},
           {u"Six sept."_qs, 29, 1.0},
           {u"Huit\u3000neuf."_qs, 39, 1.0},
           {u"Fin."_qs, 50, 1.0}},
          {}}},
        {u"Le 😀 chat. Puis 😀Marie part. Ensuite Marie😀 rit. Et Marie dort 𝔸𝔹."_qs,
         {{{u"Le 😀 chat."_qs, 0, 1.0},
           {u"Puis 😀Marie part."_qs, 12, 1.0},
           {u"Ensuite Marie😀 rit."_qs, 31, 1.0},
           {u"Et Marie dort 𝔸𝔹."_qs, 52, 1.0}},
          {{u"Marie"_qs, 3, 19, u"Puis 😀Marie part."_qs}}}},
        // One-letter pieces are dropped with their word; a title at the very end pairs with none.
        {u"a. b. c. Voici Madame Bovary. Puis Madame Bovary lit. Et Madame Bovary\r\ndort. Madame"_qs,
         {{}, {{u"Madame Bovary"_qs, 3, 15, u"Voici Madame Bovary."_qs}}}},
        {u"Pomme rouge vive belle.\r\nPomme jaune douce ronde.\rPomme verte acide dure.\n\nPomme mûre tendre "
         u"fine… Pomme brune molle vieille?! Pomme rose petite jolie. Pomme noire tombée seule."_qs,
         {{{u"Pomme rouge vive belle."_qs, 0, 5.0},
           {u"Pomme jaune douce ronde."_qs, 25, 5.0},
           {u"Pomme verte acide dure."_qs, 50, 5.0},
           {u"Pomme mûre tendre fine…"_qs, 75, 5.0},
           {u"Pomme brune molle vieille?!"_qs, 99, 5.0},
           {u"Pomme rose petite jolie."_qs, 127, 5.0}},
          {}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextAnalysis::analyse(c.text), c.analysis) << c.text.toStdString();
}
