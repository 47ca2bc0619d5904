#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

// The reader sheets' texts and small rules for QML, as the singleton `ReaderViews`. Kinds,
// colours, typefaces and widths go by their member names.
class ReaderViews : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString paragraphSubtitle(const QString& text) const;
    Q_INVOKABLE QString snippetMarkup(const QString& snippet, int matchStart, int matchEnd, const QColor& color) const;
    Q_INVOKABLE QString tabLabel(const QString& kind, int count) const;
    Q_INVOKABLE QString emptyTitle(const QString& kind) const;
    Q_INVOKABLE QString emptyMessage(const QString& kind) const;
    // "Jaune", "Vert", "Bleu", "Rose".
    Q_INVOKABLE QString colorLabel(const QString& color) const;
    // "Système", "Avec empattements", "Chasse fixe"; "Étroite", "Moyenne", "Large".
    Q_INVOKABLE QString typefaceLabel(const QString& typeface) const;
    Q_INVOKABLE QString widthLabel(const QString& width) const;
    Q_INVOKABLE QString textScaleLabel(double scale) const;
    Q_INVOKABLE QString lineHeightLabel(double lineHeight) const;
    Q_INVOKABLE QString chapterSubtitle(int chapters) const;
    Q_INVOKABLE QString chapterLengthLabel(double characters) const;
    Q_INVOKABLE double progressIn(double start, double end, double position) const;

    // Puts the text on the system clipboard as plain text only.
    Q_INVOKABLE void copyPlainText(const QString& text) const;
};

} // namespace lirafon
