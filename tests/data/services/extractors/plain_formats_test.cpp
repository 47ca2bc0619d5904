/*
 * Checks how plain text, Markdown, JSON and CSV bytes become paragraphs, chapter marks and titles,
 * and how the layers beneath them behave. Bytes are either decoded to UTF-16 first or read
 * straight as UTF-8, and the document builder then collapses white space and records where
 * chapters begin. Where a fast reading stands in for a simple rule, a test compares the two over
 * generated input, the rule being a regular expression, a slower path or Qt's own check. The
 * generators start from fixed seeds, so a failing text comes back on the next run. The tests share
 * no state.
 */
#include "core/utils/white_space.h"
#include "data/services/extractors/decode_text.h"
#include "data/services/extractors/delimited_text_extractor.h"
#include "data/services/extractors/document_builder.h"
#include "data/services/extractors/markdown_emphasis.h"
#include "data/services/extractors/prose_extractor.h"
#include "extraction_test_support.h"

#include <QRegularExpression>

using namespace lirafon;
using namespace lirafon::test;

namespace {

// Hands the text over as UTF-8 without adding a byte-order mark, so tests built on this helper
// exercise the format rules and leave the choice of encoding to the DecodeText tests.
QStringList textParagraphs(DocumentFormat format, const QString& text)
{
    return paragraphs(extract(format, text.toUtf8()));
}

} // namespace

