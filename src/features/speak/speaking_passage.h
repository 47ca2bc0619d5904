#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace lirafon {

// The passage to practise: a stretch of a document's stored text, or the user's own text
// (without document, at 0 and 0).
struct SpeakingPassage
{
    Q_GADGET
    QML_VALUE_TYPE(speakingPassage)
    Q_PROPERTY(QString text READ passageText CONSTANT)
    Q_PROPERTY(bool hasDocument READ hasDocument CONSTANT)
    // "" for the user's own text.
    Q_PROPERTY(QString documentId READ documentIdText CONSTANT)
    Q_PROPERTY(QString documentTitle READ documentTitleText CONSTANT)
    Q_PROPERTY(qint64 start MEMBER start CONSTANT)
    Q_PROPERTY(qint64 end MEMBER end CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)

public:
    QString text;
    std::optional<QString> documentId;
    std::optional<QString> documentTitle;
    // Offsets in the document's stored text; end is exclusive.
    qint64 start = 0;
    qint64 end = 0;

    // Blank after trimming.
    bool isEmpty() const;

    QString passageText() const { return text; }
    bool hasDocument() const { return documentId.has_value(); }
    QString documentIdText() const { return documentId.value_or(QString()); }
    QString documentTitleText() const { return documentTitle.value_or(QString()); }

    friend bool operator==(const SpeakingPassage&, const SpeakingPassage&) = default;
};

} // namespace lirafon
