/*
 * Pins the exact subtitle texts and icon names for documents in the library. Both tests compare
 * against full expected values, so a change of wording, separator or enum order shows up here.
 */
#include "features/library/document_labels.h"

#include <gtest/gtest.h>

using namespace lirafon;

TEST(DocumentLabels, TheTileSubtitleJoinsAuthorCodeWordsAndTheShareRead)
{
    // Groups of three digits are parted by U+202F, the narrow no-break space, while 999 stays
    // plain. The share is rounded to a whole percent, so 0.995 gives 99.5 and then 100 %.
    const struct
    {
        std::optional<QString> author;
        DocumentFormat format;
        qint64 words;
        double progress;
        QString expected;
    } cases[] = {
        {u"Hugo"_qs, DocumentFormat::epub, 12345, 0.37, u"Hugo · EPUB · 12\u202F345 mots · 37 % lu"_qs},
        {std::nullopt, DocumentFormat::pdf, 80, 0.5, u"PDF · 80 mots · 50 % lu"_qs},
        // None is as good as an empty author.
        {u""_qs, DocumentFormat::plainText, 0, 0.0, u"TXT · 0 mots"_qs},
        // 0.1 % or less shows no share; just above it rounds to 0 %.
        {std::nullopt, DocumentFormat::docx, 1000, 0.001, u"DOCX · 1\u202F000 mots"_qs},
        {std::nullopt, DocumentFormat::docx, 1000, 0.0011, u"DOCX · 1\u202F000 mots · 0 % lu"_qs},
        {u"Camus"_qs, DocumentFormat::slides, 999, 0.995, u"Camus · PPTX · 999 mots · 100 % lu"_qs},
        {u"Camus"_qs, DocumentFormat::scan, 1234567, 1.0, u"Camus · SCAN · 1\u202F234\u202F567 mots · 100 % lu"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(DocumentLabels::tileSubtitle(c.author, c.format, c.words, c.progress), c.expected);
    }
}

TEST(DocumentLabels, EveryFormatHasItsOwnIcon)
{
    QStringList icons;
    // The cast needs enum values that run from 0 without gaps.
    for (std::size_t i = 0; i < enumCount<DocumentFormat>(); ++i)
        icons.append(DocumentLabels::formatIcon(static_cast<DocumentFormat>(i)));
    // Compared by position, so a format added or moved in the enum needs its icon at the same
    // place here.
    EXPECT_EQ(icons,
              (QStringList{u"subject"_qs, u"tag"_qs, u"data_object"_qs, u"table"_qs, u"auto_stories"_qs, u"grid_on"_qs,
                           u"picture_as_pdf"_qs, u"document_scanner"_qs, u"article"_qs, u"slideshow"_qs}));
}
