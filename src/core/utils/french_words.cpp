/*
 * Prepares French words for matching in two independent ways: one function folds accents and
 * ligatures through a rule table, the other tells whether a word is a function word by looking it
 * up in a set built once from a constant list. The two work on different spellings. The list keeps
 * its accents, so a word has to be tested before it is folded, not after.
 */
#include "core/utils/french_words.h"

#include "core/utils/text_folding.h"

#include <QSet>

namespace lirafon::FrenchWords {

namespace {

// Each rule replaces any one letter of the left string by the whole right string. The ligatures
// give two letters, which shifts later offsets: "cœur" becomes "coeur" with sources 0, 1, 1, 2, 3
// and the closing 4.
constexpr TextFolding::Rule vocabularyFold[] = {
    {u"àâäá", u"a"}, {u"ç", u"c"}, {u"èéêë", u"e"}, {u"îïí", u"i"}, {u"ôöó", u"o"},
    {u"ùûüú", u"u"}, {u"ÿ", u"y"}, {u"ñ", u"n"},    {u"œ", u"oe"},  {u"æ", u"ae"},
};

// Entries must be lower case and accented, because the lookup changes nothing but case. Elided
// forms stand without their apostrophe, so "l" matches and "l'" does not.
constexpr std::u16string_view stopWordList[] = {
    u"le",       u"la",    u"les",      u"un",      u"une",       u"des",      u"du",        u"de",      u"au",
    u"aux",      u"ce",    u"cet",      u"cette",   u"ces",       u"mon",      u"ton",       u"son",     u"ma",
    u"ta",       u"sa",    u"mes",      u"tes",     u"ses",       u"notre",    u"votre",     u"leur",    u"nos",
    u"vos",      u"leurs", u"quel",     u"quelle",  u"quels",     u"quelles",  u"tout",      u"toute",   u"tous",
    u"toutes",   u"aucun", u"aucune",   u"chaque",  u"plusieurs", u"certains", u"certaines", u"je",      u"tu",
    u"il",       u"elle",  u"on",       u"nous",    u"vous",      u"ils",      u"elles",     u"me",      u"te",
    u"se",       u"lui",   u"y",        u"en",      u"moi",       u"toi",      u"soi",       u"eux",     u"celui",
    u"celle",    u"ceux",  u"celles",   u"qui",     u"que",       u"quoi",     u"dont",      u"où",      u"lequel",
    u"laquelle", u"cela",  u"ceci",     u"ça",      u"est",       u"sont",     u"était",     u"étaient", u"être",
    u"suis",     u"es",    u"sommes",   u"êtes",    u"sera",      u"seront",   u"serait",    u"a",       u"as",
    u"ai",       u"ont",   u"avait",    u"avaient", u"avoir",     u"avons",    u"avez",      u"aura",    u"auront",
    u"aurait",   u"fait",  u"faire",    u"fais",    u"font",      u"faisait",  u"peut",      u"peuvent", u"pouvait",
    u"pouvoir",  u"doit",  u"doivent",  u"devait",  u"devoir",    u"va",       u"vont",      u"allait",  u"aller",
    u"dit",      u"dire",  u"disait",   u"été",     u"eu",        u"à",        u"dans",      u"par",     u"pour",
    u"sur",      u"sous",  u"avec",     u"sans",    u"entre",     u"vers",     u"chez",      u"depuis",  u"pendant",
    u"avant",    u"après", u"contre",   u"et",      u"ou",        u"mais",     u"donc",      u"or",      u"ni",
    u"car",      u"si",    u"comme",    u"quand",   u"parce",     u"puis",     u"alors",     u"ainsi",   u"aussi",
    u"encore",   u"déjà",  u"toujours", u"jamais",  u"plus",      u"moins",    u"très",      u"trop",    u"peu",
    u"bien",     u"mal",   u"ne",       u"pas",     u"non",       u"oui",      u"même",      u"autre",   u"autres",
    u"tel",      u"telle", u"là",       u"ici",     u"cependant", u"pourtant", u"enfin",     u"ensuite", u"d",
    u"l",        u"n",     u"s",        u"c",       u"j",         u"m",        u"t",         u"qu",
};
} // namespace

QString fold(QStringView text, QList<qsizetype>* sources)
{
    return TextFolding::fold(text, vocabularyFold, sources);
}

bool isStopWord(QStringView word)
{
    // Built on the first call and then reused; the language makes this initialisation thread-safe,
    // and the set is const afterwards. A word listed twice is stored once.
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (std::u16string_view w : stopWordList)
            set.insert(QString::fromUtf16(w.data(), w.size()));
        return set;
    }();
    // "Déjà" is found here, "deja" is not.
    return words.contains(word.toString().toLower());
}

} // namespace lirafon::FrenchWords
