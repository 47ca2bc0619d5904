/*
 * Checks how saved words become quiz questions: which kind a word gets, what its prompt, options
 * and hint hold, and which answers count as right. The helpers make entries and turn a built
 * question into the state the quiz displays, and a table of cases runs through them with scripted
 * draws so that the results are exact. Later tests use seeded draws instead and check rules that
 * must hold over many seeds. The kind depends on the entry's box, context and note, and on how
 * many distractors the vocabulary yields.
 */
#include "core/utils/french_words.h"
#include "core/utils/text_printers.h"
#include "core/utils/white_space.h"
#include "features/learn/quiz_builder.h"
#include "features/learn/quiz_state.h"
#include "scripted_random_source.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

// Derives the folded form from the trimmed word, so " maison " and "maison" share one normalised
// value. The id is built from the word as given, which keeps ids distinct as long as a test
// doesn't save the same spelling twice.
VocabularyEntry saved(const QString& word, std::optional<QString> context = std::nullopt,
                      std::optional<QString> note = std::nullopt, int box = 0)
{
    VocabularyEntry entry;
    entry.id = u"id-"_qs + word;
    entry.word = word;
    entry.normalised = FrenchWords::fold(WhiteSpace::trimmed(word));
    entry.context = std::move(context);
    entry.note = std::move(note);
    entry.box = box;
    return entry;
}

// The question as the quiz shows it.
QuizState shown(const std::shared_ptr<const QuizQuestion>& question)
{
    return QuizState::of(QuizProgress({question}));
}

// Keeps the expected keys apart from the code under test. An unknown kind gives an empty string,
// so a new kind needs its row here before a case can expect its prompt.
QString promptKeyOf(const QString& kind)
{
    static const QHash<QString, QString> keys = {
        {u"recall"_qs, u"learn.quiz.remember"_qs},     {u"write"_qs, u"learn.quiz.typeMissing"_qs},
        {u"cloze"_qs, u"learn.quiz.missingWord"_qs},   {u"note"_qs, u"learn.quiz.whichWord"_qs},
        {u"reverseNote"_qs, u"learn.quiz.meaning"_qs},
    };
    return keys.value(kind);
}

// Three other saved words of the asked word's length, with notes and without contexts.
const QList<VocabularyEntry> garden = {
    saved(u"jardin"_qs, std::nullopt, u"un lieu planté"_qs),
    saved(u"soleil"_qs, std::nullopt, u"l’astre du jour"_qs),
    saved(u"chemin"_qs, std::nullopt, u"une voie"_qs),
};

QList<VocabularyEntry> with(const VocabularyEntry& asked, const QList<VocabularyEntry>& others)
{
    return QList<VocabularyEntry>{asked} + others;
}

} // namespace