TEST(DecodeText, ReadsUtf8Utf16AndWindows1252)
{
    // The literal is split after the mark because a hexadecimal escape takes in as many hex digits
    // as follow: unsplit, the letters "caf" would become part of the last escape.
    EXPECT_EQ(decodeText(QByteArray("\xEF\xBB\xBF"
                                    "caf\xC3\xA9")),
              u"café"_qs);
    EXPECT_EQ(decodeText(QByteArray("caf\xC3\xA9")), u"café"_qs);
    // 0xE9 opens a three-byte UTF-8 sequence, but nothing follows it, so the bytes are not UTF-8
    // and the Windows-1252 reading applies.
    EXPECT_EQ(decodeText(QByteArray("caf\xE9")), u"café"_qs);
    // Not UTF-8 without a byte-order mark: Windows-1252, whose quotes and euro sign Latin-1 lacks.
    EXPECT_EQ(decodeText(QByteArray("\x93"
                                    "oui\x94 \x80 \x81")),
              u"“oui” € \u0081"_qs);
    // The explicit length of 10 counts two bytes of mark and four two-byte units. Without it the
    // array would end at the first zero byte, just after the "c".
    EXPECT_EQ(decodeText(QByteArray("\xFF\xFE"
                                    "c\0a\0f\0\xE9\0",
                                    10)),
              u"café"_qs);
    EXPECT_EQ(decodeText(QByteArray("\xFE\xFF\0c\0a\0f\0\xE9", 10)), u"café"_qs);
    EXPECT_EQ(decodeText(QByteArray()), QString());
    // Only the first byte-order mark is dropped.
    EXPECT_EQ(decodeText(QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx")), u"\uFEFFx"_qs);
    // Strict UTF-8: overlong forms, surrogates and code points past U+10FFFF are Windows-1252.
    EXPECT_EQ(decodeText(QByteArray("\xF0\x9F\x98\x80 \xE0\xA0\x80")), u"😀 \u0800"_qs);
    // 0xC0 0xAF is an overlong form of the slash. Refused as UTF-8, it reads byte by byte as two
    // Windows-1252 characters.
    EXPECT_EQ(decodeText(QByteArray("\xC0\xAF")), u"À¯"_qs);
    // These bytes would encode the surrogate U+D800. In Windows-1252 they are "í", a no-break
    // space and the euro sign.
    EXPECT_EQ(decodeText(QByteArray("\xED\xA0\x80")), u"í\u00A0€"_qs);
    // These bytes would encode U+110000, one past the last code point. 0x90 has no Windows-1252
    // character and comes out as the control U+0090, as 0x81 does above.
    EXPECT_EQ(decodeText(QByteArray("\xF4\x90\x80\x80")), u"ô\u0090€€"_qs);
}

TEST(DocumentBuilder, CollapsesParagraphsAndPlacesMarks)
{
    // The byte-order mark U+FEFF counts as white space here, and a run that mixes a no-break space
    // with an ideographic one still becomes a single space.
    EXPECT_EQ(DocumentBuilder::collapseSpaces(u"\uFEFF a \t\n b\u00A0\u3000c \u0085"), u"a b c"_qs);
    // U+0085 is trimmed at the ends but is no run of "\s" inside.
    EXPECT_EQ(DocumentBuilder::collapseSpaces(u"a\u0085b"), u"a\u0085b"_qs);

    DocumentBuilder builder;
    // A blank chapter title is replaced by a numbered one. The number counts the chapters so far,
    // named ones included, which is why the third is "Chapitre 3" and not "Chapitre 2".
    builder.startChapter(u"  ");
    builder.writeParagraph(u"  un   deux ");
    builder.writeParagraph(u" \n ");
    builder.startChapter(u" Suite\n");
    builder.startChapter(u"");
    builder.writeParagraph(u"trois");
    const ExtractionResult result = builder.build(u"Titre"_qs);
    EXPECT_EQ(result.text, u"un deux\ntrois"_qs);
    // "un deux" takes 7 characters and its line feed one more, so the next paragraph starts at 8.
    // No paragraph lies between the last two chapters, so both point there. The blank paragraph
    // adds neither text nor a line feed.
    EXPECT_EQ(marks(result), (Marks{{u"Chapitre 1"_qs, 0}, {u"Suite"_qs, 8}, {u"Chapitre 3"_qs, 8}}));
    EXPECT_EQ(result.title, u"Titre"_qs);
    EXPECT_FALSE(result.author);
}

// No regular expression matches a text that holds a lone surrogate, and it has no UTF-8 form:
// wherever one comes from (a UTF-16 file, a JSON escape, a PDF string), it reads as U+FFFD.
TEST(DocumentBuilder, LoneSurrogatesBecomeReplacementCharacters)
{
    const QString high(QChar(0xD800));
    const QString low(QChar(0xDC00));
    DocumentBuilder builder;
    builder.startChapter(u"Partie "_qs + high);
    // The emoji is a valid surrogate pair between two lone halves: it has to survive while its
    // neighbours are replaced.
    builder.writeParagraph(low + u" un 😀 "_qs + high);
    const ExtractionResult result = builder.build(u"Titre "_qs + low, high);
    EXPECT_EQ(result.text, u"\uFFFD un 😀 \uFFFD"_qs);
    EXPECT_EQ(marks(result), (Marks{{u"Partie \uFFFD"_qs, 0}}));
    EXPECT_EQ(result.title, u"Titre \uFFFD"_qs);
    EXPECT_EQ(result.author, u"\uFFFD"_qs);
    // Little-endian units D800, "a", D83D and DE00: the first is alone because "a" follows it, and
    // the last two pair up as the emoji.
    EXPECT_EQ(decodeText(QByteArray("\xFF\xFE\x00\xD8"
                                    "a\0\x3D\xD8\x00\xDE",
                                    10)),
              u"\uFFFDa😀"_qs);
}

// The builder collapses in one pass, from UTF-16 or straight from UTF-8 with a vectorised path
// for plain ASCII; both must agree with the plain reading of the rule on any text.
TEST(DocumentBuilder, CollapsesLikeTheRegexRuleFromUtf16AndUtf8)
{
    // The slow but plain form of the rule: a run of the space class becomes one space, and the
    // ends are trimmed afterwards.
    const QRegularExpression runs(QString::fromUtf16(WhiteSpace::regexSpaceClass) + u'+');
    // The pieces mix real white space with lookalikes such as U+200B, which must stay, and with
    // characters of one to four UTF-8 bytes. The sixteen-letter piece makes plain ASCII stretches
    // long enough to fill a block.
    const QStringList alphabet{
        u"a"_qs,      u"Z"_qs,      u"é"_qs,      u"’"_qs,      u"😀"_qs,      u" "_qs,
        u"  "_qs,     u"\t"_qs,     u"\n"_qs,     u"\r\n"_qs,   u"\u00A0"_qs, u"\u2003"_qs,
        u"\u3000"_qs, u"\uFEFF"_qs, u"\u0085"_qs, u"\u200B"_qs, u"mot "_qs,   u"abcdefghijklmnop"_qs,
        u"\r"_qs,     u"\u2028"_qs, u"\u0080"_qs, u"\u07FF"_qs, u"ÿ"_qs,      u"\u0001"_qs};
    quint32 seed = 7;
    for (int round = 0; round < 3000; ++round) {
        QString text;
        // Unsigned arithmetic wraps at 2^32 by definition. The upper bits are used because the low
        // bits of such a generator repeat after short periods.
        seed = seed * 1103515245u + 12345u;
        const int parts = int((seed >> 16) % 24);
        for (int i = 0; i < parts; ++i) {
            seed = seed * 1103515245u + 12345u;
            text += alphabet[(seed >> 16) % alphabet.size()];
        }
        // The replacement works on a copy, since replace() changes its string and the original
        // text is still needed below. Trimming comes last because it also removes U+0085, which
        // the run pattern leaves alone.
        const QString expected = WhiteSpace::trimmed(QString(text).replace(runs, u" "_qs));
        ASSERT_EQ(DocumentBuilder::collapseSpaces(text), expected) << text.toStdString();
        DocumentBuilder builder;
        builder.writeUtf8Paragraph(text.toStdString());
        ASSERT_EQ(builder.build().text, expected) << text.toStdString();
        ASSERT_EQ(DocumentBuilder::isBlankUtf8(text.toStdString()), WhiteSpace::isBlank(text)) << text.toStdString();
    }
}

// The UTF-8 reading decodes sixteen bytes at a time while they are ASCII or two-byte letters:
// each case gives the same text wherever it falls in those blocks, after plain or accented
// letters, and malformed bytes read as U+FFFD as they did one by one.
TEST(DocumentBuilder, Utf8EdgeCasesReadTheSameAtEveryPlaceInABlock)
{
    // Each pair gives bytes and their reading between letters, so spaces at the ends of a case are
    // kept as one space and not trimmed. A truncated three-byte sequence gives one U+FFFD for each
    // of its bytes, and the letter after a lone lead byte is not swallowed.
    const std::pair<QByteArray, QString> inner[] = {
        {"\xC3\xA9", u"é"_qs},
        {"\xC3\xBF\xC3\x9F\xC3\x80", u"ÿßÀ"_qs},
        {"\xC2\x80\xC2\xA1\xDF\xBF", u"\u0080\u00A1\u07FF"_qs},
        {"\xE0\xA0\x80\xE2\x80\x99", u"\u0800’"_qs},
        {"\xF0\x9F\x98\x80", u"😀"_qs},
        {"\xF4\x8F\xBF\xBF", QString::fromUcs4(U"\U0010FFFF")},
        {" ", u" "_qs},
        {"  \t ", u" "_qs},
        {"\t\r\n\v\f", u" "_qs},
        {"\r\n\r\n", u" "_qs},
        {"\xC2\xA0", u" "_qs},
        {"\xC3\xA9\xC2\xA0\xC3\xA9", u"é é"_qs},
        {"\xE2\x80\xA8\xE2\x80\xA9\xE3\x80\x80\xE2\x80\xAF\xE2\x81\x9F\xE1\x9A\x80\xE2\x80\x80\xE2\x80\x8A\xEF\xBB\xBF",
         u" "_qs},
        {" \xC2\xA0 \xE2\x80\xA8 ", u" "_qs},
        {"\xC2\x85", u"\u0085"_qs},
        {" \xC2\x85 ", u" \u0085 "_qs},
        {"\xE2\x80\x8B", u"\u200B"_qs},
        {"\x01\x1F", u"\u0001\u001F"_qs},
        {"\x80", u"\uFFFD"_qs},
        {"\xC3", u"\uFFFD"_qs},
        {"\xC3\xA9\xA9", u"é\uFFFD"_qs},
        {"\xE2\x80", u"\uFFFD\uFFFD"_qs},
        {"\xF5\xFF", u"\uFFFD\uFFFD"_qs},
    };
    for (const auto& [bytes, expected] : inner) {
        // Lead lengths of 1 to 18 bytes move a case through a whole block and over its boundary.
        // Zero is left out because a leading space would then be at the paragraph's edge and be
        // trimmed.
        for (int place = 1; place < 19; ++place) {
            for (bool accented : {false, true}) {
                // Both leads take exactly "place" bytes: for 5, the accented one is two "é" of two
                // bytes and one "x", the plain one five "x".
                const QString lead =
                    accented ? u"é"_qs.repeated(place / 2) + QString(place % 2, u'x') : QString(place, u'x');
                DocumentBuilder builder;
                // The twenty letters behind the case leave more than a full block to read after
                // it, so a fault in resuming would show in the tail.
                builder.writeUtf8Paragraph((lead.toUtf8() + bytes + QByteArray(20, 'y')).toStdString());
                EXPECT_EQ(builder.build().text, lead + expected + QString(20, u'y'))
                    << bytes.toHex().toStdString() << " at " << place;
            }
        }
    }

    // Whole texts: the ends are trimmed of the whole set, and a blank text writes nothing.
    const std::pair<QByteArray, QString> whole[] = {
        {"", QString()},
        {"   ", QString()},
        {"\xC2\xA0\xE2\x80\xA8\t\r\n\xEF\xBB\xBF", QString()},
        {"\xC2\x85", QString()},
        {"\xC2\x85"
         "a\xC2\x85",
         u"a"_qs},
        {" \r\n a \r\n ", u"a"_qs},
        {"\xC3", u"\uFFFD"_qs},
        {"abcdefghijklmnop\xC3", u"abcdefghijklmnop\uFFFD"_qs},
        {"abcdefghijklmno\xC3\xA9", u"abcdefghijklmnoé"_qs},
        {"abcdefghijklmnopqrstuvwxyz \xC2\xA0", u"abcdefghijklmnopqrstuvwxyz"_qs},
    };
    for (const auto& [bytes, expected] : whole) {
        DocumentBuilder builder;
        // A first paragraph makes a blank one visible: if it wrote anything, even an empty line,
        // the text would no longer be just "x".
        builder.writeUtf8Paragraph("x");
        builder.writeUtf8Paragraph(bytes.toStdString());
        EXPECT_EQ(builder.build().text, expected.isEmpty() ? u"x"_qs : u"x\n"_qs + expected)
            << bytes.toHex().toStdString();
    }
}

// The UTF-8 check reads sixteen bytes at a time where it can: it must agree with Qt's on every
// sequence of up to four bytes, at every place in the blocks it reads.
TEST(DecodeText, Utf8CheckAgreesWithQt)
{
    // Twenty times "éa" makes 60 bytes of mixed one-byte and two-byte letters as surroundings for
    // the sequence.
    const QByteArray latin = QString(u"é"_qs + u"a"_qs).repeated(20).toUtf8();
    constexpr unsigned char tails[] = {0x00, 0x41, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC3, 0xFF};
    int checked = 0;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int second = 0; second <= 0xFF; ++second) {
            for (unsigned char third : tails) {
                // The two ends of the continuation range, 0x80 and 0xBF, and 0xFF, which UTF-8
                // does not use. The second byte takes all 256 values while the third and fourth
                // are sampled, which keeps the loop at 983,040 sequences.
                for (unsigned char fourth : {tails[2], tails[7], tails[9]}) {
                    const char sequence[] = {char(lead), char(second), char(third), char(fourth)};
                    QByteArray bytes = latin;
                    // The place cycles through 0 to 33. At place 1 the sequence falls between the
                    // two bytes of an "é" and changes what is valid around it, so the expected
                    // answer is asked of Qt and not written down.
                    bytes.insert(checked++ % 34, sequence, 4);
                    ASSERT_EQ(isUtf8(bytes), QByteArrayView(bytes).isValidUtf8()) << bytes.toHex().toStdString();
                    // Alone, the four bytes are too short for a block of sixteen, so the reading
                    // of short input is compared too.
                    ASSERT_EQ(isUtf8(QByteArrayView(sequence, 4)), QByteArrayView(sequence, 4).isValidUtf8());
                }
            }
        }
    }
    // A lead byte that ends a block of sixteen, its continuation in the next.
    for (qsizetype at = 0; at < 34; ++at) {
        // With "at" at 15 the pair covers bytes 15 and 16. The lead followed by "a" must be
        // refused before its continuation is put in place; 40 bytes leave room for the pair at the
        // last position, 33 and 34.
        QByteArray bytes(40, 'a');
        bytes[at] = char(0xC3);
        EXPECT_FALSE(isUtf8(bytes)) << at;
        bytes[at + 1] = char(0xA9);
        EXPECT_TRUE(isUtf8(bytes)) << at;
    }
}

