#pragma once

#include "core/utils/intent.h"
#include "domain/entities/document.h"
#include "domain/entities/document_paragraph.h"
#include "features/player/player_controller.h"
#include "features/speak/speak_controller.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace lirafon {

// Where the speak screen's passages come from: the paragraph at the reading position and the
// current chapter (when it is short enough to practise) of the document the player holds, or the
// user's own text. Choosing one hands it to the speaking controller.
//
// A text is split into paragraphs once, when it is loaded (on a worker for long texts); the
// current paragraph is then found by a binary search at each position change.
class PassageSources : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lirafon::SpeakController* speak READ speak WRITE setSpeak NOTIFY speakChanged)
    // Followed for its loaded document, reading position and current chapter; never moved.
    Q_PROPERTY(QObject* player READ playerObject WRITE setPlayerObject NOTIFY playerChanged)

    Q_PROPERTY(bool hasDocument READ hasDocument NOTIFY sourcesChanged)
    Q_PROPERTY(bool hasParagraph READ hasParagraph NOTIFY sourcesChanged)
    Q_PROPERTY(QString paragraphText READ paragraphText NOTIFY sourcesChanged)
    // The chapter is offered only under chapterLimit characters.
    Q_PROPERTY(bool hasChapter READ hasChapter NOTIFY sourcesChanged)
    Q_PROPERTY(QString chapterTitle READ chapterTitle NOTIFY sourcesChanged)
    // Its characters divided by 900, rounded up.
    Q_PROPERTY(int chapterMinutes READ chapterMinutes NOTIFY sourcesChanged)

public:
    static constexpr qint64 chapterLimit = 4000;
    static constexpr qint64 charactersPerMinute = 900;

    // The document the player holds, as far as passages need it.
    struct LoadedDocument
    {
        QString id;
        QString title;
        QString text;
    };

    explicit PassageSources(QObject* parent = nullptr);

    SpeakController* speak() const { return m_speak; }
    void setSpeak(SpeakController* speak);
    PlayerController* player() const { return m_player; }
    void setPlayer(PlayerController* player);
    // QML hands over the Player singleton, which it knows only as an object.
    QObject* playerObject() const { return m_player; }
    void setPlayerObject(QObject* player) { setPlayer(qobject_cast<PlayerController*>(player)); }

    // What follow() hands over from the player (tests set them directly). A new text is split
    // again; the same text (the same shared string) keeps its paragraphs.
    void setDocument(std::optional<LoadedDocument> document);
    void setPosition(qint64 position);
    void setChapter(std::optional<Chapter> chapter);

    bool hasDocument() const { return m_document.has_value(); }
    bool hasParagraph() const { return m_current >= 0; }
    QString paragraphText() const;
    bool hasChapter() const;
    QString chapterTitle() const;
    int chapterMinutes() const;

    // Each makes the source the speaking controller's passage; nothing when it is not offered.
    Q_INVOKABLE void useParagraph();
    Q_INVOKABLE void useChapter();
    // Trimmed by the white-space set of the text processing; a blank text changes nothing.
    Q_INVOKABLE void useOwnText(const QString& text);

signals:
    void speakChanged();
    void playerChanged();
    void sourcesChanged();

private:
    // Takes the player's document, position and chapter.
    void follow();
    QCoro::Task<> splitSteps(Intent intent, QString text);
    // The current paragraph follows the position; notifies when it moved to another one.
    void updateCurrent();

    QPointer<SpeakController> m_speak;
    QPointer<PlayerController> m_player;
    QMetaObject::Connection m_playerChanges;
    QMetaObject::Connection m_playerMoves;
    std::optional<LoadedDocument> m_document;
    QList<DocumentParagraph> m_paragraphs;
    qsizetype m_current = -1;
    qint64 m_position = 0;
    std::optional<Chapter> m_chapter;
    // A newer text drops the paragraphs of an older one still being split.
    IntentGeneration m_splits;
};

} // namespace lirafon
