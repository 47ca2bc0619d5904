#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// The line height of a selectable text, which TextEdit lacks: every block of the document gets
// `factor` times the font's line height.
//     TextEdit { id: edit; onTextChanged: spacing.apply() }
//     LineSpacing { id: spacing; document: edit.textDocument; factor: 1.6 }
// An editable field applies it when it takes a new text: lines typed or pasted afterwards take
// the height of the line they start from.
class LineSpacing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY changed)
    Q_PROPERTY(double factor READ factor WRITE setFactor NOTIFY changed)

public:
    using QObject::QObject;

    QQuickTextDocument* document() const { return m_document; }
    void setDocument(QQuickTextDocument* document);
    double factor() const { return m_factor; }
    void setFactor(double factor);

    // Applies the height to the text the document holds now.
    Q_INVOKABLE void apply();

signals:
    void changed();

private:
    QPointer<QQuickTextDocument> m_document;
    double m_factor = 1;
};

} // namespace lirafon