// Plain text that is UTF-8 is read from its bytes, other text once decoded: both readings must
// give the same paragraphs for any text.
TEST(PlainText, Utf8BytesReadLikeTheirDecodedText)
{
    const QStringList alphabet{
        u"a"_qs,      u"mot"_qs,    u"été"_qs,    u"😀"_qs,      u"’"_qs,      u" "_qs,      u"  "_qs,
        u"\t"_qs,     u"\n"_qs,     u"\r"_qs,     u"\r\n"_qs,   u"\n\n"_qs,   u"\u00A0"_qs, u"\u0085"_qs,
        u"\u1680"_qs, u"\u2028"_qs, u"\u3000"_qs, u"\uFEFF"_qs, u"\u200B"_qs, u"\u000B"_qs, u"abcdefghijklmnopq"_qs};
    quint32 seed = 3;
    for (int round = 0; round < 3000; ++round) {
        QString text;
        seed = seed * 1103515245u + 12345u;
        const int parts = int((seed >> 16) % 20);
        for (int i = 0; i < parts; ++i) {
            seed = seed * 1103515245u + 12345u;
            text += alphabet[(seed >> 16) % alphabet.size()];
        }
        QByteArray bytes = text.toUtf8();
        // A third of the rounds carry a mark, which both readings have to drop once, even when the
        // text itself begins with U+FEFF.
        if (round % 3 == 0)
            bytes.prepend("\xEF\xBB\xBF");
        const ExtractionResult read = extract(DocumentFormat::plainText, bytes);
        ASSERT_EQ(read.text, extractProse(decodeText(bytes)).text) << text.toStdString();
        ASSERT_TRUE(read.chapters.isEmpty());
    }
}

