/*
 * Checks the bundled JSON string tables against the French one, which sets the keys, their order
 * and their placeholders. readTable gives two views of a file: rawKeys scans the bytes for the
 * keys as written, and Qt's parser supplies the values. One test fixes the number and grouping of
 * the French keys, the parameterised one compares each listed language with French through
 * keyDifferences and placeholders, and the last holds some plural texts to their exact wording. A
 * table that is absent is skipped, except the French one, which must exist.
 */
#include "core/i18n/app_language.h"
#include "core/utils/white_space.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace lirafon;

namespace lirafon {
// Names the parameterised cases by language code.
void PrintTo(AppLanguage language, std::ostream* out)
{
    *out << AppLanguages::code(language).toStdString();
}
} // namespace lirafon

namespace {

// One table file in several forms. When the file cannot be opened, present stays false and the
// rest stays empty.
struct RawTable
{
    bool present = false;
    // Kept so that the parameterised test can parse again for the error and look at the first
    // characters of the file.
    QByteArray bytes;
    // The keys of the top-level object in file order, duplicates kept: a JSON reader keeps only
    // the last of two equal keys and would hide the first.
    QStringList keys;
    // Used for values only: QJsonObject sorts its keys, so the order in the file cannot be read
    // from it.
    QJsonObject object;
};

// The top-level keys as written: a string at depth 1 followed by a colon.
QStringList rawKeys(const QByteArray& bytes)
{
    QStringList keys;
    // The outer object's own keys sit at depth 1. Brackets inside strings do not count, because
    // the string branch below steps over the whole literal.
    int depth = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            const qsizetype start = i + 1;
            // Leaves i on the closing quote. A backslash also skips the character after it, so an
            // escaped quote does not end the string. If the string is never closed, i runs past
            // the end and the outer loop stops.
            for (++i; i < bytes.size() && bytes[i] != '"'; ++i) {
                if (bytes[i] == '\\')
                    ++i;
            }
            // A colon after optional white space tells a key from a string value. The search uses
            // its own index, so the outer loop resumes right after the closing quote.
            qsizetype next = i + 1;
            while (next < bytes.size() && QByteArrayView(" \t\r\n").contains(bytes[next]))
                ++next;
            if (depth == 1 && next < bytes.size() && bytes[next] == ':') {
                // Keys are plain dotted names; decode through JSON so escapes cannot hide one.
                const QByteArray literal = "[" + bytes.mid(start - 1, i - start + 2) + "]";
                // The literal includes both quotes: with the opening one at 5 and the closing one
                // at 8, start is 6 and mid(5, 4) is taken. The array around it is needed because
                // fromJson expects an array or object at the top level.
                keys.append(QJsonDocument::fromJson(literal).array().at(0).toString());
            }
        }
    }
    return keys;
}

// Finds the file by language code, so French is :/strings/fr.json. Broken JSON is not reported
// here; it only leaves object empty.
RawTable readTable(AppLanguage language)
{
    RawTable table;
    QFile file(QStringLiteral(":/strings/%1.json").arg(AppLanguages::code(language)));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    table.present = true;
    table.bytes = file.readAll();
    table.keys = rawKeys(table.bytes);
    table.object = QJsonDocument::fromJson(table.bytes).object();
    return table;
}

// The distinct placeholders of a text, sorted and joined: "{count} {folder}".
std::string placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{[^{}]*\\}"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found.append(match.captured());
    // Only the set of placeholders counts, since a translation may move or repeat them: "{b} {a}
    // {b}" and "{a} {b}" both give "{a} {b}".
    found.removeDuplicates();
    found.sort();
    return found.join(u' ').toStdString();
}

// What differs between a file's keys and the French ones, readably; empty when nothing does.
std::string keyDifferences(const QStringList& keys, const QStringList& reference)
{
    QStringList problems;
    QSet<QString> seen;
    for (const QString& key : keys) {
        if (seen.contains(key))
            problems.append(u"twice: "_qs + key);
        seen.insert(key);
        if (!reference.contains(key))
            problems.append(u"not a key: "_qs + key);
    }
    for (const QString& key : reference) {
        if (!seen.contains(key))
            problems.append(u"missing: "_qs + key);
    }
    // Order is examined only once the keys themselves agree. By then keys has no repeats and
    // nothing foreign to the reference, so it cannot be longer and reference[i] stays in range.
    // Only the first mismatch is reported, as one moved key shifts those after it.
    if (problems.isEmpty() && keys != reference) {
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (keys[i] != reference[i]) {
                problems.append(u"out of order from: "_qs + keys[i] + u", expected "_qs + reference[i]);
                break;
            }
        }
    }
    return problems.join(u'\n').toStdString();
}

// Read on first use and then kept, because the tests ask for it again inside their loops.
const RawTable& french()
{
    static const RawTable table = readTable(AppLanguage::french);
    return table;
}

class StringTableFile : public testing::TestWithParam<AppLanguage>
{};

} // namespace