TEST(QuizBuilder, ChoosesTheKindAndItsContent)
{
    struct Case
    {
        const char* name;
        VocabularyEntry asked;
        QList<VocabularyEntry> others;
        // With zeros, a shuffle of four takes three draws and swaps the last open place with the
        // first each time: jardin soleil chemin grande becomes soleil chemin grande jardin. The
        // first three join the answer as maison soleil chemin grande, which three more zeros turn
        // into soleil chemin grande maison, so the answer ends at index 3.
        QList<qsizetype> draws; // after them every shuffle leaves its list as it is
        // Decides between the two note questions: true asks for the meaning if enough other notes
        // exist, false asks for the word.
        QList<bool> truths;
        QString kind;
        QString prompt;
        QStringList options;
        // Position of the answer after the options are shuffled, or -1 for the typed and recall
        // kinds, which have no options.
        int answerIndex;
        QString hint;
    };
    const VocabularyEntry shared = saved(u"maison"_qs, std::nullopt, u"un abri"_qs);
    // The rows follow the choice of kind. A context that contains the word gives a blank: from box
    // 2 up the word is typed, and below that it is a choice if at least two distractors exist and
    // typed if not. Without a blank, a note that isn't blank gives a choice, and with neither the
    // word is recalled.
    const Case cases[] = {
        {"box 3 with its word in the context: typed",
         saved(u"maison"_qs, u"La maison est grande."_qs, {}, 3),
         garden,
         {},
         {},
         u"write"_qs,
         u"La ……… est grande."_qs,
         {},
         -1,
         u"m… (6 lettres)"_qs},
        {"box 1 with two distractors or more: missing word",
         saved(u"maison"_qs, u"La maison est grande."_qs, {}, 1),
         garden,
         {},
         {},
         u"cloze"_qs,
         u"La ……… est grande."_qs,
         {u"maison"_qs, u"jardin"_qs, u"soleil"_qs, u"chemin"_qs},
         0,
         {}},
        // The candidates' shuffle comes first (jardin soleil chemin grande, rotated), then the options'.
        {"every draw 0, in the documented order",
         saved(u"maison"_qs, u"La maison est grande."_qs, {}, 1),
         garden,
         {0, 0, 0, 0, 0, 0},
         {},
         u"cloze"_qs,
         u"La ……… est grande."_qs,
         {u"soleil"_qs, u"chemin"_qs, u"grande"_qs, u"maison"_qs},
         3,
         {}},
        {"no context and no note: recall", saved(u"maison"_qs), garden, {}, {}, u"recall"_qs, u"maison"_qs, {}, -1, {}},
        {"a context with another inflection has no blank",
         saved(u"cheval"_qs, u"Les chevaux courent."_qs, {}, 3),
         garden,
         {},
         {},
         u"recall"_qs,
         u"cheval"_qs,
         {},
         -1,
         {}},
        {"chat is blanked inside achat",
         saved(u"chat"_qs, u"Il fait un achat."_qs, {}, 2),
         garden,
         {},
         {},
         u"write"_qs,
         u"Il fait un a………."_qs,
         {},
         -1,
         u"c… (4 lettres)"_qs},
        {"eleve matches Élève and blanks it",
         saved(u"eleve"_qs, u"Un Élève attentif."_qs, {}, 2),
         garden,
         {},
         {},
         u"write"_qs,
         u"Un ……… attentif."_qs,
         {},
         -1,
         u"e… (5 lettres)"_qs},
        {"œ before the word folds to two letters",
         saved(u"maison"_qs, u"Un œuf et la maison"_qs, {}, 2),
         garden,
         {},
         {},
         u"write"_qs,
         u"Un œuf et la ………"_qs,
         {},
         -1,
         u"m… (6 lettres)"_qs},
        {"İ before the word lower-cases to two units",
         saved(u"maison"_qs, u"İci la maison rit"_qs, {}, 2),
         garden,
         {},
         {},
         u"write"_qs,
         u"İci la ……… rit"_qs,
         {},
         -1,
         u"m… (6 lettres)"_qs},
        {"a match that starts inside œ blanks the whole œ",
         saved(u"oeuvre"_qs, u"Une Œuvre forte"_qs, {}, 2),
         garden,
         {},
         {},
         u"write"_qs,
         u"Une ……… forte"_qs,
         {},
         -1,
         u"o… (6 lettres)"_qs},
        {"the hint counts the trimmed word",
         saved(u" maison "_qs, u"Une maison est là."_qs, {}, 2),
         garden,
         {},
         {},
         u"write"_qs,
         u"Une………est là."_qs,
         {},
         -1,
         u"m… (6 lettres)"_qs},
        {"the hint keeps a whole first code point",
         saved(u"𝔸rbre"_qs, u"Un 𝔸rbre."_qs, {}, 2),
         garden,
         {},
         {},
         u"write"_qs,
         u"Un ………."_qs,
         {},
         -1,
         u"𝔸… (6 lettres)"_qs},
        {"a note and a true draw: which meaning",
         saved(u"maison"_qs, {}, u" un logement "_qs),
         garden,
         {},
         {true},
         u"reverseNote"_qs,
         u"maison"_qs,
         {u"un logement"_qs, u"un lieu planté"_qs, u"l’astre du jour"_qs, u"une voie"_qs},
         0,
         {}},
        {"a note and a false draw: which word",
         saved(u"maison"_qs, {}, u"un logement"_qs),
         garden,
         {},
         {false},
         u"note"_qs,
         u"un logement"_qs,
         {u"maison"_qs, u"jardin"_qs, u"soleil"_qs, u"chemin"_qs},
         0,
         {}},
        {"a true draw with one other note: which word",
         saved(u"maison"_qs, {}, u"un logement"_qs),
         {garden[0], saved(u"soleil"_qs), saved(u"chemin"_qs)},
         {},
         {true},
         u"note"_qs,
         u"un logement"_qs,
         {u"maison"_qs, u"jardin"_qs, u"soleil"_qs, u"chemin"_qs},
         0,
         {}},
        {"a blank note counts as none",
         saved(u"maison"_qs, {}, u" \u00A0"_qs),
         garden,
         {},
         {true},
         u"recall"_qs,
         u"maison"_qs,
         {},
         -1,
         {}},
        // The other word's identical note and a note two words share are each left out or offered once.
        {"notes are offered once and never the word's own",
         shared,
         {saved(u"cabane"_qs, {}, u" un abri "_qs), saved(u"jardin"_qs, {}, u"un lieu planté"_qs),
          saved(u"prairie"_qs, {}, u" un lieu planté"_qs), saved(u"soleil"_qs, {}, u"l’astre du jour"_qs)},
         {},
         {true},
         u"reverseNote"_qs,
         u"maison"_qs,
         {u"un abri"_qs, u"un lieu planté"_qs, u"l’astre du jour"_qs},
         0,
         {}},
        {"two saved words give each other one distractor: typed",
         saved(u"maison"_qs, u"La maison."_qs),
         {saved(u"jardin"_qs)},
         {},
         {},
         u"write"_qs,
         u"La ………."_qs,
         {},
         -1,
         u"m… (6 lettres)"_qs},
        {"two saved words without a blank: recall",
         saved(u"jardin"_qs),
         {saved(u"maison"_qs, u"La maison."_qs)},
         {},
         {},
         u"recall"_qs,
         u"jardin"_qs,
         {},
         -1,
         {}},
        {"a gathered word that folds like a saved one is offered as saved",
         saved(u"maison"_qs, u"Une maison."_qs, {}, 1),
         {saved(u"Forêt"_qs), saved(u"arbre"_qs, u"La foret est belle."_qs)},
         {},
         {},
         u"cloze"_qs,
         u"Une ………."_qs,
         {u"maison"_qs, u"Forêt"_qs, u"arbre"_qs, u"belle"_qs},
         0,
         {}},
        // Paris, met capitalised inside a paragraph first, is a name: never gathered, not even as "paris".
        {"words are gathered from contexts, names left out",
         saved(u"table"_qs, u"La table."_qs),
         {saved(u"ab"_qs, u"Hier Paris dormait. Puis paris revint."_qs)},
         {},
         {},
         u"cloze"_qs,
         u"La ………."_qs,
         {u"table"_qs, u"hier"_qs, u"revint"_qs, u"dormait"_qs},
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedRandomSource random(c.draws, c.truths);
        const QuizQuestions questions = QuizBuilder::build({c.asked}, with(c.asked, c.others), random);
        ASSERT_EQ(questions.size(), 1);
        const QuizState state = shown(questions[0]);
        EXPECT_EQ(state.kind, c.kind);
        EXPECT_EQ(state.promptKey, promptKeyOf(c.kind));
        EXPECT_EQ(state.prompt, c.prompt);
        EXPECT_EQ(state.options, c.options);
        EXPECT_EQ(state.answerIndex, c.answerIndex);
        EXPECT_EQ(state.hint, c.hint);
        EXPECT_EQ(state.entryId, c.asked.id);
    }
}

TEST(QuizBuilder, AsksEachEntryInOrderAndNothingForNoEntry)
{
    EXPECT_TRUE(QuizBuilder::build({}, garden).isEmpty());
    // Asks the third word before the first, so a builder that walked the vocabulary instead of the
    // asked list would return them the other way round.
    const QuizQuestions questions = QuizBuilder::build({garden[2], garden[0]}, garden);
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[0]->entry().id, garden[2].id);
    EXPECT_EQ(questions[1]->entry().id, garden[0].id);
}

