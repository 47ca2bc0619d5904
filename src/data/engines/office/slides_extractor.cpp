/*
 * Finds the slides of a presentation by the names of their zip entries, sorts them by number and
 * writes them as chapters. textOf() reads slide and notes parts alike, and firstLine() draws the
 * chapter title from the slide's text. A malformed part counts as empty, so one bad slide does not
 * lose the others; the extraction fails when there are no slides or none yields text.
 */
#include "data/engines/office/slides_extractor.h"

#include "core/utils/white_space.h"
#include "data/engines/office/office_paragraphs.h"
#include "data/engines/office/xml_part.h"
#include "data/engines/office/zip_archive.h"
#include "data/services/extractors/decode_text.h"
#include "data/services/extractors/document_builder.h"
#include "data/services/extractors/extraction_exception.h"

#include <algorithm>

namespace lirafon {

namespace {

constexpr ParagraphMarkup drawingMarkup{"a:p", "a:t", {}, "a:br", {}, {}, "a:rPr"};

struct Slide
{
    QString entry;
    QString number; // its digits without leading zeros, so that any length compares and prints
};

// Compares numbers as strings: the shorter is the smaller, and equal lengths go digit by digit, so
// "9" comes before "10" and "10" before "12". This holds only without leading zeros, which
// slidesOf() removes.
bool numberLess(const Slide& a, const Slide& b)
{
    return a.number.size() != b.number.size() ? a.number.size() < b.number.size() : a.number < b.number;
}

QList<Slide> slidesOf(const ZipArchive& archive)
{
    constexpr QStringView prefix = u"ppt/slides/slide";
    constexpr QStringView suffix = u".xml";
    QList<Slide> slides;
    for (const QString& name : archive.entryNames()) {
        // ppt/slides/slide<digits>.xml
        if (!name.startsWith(prefix) || !name.endsWith(suffix) || name.size() == prefix.size() + suffix.size())
            continue;
        QString digits = name.sliced(prefix.size(), name.size() - prefix.size() - suffix.size());
        // Compared with ASCII digits, as QChar::isDigit() would also let through those of other
        // scripts, which numberLess() could not order by value.
        if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        // The last digit stays even when it is a zero: "007" becomes "7" and "000" becomes "0".
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        slides.append(Slide{name, digits});
    }
    // Names such as slide1.xml and slide01.xml end up with the same number; a stable sort keeps
    // them in the order the archive lists them.
    std::stable_sort(slides.begin(), slides.end(), numberLess);
    return slides;
}

// The paragraphs of a slide or notes part; a missing, empty or malformed part has none.
QStringList textOf(std::optional<QByteArray> bytes)
{
    QStringList paragraphs;
    if (!bytes || bytes->isEmpty())
        return paragraphs;
    try {
        const XmlPart part(std::move(*bytes));
        forEachParagraph(part.document(), drawingMarkup, [&](pugi::xml_node, std::string_view utf8) {
            QString text = WhiteSpace::trimmed(fromUtf8(utf8));
            if (!text.isEmpty())
                paragraphs.append(std::move(text));
        });
    } catch (const XmlError&) {
        // Paragraphs gathered before the error are dropped as well. Text beyond the size limit
        // raises an ExtractionException, which is not caught here and ends the extraction.
        return {};
    }
    return paragraphs;
}

// The first line of the first paragraph, cut to 45 characters and "…" past 48.
QString firstLine(const QStringList& paragraphs)
{
    if (paragraphs.isEmpty())
        return {};
    // textOf() has trimmed the paragraph and left out blank ones, so its first line has text. Line
    // feeds come from a:br elements or the text itself.
    const QString line = WhiteSpace::trimmed(QStringView(paragraphs.first()).split(u'\n').first());
    if (line.size() <= 48)
        return line;
    qsizetype cut = 45;
    if (line[cut - 1].isHighSurrogate())
        --cut; // never half a character
    return WhiteSpace::trimmed(QStringView(line).first(cut)) + u'…';
}

} // namespace

ExtractionResult extractSlides(const QByteArray& bytes)
{
    ZipArchive archive = openZip(bytes, u"PPTX"_qs);
    const QList<Slide> slides = slidesOf(archive);
    if (slides.isEmpty())
        throw ExtractionException(u"Aucune diapositive dans cette présentation"_qs);
    DocumentBuilder builder;
    bool written = false;
    for (const Slide& slide : slides) {
        const QStringList text = textOf(archive.read(slide.entry));
        // Notes are paired by number alone: slide 3 looks for notesSlide3.xml. Without such an
        // entry the list is empty.
        const QStringList notes = textOf(archive.read(u"ppt/notesSlides/notesSlide"_qs + slide.number + u".xml"_qs));
        if (text.isEmpty() && notes.isEmpty())
            continue;
        const QString heading = firstLine(text);
        const QString title = u"Diapositive "_qs + slide.number;
        // Slide 3 starting with "Budget" is titled "Diapositive 3 — Budget"; with text in its
        // notes only, it is plain "Diapositive 3".
        builder.startChapter(heading.isEmpty() ? title : title + u" — "_qs + heading);
        for (const QString& paragraph : text + notes)
            builder.writeParagraph(paragraph);
        written = true;
    }
    if (!written)
        throw ExtractionException(u"Cette présentation ne contient que des images"_qs);
    return builder.build();
}

} // namespace lirafon