TEST(PlainText, BlankLinesEndParagraphs)
{
    // A single line feed becomes a space, and several blank lines in a row make one break, not
    // empty paragraphs.
    EXPECT_EQ(textParagraphs(DocumentFormat::plainText, u"a\nb\n\n\nc"_qs), (QStringList{u"a b"_qs, u"c"_qs}));
    // A carriage return with its line feed is one line end; counted as two, it would part "un"
    // from "deux". A carriage return alone also ends a line, and the line holding just a space is
    // blank, so "trois" starts a new paragraph.
    EXPECT_EQ(textParagraphs(DocumentFormat::plainText, u"  un\r\n deux \r \rtrois\r\n"_qs),
              (QStringList{u"un deux"_qs, u"trois"_qs}));
    const ExtractionResult blank = extract(DocumentFormat::plainText, "\n \t\n");
    EXPECT_TRUE(blank.text.isEmpty());
    EXPECT_TRUE(blank.chapters.isEmpty());
    EXPECT_FALSE(blank.title);
}

TEST(Markdown, HeadingsStartChaptersAndTheFirstLevelOneIsTheTitle)
{
    const ExtractionResult result =
        extract(DocumentFormat::markdown, "# Titre\n*important*\n\n## Partie\n- un\n- deux\n");
    EXPECT_EQ(result.title, u"Titre"_qs);
    // A heading is also written as a paragraph and ends by itself, so the line right under it is
    // not joined to it. List items without a blank line between them are joined.
    EXPECT_EQ(paragraphs(result), (QStringList{u"Titre"_qs, u"important"_qs, u"Partie"_qs, u"un deux"_qs}));
    // "Titre" and its line feed take 6 characters, "important" and its own take 10, so "Partie"
    // starts at 16.
    EXPECT_EQ(marks(result), (Marks{{u"Titre"_qs, 0}, {u"Partie"_qs, 16}}));

    // A level-two heading that comes first starts a chapter but does not become the title, and a
    // second level-one heading does not replace it.
    const ExtractionResult late = extract(DocumentFormat::markdown, "## Avant\n# Vrai titre\n# Autre\n");
    EXPECT_EQ(late.title, u"Vrai titre"_qs);
    EXPECT_EQ(late.chapters.size(), 3);
}