TEST(QuizBuilder, AnswersAreCheckedByKind)
{
    test::ScriptedRandomSource random;
    // Box 2 with the word in its context forces a typed question. The pointer taken below borrows
    // from this list, which must stay alive while it is used.
    const QuizQuestions typed = QuizBuilder::build({saved(u"maison"_qs, u"Une maison."_qs, {}, 2)}, garden, random);
    const auto* write = dynamic_cast<const WriteQuestion*>(typed[0].get());
    ASSERT_TRUE(write);
    // Answers are compared trimmed and folded: capitals, the ï and outer spaces, including the
    // no-break one, don't matter. An inner space or an extra s still makes a different word, and
    // an empty answer is wrong.
    const std::pair<QString, bool> answers[] = {
        {u"maison"_qs, true}, {u"  MAISON \u00A0"_qs, true}, {u"maïson"_qs, true}, {u"maisons"_qs, false},
        {u""_qs, false},      {u"mai son"_qs, false},
    };
    for (const auto& [text, right] : answers)
        EXPECT_EQ(write->isCorrect(text), right) << text.toStdString();

    const QuizQuestions chosen = QuizBuilder::build({saved(u"maison"_qs, u"Une maison."_qs, {}, 0)}, garden);
    const auto* choice = dynamic_cast<const ChoiceQuestion*>(chosen[0].get());
    ASSERT_TRUE(choice);
    // Runs from one below the first index to one past the last, which is -1 to 4 with four
    // options, so picks outside the list must come back as wrong.
    for (qsizetype i = -1; i <= choice->options().size(); ++i)
        EXPECT_EQ(choice->isCorrect(i), i == choice->answerIndex()) << i;
}

