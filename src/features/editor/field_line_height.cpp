#include "features/editor/field_line_height.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace lirafon {

void FieldLineHeight::setDocument(QQuickTextDocument* document)
{
    if (document == m_document)
        return;
    m_document = document;
    emit changed();
}

void FieldLineHeight::setFactor(double factor)
{
    if (factor == m_factor)
        return;
    m_factor = factor;
    emit changed();
}

void FieldLineHeight::apply()
{
    QTextDocument* text = m_document ? m_document->textDocument() : nullptr;
    if (!text)
        return;
    // Turning the history off and on again empties it; it holds nothing yet after a new text.
    const bool undoable = text->isUndoRedoEnabled();
    text->setUndoRedoEnabled(false);
    QTextCursor cursor(text);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLineHeight(m_factor * 100, QTextBlockFormat::ProportionalHeight);
    cursor.mergeBlockFormat(format);
    text->setUndoRedoEnabled(undoable);
}

} // namespace lirafon