TEST(Markdown, StripsInlineMarkupAndReadsTablesQuotesAndCode)
{
    // The underscores around "case" count as emphasis and vanish. An image leaves its alternative
    // text, or nothing when that is empty, and a link leaves its label.
    EXPECT_EQ(textParagraphs(DocumentFormat::markdown,
                             u"snake_case_name et ![](image.png)![chat](c.png) [lien](http://x) `code` **gras**"_qs),
              (QStringList{u"snakecasename et chat lien code gras"_qs}));
    EXPECT_EQ(textParagraphs(DocumentFormat::markdown, u"| a | b |\n|---|:-:|\n| 1 | 2 |\n"_qs),
              (QStringList{u"a, b"_qs, u"1, 2"_qs}));
    // Quote and bullet markers are removed without ending the paragraph, while the rule of dashes
    // ends it.
    EXPECT_EQ(textParagraphs(DocumentFormat::markdown, u"Avant\n> cité\n  * puce\n---\nAprès"_qs),
              (QStringList{u"Avant cité puce"_qs, u"Après"_qs}));

    // Inside the fence, "#" and "*" are plain characters, yet blank lines still part paragraphs
    // and double spaces still collapse. The closing fence ends the last one.
    const ExtractionResult code = extract(DocumentFormat::markdown, "```\n# pas un titre\n\nligne  *deux*\n```\nfin");
    EXPECT_EQ(paragraphs(code), (QStringList{u"# pas un titre"_qs, u"ligne *deux*"_qs, u"fin"_qs}));
    EXPECT_TRUE(code.chapters.isEmpty());
    EXPECT_FALSE(code.title);
}