// Over many seeds: at most four options, distinct after folding, the answer once and where
// answerIndex says.
TEST(QuizBuilder, OptionsHoldTheAnswerOnceWhateverTheDraws)
{
    // The entries are mixed so that the run meets four kinds: forêt with box 4 is typed, the other
    // words with a context get a missing word, and pont, chemin and rive have a note alone. Élan
    // and Œuvre meet their lower-case forms in the contexts, which puts the folded comparison to
    // use.
    const QList<VocabularyEntry> vocabulary = {
        saved(u"Élan"_qs, u"Il prit son élan vers la rivière."_qs, u"un mouvement"_qs, 0),
        saved(u"rivière"_qs, u"La rivière coule sous le pont de Lyon."_qs, {}, 1),
        saved(u"pont"_qs, {}, u"un passage"_qs, 0),
        saved(u"forêt"_qs, u"Une forêt sombre et dense."_qs, u"des arbres"_qs, 4),
        saved(u"chemin"_qs, {}, u"une voie"_qs, 1),
        saved(u"Œuvre"_qs, u"Son œuvre est immense."_qs, u"une création"_qs, 0),
        saved(u"jardin"_qs, u"Un jardin fleuri derrière la maison."_qs, {}, 0),
        saved(u"rive"_qs, {}, u"un bord"_qs, 0),
    };
    QSet<QString> kinds;
    for (quint32 seed = 0; seed < 1000; ++seed) {
        SeededRandomSource random(seed);
        const QuizQuestions questions = QuizBuilder::build(vocabulary, vocabulary, random);
        ASSERT_EQ(questions.size(), vocabulary.size());
        for (const auto& question : questions) {
            kinds.insert(enumName(question->kind()));
            const auto* choice = dynamic_cast<const ChoiceQuestion*>(question.get());
            if (!choice)
                continue;
            // When the meaning is asked, the answer is the trimmed note; that kind needs a note,
            // so the dereference has a value. In the other choice kinds it is the word as saved.
            const QString answer = question->kind() == QuizQuestion::Kind::reverseNote
                                       ? WhiteSpace::trimmed(*question->entry().note)
                                       : question->entry().word;
            const QStringList& options = choice->options();
            SCOPED_TRACE(testing::Message() << "seed " << seed << ": " << options.join(u" | ").toStdString());
            // The answer and up to three distractors make four. A choice needs at least two
            // distractors, hence no fewer than three options.
            ASSERT_LE(options.size(), 4);
            ASSERT_GE(options.size(), 3);
            // Spellings that fold alike collapse in the set: Forêt beside foret would leave 3
            // entries for 4 options, and the sizes would differ.
            QSet<QString> folded;
            for (const QString& option : options)
                folded.insert(FrenchWords::fold(option));
            EXPECT_EQ(folded.size(), options.size());
            ASSERT_GE(choice->answerIndex(), 0);
            EXPECT_EQ(options[choice->answerIndex()], answer);
            EXPECT_EQ(options.count(answer), 1);
        }
    }
    // Both note kinds must turn up over the seeds, which shows that the draw between them is used.
    // Recall is absent because each entry here has either a context with its word or a note.
    EXPECT_EQ(kinds, (QSet<QString>{u"write"_qs, u"cloze"_qs, u"note"_qs, u"reverseNote"_qs}));
}

TEST(QuizBuilder, PicksAmongTheCandidatesClosestInLength)
{
    // Ten candidates: length differences 0, 1, 1, 2, 2 from the word, then 3 and more.
    const VocabularyEntry asked = saved(u"maison"_qs, u"La maison."_qs, {}, 1);
    QList<VocabularyEntry> vocabulary = {asked};
    // Near and far words are mixed and have no context, so neither list order nor gathered words
    // can pass for a choice by length.
    for (const char16_t* word : {u"printemps", u"jardin", u"rue", u"arbre", u"cathedrale", u"fenetre", u"rose",
                                 u"appartement", u"tableaux", u"interrupteur"})
        vocabulary.append(saved(QString::fromUtf16(word)));
    // The five nearest to maison's 6 letters: jardin 6, arbre 5, fenetre 7, rose 4 and tableaux 8.
    // The next ones, rue with 3 and printemps with 9, are 3 away and must not appear.
    const QSet<QString> closest = {u"jardin"_qs, u"arbre"_qs, u"fenetre"_qs, u"rose"_qs, u"tableaux"_qs};

    // One question shows three of the five near words, so if they are drawn evenly a given word is
    // left out 2 times in 5. Over 300 seeds it would hardly stay unseen.
    QSet<QString> offered;
    for (quint32 seed = 0; seed < 300; ++seed) {
        SeededRandomSource random(seed);
        const auto questions = QuizBuilder::build({asked}, vocabulary, random);
        const auto* cloze = dynamic_cast<const ClozeQuestion*>(questions[0].get());
        ASSERT_TRUE(cloze);
        EXPECT_EQ(cloze->options().size(), 4);
        for (const QString& option : cloze->options()) {
            if (option != asked.word)
                offered.insert(option);
        }
    }
    // Equality works both ways: a farther word that slips in fails it, and so does a near word
    // that is never offered.
    EXPECT_EQ(offered, closest);
}
