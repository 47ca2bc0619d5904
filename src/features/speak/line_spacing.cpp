#include "features/speak/line_spacing.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace lirafon {

void LineSpacing::setDocument(QQuickTextDocument* document)
{
    if (document == m_document)
        return;
    m_document = document;
    apply();
    emit changed();
}

void LineSpacing::setFactor(double factor)
{
    if (factor == m_factor)
        return;
    m_factor = factor;
    apply();
    emit changed();
}

void LineSpacing::apply()
{
    QTextDocument* text = m_document ? m_document->textDocument() : nullptr;
    if (!text)
        return;
    // A format change is a change of the text too: the edit reports it, and would be asked to
    // apply the height again, without end.
    const double height = m_factor * 100;
    bool applied = true;
    for (QTextBlock block = text->begin(); block.isValid() && applied; block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        applied = format.lineHeightType() == QTextBlockFormat::ProportionalHeight && format.lineHeight() == height;
    }
    if (applied)
        return;
    // The spacing is no edit: it stays out of an editable field's undo history. (Turning the
    // history off and on empties it, which is why an editable field applies only on a new text.)
    const bool undoable = text->isUndoRedoEnabled();
    text->setUndoRedoEnabled(false);
    QTextCursor cursor(text);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLineHeight(height, QTextBlockFormat::ProportionalHeight);
    cursor.mergeBlockFormat(format);
    text->setUndoRedoEnabled(undoable);
}

} // namespace lirafon