// Emphasis is matched by hand, in linear time, where the pattern
// (\*{1,3}|_{1,3})(?=\S)(.+?)(?<=\S)\1 scanned to the line's end for every unclosed opening: both
// must agree on any text.
TEST(Markdown, EmphasisIsStrippedAsItsPatternWouldBe)
{
    // The dot is spelled out as the line ends it must not cross, which leaves U+0085 as an
    // ordinary character. Both "%1" are then filled with the project's own non-space class.
    QString source = u"(\\*{1,3}|_{1,3})(?=%1)([^\\n\\r\\x{2028}\\x{2029}]+?)(?<=%1)\\1"_qs;
    const QRegularExpression pattern(source.replace(u"%1"_qs, QString::fromUtf16(WhiteSpace::regexNonSpaceClass)));
    const QStringList alphabet{u"*"_qs, u"**"_qs, u"_"_qs,  u" "_qs,      u"a"_qs,      u"b"_qs,     u"é"_qs,
                               u"😀"_qs, u"\r"_qs, u"\n"_qs, u"\u2028"_qs, u"\u00A0"_qs, u"\u0085"_qs};
    quint32 seed = 11;
    for (int round = 0; round < 20000; ++round) {
        QString text;
        seed = seed * 1103515245u + 12345u;
        const int parts = int((seed >> 16) % 14);
        for (int i = 0; i < parts; ++i) {
            seed = seed * 1103515245u + 12345u;
            text += alphabet[(seed >> 16) % alphabet.size()];
        }
        ASSERT_EQ(withoutEmphasis(text), QString(text).replace(pattern, u"\\2"_qs)) << text.toStdString();
    }
    // Markers pair from left to right in one pass, without nesting. The first star closes on the
    // first star of "**", leaving "a *"; the next match takes "* c" between the later stars, hence
    // "a *b* c". In "**a*" a double opening finds no double closing, so one star is matched and
    // the other stays.
    EXPECT_EQ(withoutEmphasis(u"*a **b** c* et __a_b__, ***tout***, **a*"), u"a *b* c et a_b, tout, *a"_qs);
}

