/*
 * Reads a workbook archive and writes each sheet that has text as a chapter with a table.
 * extractSpreadsheet() first loads the shared strings and the sheet list, since cells refer to
 * strings by index and the workbook to its files by relationship id. writeSheet() then walks the
 * rows, rowCells() puts cells in their columns and cellValue() works out their text. One
 * CellBudget runs through all the sheets, so its limit holds for the whole workbook.
 */
#include "data/engines/office/spreadsheet_extractor.h"

#include "core/utils/white_space.h"
#include "data/engines/office/xml_part.h"
#include "data/engines/office/zip_archive.h"
#include "data/services/extractors/delimited_text_extractor.h"
#include "data/services/extractors/document_builder.h"
#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/extraction_limits.h"

#include <QHash>
#include <QStringList>

namespace lirafon {

namespace {

struct Sheet
{
    QString name;
    QString path;
};

// The texts of all elements named "t" below the element, joined.
QString runTexts(pugi::xml_node element)
{
    QString text;
    Xml::walk(element, [&](pugi::xml_node node) {
        if (!Xml::isElement(node, "t"))
            return true;
        text += Xml::textOf(node);
        // The element's text is already taken, so the walk stays out of it.
        return false;
    });
    return text;
}

QStringList sharedStrings(ZipArchive& archive)
{
    QStringList strings;
    std::optional<QByteArray> bytes = archive.read(u"xl/sharedStrings.xml"_qs);
    // A workbook may lack this part; cells that refer to a shared string then come out empty.
    if (!bytes)
        return strings;
    const XmlPart part(std::move(*bytes));
    Xml::walk(part.document(), [&](pugi::xml_node node) {
        if (!Xml::isElement(node, "si"))
            return true;
        // Appended even when empty: cells refer to strings by position, and a skipped one would
        // shift all that follow.
        strings.append(runTexts(node));
        return false;
    });
    return strings;
}

QHash<QString, QString> relationships(ZipArchive& archive)
{
    QHash<QString, QString> targets;
    std::optional<QByteArray> bytes = archive.read(u"xl/_rels/workbook.xml.rels"_qs);
    if (!bytes)
        return targets;
    const XmlPart part(std::move(*bytes));
    Xml::walk(part.document(), [&](pugi::xml_node node) {
        if (Xml::isElement(node, "Relationship")) {
            const std::optional<QString> id = Xml::attribute(node, "Id");
            const std::optional<QString> target = Xml::attribute(node, "Target");
            if (id && target)
                targets.insert(*id, *target);
        }
        return true;
    });
    return targets;
}

// Gives targets one form, the entry's path in the archive: "worksheets/sheet1.xml" and
// "/xl/worksheets/sheet1.xml" both become "xl/worksheets/sheet1.xml".
QString normaliseTarget(QString target)
{
    if (target.startsWith(u'/'))
        target.remove(0, 1);
    return target.startsWith(u"xl/") ? target : u"xl/"_qs + target;
}

QList<Sheet> sheets(ZipArchive& archive)
{
    std::optional<QByteArray> workbook = archive.read(u"xl/workbook.xml"_qs);
    if (!workbook)
        throw ExtractionException(u"Classeur sans description"_qs);
    const QHash<QString, QString> targets = relationships(archive);
    const XmlPart part(std::move(*workbook));
    QList<Sheet> found;
    Xml::walk(part.document(), [&](pugi::xml_node node) {
        if (Xml::isElement(node, "sheet")) {
            // The sheet's position counted from 1, used where the workbook gives no name or no
            // usable relationship.
            const QString number = QString::number(found.size() + 1);
            std::optional<QString> id = Xml::attribute(node, "r:id");
            if (!id)
                id = Xml::attribute(node, "id");
            // With no known relationship the file name is built from the position: the third sheet
            // is looked for in "worksheets/sheet3.xml".
            const QString target =
                id && targets.contains(*id) ? targets.value(*id) : u"worksheets/sheet"_qs + number + u".xml"_qs;
            found.append(
                Sheet{Xml::attribute(node, "name").value_or(u"Feuille "_qs + number), normaliseTarget(target)});
        }
        return true;
    });
    return found;
}

QString cellValue(pugi::xml_node cell, const QStringList& shared)
{
    const std::optional<QString> type = Xml::attribute(cell, "t");
    if (type == u"inlineStr")
        return runTexts(cell);
    const pugi::xml_node value = cell.child("v");
    const QString raw = value ? Xml::textOf(value) : QString();
    // Values of other types are returned as stored, with no number format applied.
    if (type != u"s" || raw.isEmpty())
        return raw;
    bool ok = false;
    const qlonglong index = raw.toLongLong(&ok);
    // The range is tested on the 64-bit value before it is narrowed. An index that is no number,
    // negative or past the end gives an empty cell.
    return ok && index >= 0 && index < shared.size() ? shared[qsizetype(index)] : QString();
}

// Counts the cells of a workbook, the gaps before referenced columns included, so that a
// reference far beyond the used range is refused instead of padded.
class CellBudget
{
public:
    void take(qint64 cells)
    {
        m_used += cells;
        if (m_used > ExtractionLimits::maxWorkbookCells)
            throw ExtractionException(u"Classeur trop grand : trop de cellules"_qs);
    }

private:
    qint64 m_used = 0;
};

QStringList rowCells(pugi::xml_node row, const QStringList& shared, CellBudget& budget)
{
    QStringList cells;
    Xml::walk(row, [&](pugi::xml_node node) {
        if (!Xml::isElement(node, "c"))
            return true;
        const std::optional<qint64> column = columnIndex(Xml::attribute(node, "r"));
        // The row's length once this cell is in. With A and B filled, a cell at "E5" has column 4,
        // so the size is 5: three cells are charged, the list is padded to 4 and the value lands
        // at index 4. A cell without a reference goes right after the last one.
        const qint64 size = std::max<qint64>(cells.size(), column.value_or(0)) + 1;
        if (size > ExtractionLimits::maxSheetColumns)
            throw ExtractionException(u"Classeur trop grand : cellule au-delà de la colonne XFD"_qs);
        // Charged before the list grows, so a refused gap is never allocated.
        budget.take(size - cells.size());
        cells.resize(qsizetype(size - 1));
        cells.append(cellValue(node, shared));
        return false;
    });
    return cells;
}

bool hasText(const QStringList& cells)
{
    return std::any_of(cells.begin(), cells.end(), [](const QString& cell) { return !WhiteSpace::isBlank(cell); });
}

void writeSheet(DocumentBuilder& builder, const Sheet& sheet, const XmlPart& part, const QStringList& shared,
                CellBudget& budget)
{
    TableWriter table(builder);
    Xml::walk(part.document(), [&](pugi::xml_node node) {
        if (!Xml::isElement(node, "row"))
            return true;
        // Rows are read in full before the test for text, so blank ones count towards the budget
        // too.
        QStringList cells = rowCells(node, shared, budget);
        if (hasText(cells)) {
            // The chapter waits for the first row with text, so a sheet without any leaves no
            // empty chapter.
            if (table.rowCount() == 0) {
                builder.startChapter(sheet.name);
                builder.writeParagraph(u"Feuille "_qs + sheet.name + u'.');
            }
            table.writeRow(std::move(cells));
        }
        return false;
    });
    table.finish();
}

} // namespace

// Zero-based column of a cell reference, its letters read as base-26 digits from 1 to 26: "AB7"
// gives 1 * 26 + 2 = 28, hence column 27. Reading stops at the first character outside A to Z, and
// a reference that does not start with such a letter gives no column.
std::optional<qint64> columnIndex(const std::optional<QString>& reference)
{
    if (!reference)
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : *reference) {
        if (c < u'A' || c > u'Z')
            break;
        // Once past the limit the value stops growing, so a reference with very many letters
        // cannot overflow it.
        if (value <= ExtractionLimits::maxSheetColumns)
            value = value * 26 + (c.unicode() - u'A' + 1);
    }
    if (value <= 0)
        return std::nullopt;
    // Every column beyond the limit becomes the index maxSheetColumns, one past the last allowed;
    // rowCells() then gets a size of maxSheetColumns + 1 and refuses it.
    return std::min(value, ExtractionLimits::maxSheetColumns + 1) - 1;
}

ExtractionResult extractSpreadsheet(const QByteArray& bytes)
{
    ZipArchive archive = openZip(bytes, u"XLSX"_qs);
    try {
        const QStringList shared = sharedStrings(archive);
        const QList<Sheet> found = sheets(archive);
        if (found.isEmpty())
            throw ExtractionException(u"Classeur sans feuille lisible"_qs);
        DocumentBuilder builder;
        CellBudget budget;
        for (const Sheet& sheet : found) {
            // Hides the parameter of the same name, whose archive is open by now. A sheet whose
            // file is not in the archive is passed over.
            std::optional<QByteArray> bytes = archive.read(sheet.path);
            if (!bytes)
                continue;
            const XmlPart part(std::move(*bytes));
            writeSheet(builder, sheet, part, shared, budget);
        }
        return builder.build();
    } catch (const XmlError& error) {
        throw ExtractionException(u"XML du classeur invalide : "_qs + error.message());
    }
}

} // namespace lirafon