TEST(StringTable, FrenchHoldsEveryKeyOnceWithCompletePluralPairs)
{
    ASSERT_TRUE(french().present);
    // Adding or removing a key means changing this number and its group's count below; the group
    // counts add up to the same 367.
    ASSERT_EQ(french().keys.size(), 367);
    // A set drops repeats, so an equal size shows that each key is listed once.
    EXPECT_EQ(QSet<QString>(french().keys.cbegin(), french().keys.cend()).size(), 367);

    static const QRegularExpression keyShape(QStringLiteral("^[a-z]+(\\.[A-Za-z0-9]+)+$"));
    QMap<QString, int> groups;
    for (const QString& key : french().keys) {
        EXPECT_TRUE(keyShape.match(key).hasMatch()) << key.toStdString();
        // Groups go by the first part alone: "player.marks.notes.one" counts under "player".
        ++groups[key.section(u'.', 0, 0)];
        // A pair is known by its ".one" form: "files.kind.other" is a plain key, not half a pair.
        if (key.endsWith(u".one")) {
            // Dropping the four characters of ".one" turns "files.count.one" into "files.count",
            // and so into "files.count.other".
            const QString other = key.chopped(4) + QStringLiteral(".other");
            EXPECT_TRUE(french().keys.contains(other)) << key.toStdString() << " lacks " << other.toStdString();
        }
    }
    const QMap<QString, int> expected{{u"onb"_qs, 15},   {u"nav"_qs, 5},     {u"home"_qs, 15},    {u"settings"_qs, 24},
                                      {u"action"_qs, 9}, {u"player"_qs, 78}, {u"library"_qs, 57}, {u"storage"_qs, 23},
                                      {u"app"_qs, 1},    {u"learn"_qs, 57},  {u"speak"_qs, 30},   {u"files"_qs, 53}};
    EXPECT_EQ(groups, expected);
}

TEST_P(StringTableFile, HoldsTheFrenchKeysInOrderWithTheirPlaceholders)
{
    const AppLanguage language = GetParam();
    const RawTable table = readTable(language);
    if (!table.present)
        GTEST_SKIP() << "no table yet for " << AppLanguages::code(language).toStdString();

    // Parsed a second time for the error alone, which readTable does not keep.
    QJsonParseError error;
    QJsonDocument::fromJson(table.bytes, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(table.bytes.startsWith("{\n  \"")) << "one flat object, indented by two spaces";

    EXPECT_EQ(keyDifferences(table.keys, french().keys), "") << "the French keys, once each, in the French order";
    for (const QString& key : french().keys) {
        // A key that is not there gives an undefined value, which is not a string, so the test
        // stops at the first such key.
        const QJsonValue value = table.object.value(key);
        ASSERT_TRUE(value.isString()) << key.toStdString();
        const QString text = value.toString();
        EXPECT_FALSE(WhiteSpace::isBlank(text)) << key.toStdString();
        EXPECT_EQ(placeholders(text), placeholders(french().object.value(key).toString())) << key.toStdString();
    }
}

// A language is checked only if it is listed here. Its code becomes the end of the case's name,
// which GoogleTest requires to be unique and free of punctuation such as '-'.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, StringTableFile,
                         testing::Values(AppLanguage::french, AppLanguage::english, AppLanguage::kinyarwanda,
                                         AppLanguage::swahili, AppLanguage::lingala, AppLanguage::spanish,
                                         AppLanguage::portuguese, AppLanguage::german, AppLanguage::arabic),
                         [](const auto& info) { return AppLanguages::code(info.param).toStdString(); });

// The plural pairs whose texts are fixed in French, English and Kinyarwanda.
TEST(StringTable, TellingRowsAreExact)
{
    struct Row
    {
        const char16_t* key;
        const char16_t* fr;
        const char16_t* en;
        const char16_t* rw;
    };
    // The ".one" text of player.marks.notes writes the 1 out in all three languages, so it has no
    // placeholder to fill.
    const Row rows[] = {
        {u"player.words.one", u"{count} mot", u"{count} word", u"ijambo {count}"},
        {u"player.words.other", u"{count} mots", u"{count} words", u"amagambo {count}"},
        {u"player.marks.notes.one", u"1 note", u"1 note", u"inyandiko 1"},
        {u"player.marks.notes.other", u"{count} notes", u"{count} notes", u"inyandiko {count}"},
        {u"library.paste.words.one", u"{count} mot", u"{count} word", u"ijambo {count}"},
        {u"library.paste.words.other", u"{count} mots", u"{count} words", u"amagambo {count}"},
        {u"learn.wordsWaiting.one", u"{count} mot vous attend.", u"{count} word is waiting for you.",
         u"Ijambo {count} rirakutegereje."},
        {u"learn.wordsWaiting.other", u"{count} mots vous attendent.", u"{count} words are waiting for you.",
         u"Amagambo {count} arakutegereje."},
        {u"files.count.one", u"{count} fichier", u"{count} file", u"dosiye {count}"},
        {u"files.count.other", u"{count} fichiers", u"{count} files", u"dosiye {count}"},
        {u"files.scanned.one", u"{count} fichier dans vos dossiers", u"{count} file in your folders",
         u"dosiye {count} mu bubiko bwawe"},
        {u"files.scanned.other", u"{count} fichiers dans vos dossiers", u"{count} files in your folders",
         u"dosiye {count} mu bubiko bwawe"},
    };
    // Each language is paired with the member of Row that holds its texts, and row.*column then
    // picks the expected text.
    for (const auto& [language, column] :
         {std::pair{AppLanguage::french, &Row::fr}, std::pair{AppLanguage::english, &Row::en},
          std::pair{AppLanguage::kinyarwanda, &Row::rw}}) {
        const RawTable table = readTable(language);
        if (!table.present)
            continue;
        for (const Row& row : rows) {
            EXPECT_EQ(table.object.value(QString::fromUtf16(row.key)).toString().toStdString(),
                      QString::fromUtf16(row.*column).toStdString())
                << AppLanguages::code(language).toStdString() << " " << QString::fromUtf16(row.key).toStdString();
        }
    }
}