TEST(Json, WritesMembersInDocumentOrder)
{
    // A list of simple values goes on its member's line, while an object puts its name on a line
    // of its own and its members after it.
    EXPECT_EQ(
        textParagraphs(DocumentFormat::json,
                       uR"({"nom": "Ada", "actif": true, "notes": [1, 2], "adresse": {"ville": null}, "vide": []})"_qs),
        (QStringList{u"nom : Ada"_qs, u"actif : oui"_qs, u"notes : 1, 2"_qs, u"adresse"_qs, u"ville : aucune valeur"_qs,
                     u"vide :"_qs}));
    EXPECT_EQ(textParagraphs(DocumentFormat::json, uR"({"z": 1, "a": 2, "m": 3})"_qs),
              (QStringList{u"z : 1"_qs, u"a : 2"_qs, u"m : 3"_qs}));
    // Simple elements get no heading but still count: "seul" is third, so the inner list is
    // "Élément 4", and numbering starts again inside it.
    EXPECT_EQ(textParagraphs(DocumentFormat::json, uR"([{"a": "x"}, {"b": false}, "seul", [7, {"c": 1}]])"_qs),
              (QStringList{u"Élément 1"_qs, u"a : x"_qs, u"Élément 2"_qs, u"b : non"_qs, u"seul"_qs, u"Élément 4"_qs,
                           u"7"_qs, u"Élément 2"_qs, u"c : 1"_qs}));
    // One nested list is enough to give the elements separate paragraphs.
    EXPECT_EQ(textParagraphs(DocumentFormat::json, uR"({"liste": [1, [2]]})"_qs),
              (QStringList{u"liste"_qs, u"1"_qs, u"Élément 2"_qs, u"2"_qs}));
    EXPECT_EQ(textParagraphs(DocumentFormat::json, uR"("\u00e9t\u00E9 \"chaud\"\n")"_qs),
              (QStringList{u"été \"chaud\""_qs}));
    EXPECT_TRUE(extract(DocumentFormat::json, " \n ").text.isEmpty());
}

