#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// The line height of an editable text field, which TextEdit lacks: every line of the field's
// document is set `factor` times apart. Applied whenever the field takes a new text; lines typed
// or pasted afterwards take the height of the line they start from.
//     TextArea { id: area }
//     FieldLineHeight { id: lines; document: area.textDocument; factor: 1.55 }
//     ... area.text = text; lines.apply()
class FieldLineHeight : public QObject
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

    // Sets the height on the whole text the field holds now. The change stays out of the field's
    // undo history: an undo never takes the spacing away.
    Q_INVOKABLE void apply();

signals:
    void changed();

private:
    QPointer<QQuickTextDocument> m_document;
    double m_factor = 1;
};

} // namespace lirafon
