#include "data/services/extractors/document_builder.h"

#include "core/utils/white_space.h"
#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/extraction_limits.h"

namespace lirafon {

namespace {

// The runs that collapse are those of the regex class "\s" (the set without U+0085); trimming
// uses the whole set. Trimming first gives the same result and leaves no space at either end.
bool collapses(QChar c)
{
    return WhiteSpace::isSpace(c) && c.unicode() != 0x85;
}

void appendCollapsed(QString& out, QStringView text)
{
    const QStringView core = WhiteSpace::trimmedView(text);
    const qsizetype size = core.size();
    qsizetype i = 0;
    while (i < size) {
        qsizetype end = i;
        while (end < size && !collapses(core[end]))
            ++end;
        out.append(core.sliced(i, end - i));
        if (end == size)
            break;
        out.append(u' ');
        while (end < size && collapses(core[end]))
            ++end;
        i = end;
    }
}

} // namespace

QString DocumentBuilder::collapseSpaces(QStringView text)
{
    QString out;
    appendCollapsed(out, text);
    return out;
}

void DocumentBuilder::writeParagraph(QStringView text)
{
    const qsizetype before = m_text.size();
    if (before > 0)
        m_text.append(u'\n');
    const qsizetype start = m_text.size();
    appendCollapsed(m_text, text);
    if (m_text.size() == start) {
        m_text.truncate(before);
        return;
    }
    if (m_text.size() * qint64(sizeof(QChar)) > ExtractionLimits::maxTextBytes)
        throw ExtractionException(u"Texte extrait trop volumineux"_qs);
}

void DocumentBuilder::startChapter(QStringView title)
{
    QString name = collapseSpaces(title);
    if (name.isEmpty())
        name = u"Chapitre "_qs + QString::number(m_marks.size() + 1);
    m_marks.append(ChapterMark{name, m_text.isEmpty() ? 0 : m_text.size() + 1});
}

ExtractionResult DocumentBuilder::build(std::optional<QString> title, std::optional<QString> author) const
{
    return ExtractionResult{m_text, m_marks, std::move(title), std::move(author)};
}

} // namespace lirafon