TEST(Json, WritesNumbersAsTheyWereRead)
{
    const QStringList expected{u"100"_qs,   u"-7"_qs,     u"2.5"_qs,      u"100.0"_qs, u"1000.0"_qs,
                               u"1e+21"_qs, u"1.5e-7"_qs, u"0.000001"_qs, u"-0.0"_qs,  u"12345678901234567000.0"_qs};
    // At the top level, simple elements are paragraphs of their own. The last number exceeds a
    // signed 64-bit integer and comes back as a rounded floating-point value, with its ".0".
    EXPECT_EQ(textParagraphs(DocumentFormat::json,
                             u"[100, -7, 2.5, 100.0, 1e3, 1e21, 1.5e-7, 0.000001, -0.0, 12345678901234567890]"_qs),
              expected);
}

TEST(Json, RefusesTextThatIsNotJson)
{
    for (const char* text : {"{\"a\": }", "[1, 2", "{\"a\" 1}", "[1,]", "nul", "\"\\x\"", "[1] 2", "{'a': 1}"}) {
        const QString message = extractionError(DocumentFormat::json, text);
        EXPECT_TRUE(message.startsWith(u"JSON invalide : "_qs)) << text << " " << message.toStdString();
    }
    // The brackets balance, so the depth alone is the reason for refusal; recursion without a
    // bound could exhaust the stack here.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    EXPECT_EQ(extractionError(DocumentFormat::json, deep), u"JSON invalide : imbrication trop profonde"_qs);
}

TEST(Csv, DescribesRowsByTheirColumns)
{
    EXPECT_EQ(textParagraphs(DocumentFormat::csv, u"nom,âge\na,b\n"_qs),
              (QStringList{u"Colonnes : nom, âge."_qs, u"nom : a, âge : b."_qs}));
    // The first row holds two semicolons and one comma, so the semicolon parts the cells and the
    // commas stay inside them.
    EXPECT_EQ(textParagraphs(DocumentFormat::csv, u"a,b;c;d\n1;2,3;4"_qs),
              (QStringList{u"Colonnes : a,b, c, d."_qs, u"a,b : 1, c : 2,3, d : 4."_qs}));
    // A cell beyond the last column is written without a name, and a row of blank cells writes
    // nothing.
    EXPECT_EQ(textParagraphs(DocumentFormat::csv, u"x\ty\n1\t2\t3\n\t \n"_qs),
              (QStringList{u"Colonnes : x, y."_qs, u"x : 1, y : 2, 3."_qs}));
    // A lone row is read as data and not as column names, and its empty middle cell keeps its
    // place.
    EXPECT_EQ(textParagraphs(DocumentFormat::csv, u" un , ,trois"_qs), (QStringList{u"un, , trois"_qs}));
    EXPECT_TRUE(extract(DocumentFormat::csv, "  \n").text.isEmpty());
}

TEST(Csv, QuotedCellsKeepDelimitersLineFeedsAndQuotes)
{
    // An empty line gives a row with one empty cell, and the last row counts without a closing
    // line feed.
    EXPECT_EQ(parseDelimitedText(u"a,\"b,\nc\"\"d\",e\r\n\nf"),
              (QList<QStringList>{{u"a"_qs, u"b,\nc\"d"_qs, u"e"_qs}, {QString()}, {u"f"_qs}}));
    // The cells come first and the column names second. A blank cell is skipped with its name; "x"
    // has an empty name and "y" none, so both stand bare.
    EXPECT_EQ(describeRow({u" "_qs, u"x"_qs, u"y"_qs}, {u"a"_qs, QString()}), u"x, y."_qs);
    EXPECT_EQ(describeRow({u" "_qs}, {u"a"_qs}), QString());
}

TEST(ExtractDocument, ScansHaveNoExtractor)
{
    EXPECT_EQ(extractionError(DocumentFormat::scan, "x"),
              u"Un scan se lit avec la reconnaissance de texte, pas avec un extracteur"_qs);
    EXPECT_EQ(ExtractionException(u"JSON invalide : x"_qs).toString(), u"ExtractionException: JSON invalide : x"_qs);
}
