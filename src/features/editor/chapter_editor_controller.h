#pragma once

#include "core/errors/app_failure.h"
#include "core/utils/intent.h"
#include "core/widgets/failure_value.h"
#include "domain/entities/document.h"
#include "domain/entities/document_paragraph.h"
#include "features/editor/working_chapter_list_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace lirafon {

class LibraryRepository;
class PlayerController;

// The chapter editor of one document: its chapters as a working list in memory, changed by
// renames, splits and merges and written only on save, or replaced by a fresh detection.
//
// The screen sets `documentId` and calls `load`. Questions (the title, the place of a split, the
// confirmations) are the screen's; the answers come back as the intents below. Reports are sent
// as `notice` for the screen's snack.
class ChapterEditorController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString documentId READ documentId WRITE setDocumentId NOTIFY documentIdChanged)
    // A document is loaded: the working list is shown.
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY stateChanged)
    Q_PROPERTY(lirafon::FailureValue failure READ failureValue NOTIFY stateChanged)
    // The working list differs from what was loaded, saved or detected.
    Q_PROPERTY(bool dirty READ dirty NOTIFY stateChanged)
    Q_PROPERTY(lirafon::WorkingChapterListModel* chapters READ chapterModel CONSTANT)

public:
    ChapterEditorController(LibraryRepository& library, PlayerController& player, QObject* parent = nullptr);
    // Over the application's library and player.
    explicit ChapterEditorController(QObject* parent = nullptr);
    ~ChapterEditorController() override;

    QString documentId() const { return m_documentId; }
    void setDocumentId(const QString& id);
    bool loaded() const { return m_content.has_value(); }
    bool hasFailure() const { return m_failure.has_value(); }
    const std::optional<AppFailure>& failure() const { return m_failure; }
    FailureValue failureValue() const;
    void setFailure(std::optional<AppFailure> failure);
    bool dirty() const { return m_dirty; }
    WorkingChapterListModel* chapterModel() const { return m_model.get(); }
    const QList<Chapter>& workingList() const { return m_chapters; }

    // Reads the document, its chapters and paragraphs; a failure is kept for the error view.
    Q_INVOKABLE void load();
    // A blank title changes nothing.
    Q_INVOKABLE void rename(int index, const QString& title);
    // Asks for the place of the split through `splitPlaceWanted`, or reports that the chapter
    // holds no paragraph to start a second part.
    Q_INVOKABLE void split(int index);
    // Splits at a paragraph that starts strictly inside the chapter; any other offset does nothing.
    Q_INVOKABLE void splitAt(int index, qint64 offset);
    Q_INVOKABLE void mergeWithPrevious(int index);
    // Detects the chapters of the stored text again, in place of the stored ones (confirmed by
    // the screen), and makes them the working list.
    Q_INVOKABLE void resetToAutomatic();
    // Stores the working list as hand-edited chapters.
    Q_INVOKABLE void save();

signals:
    void documentIdChanged();
    void stateChanged();
    // The paragraphs that may open the second part of the chapter: { offset, text } each.
    void splitPlaceWanted(int index, const QVariantList& candidates);
    // A snack for the screen; `tone` is "neutral" or "error".
    void notice(const QString& message, const QString& tone);

private:
    QCoro::Task<> loadSteps(Intent intent, QString id);
    QCoro::Task<> resetSteps(Intent intent, QString id);
    QCoro::Task<> saveSteps(Intent intent, QString id);
    // Puts the list in place and tells the views; every edit counts as one revision.
    void setChapters(QList<Chapter> chapters, bool dirty);
    void edit(std::optional<QList<Chapter>> edited);
    void reportError(std::exception_ptr error);

    LibraryRepository& m_library;
    PlayerController& m_player;
    QString m_documentId;
    std::optional<DocumentContent> m_content;
    std::optional<AppFailure> m_failure;
    QList<Chapter> m_chapters;
    QList<DocumentParagraph> m_paragraphs;
    bool m_dirty = false;
    // Grows with every edit, so that a save ends clean only when nothing changed meanwhile.
    quint64 m_revision = 0;
    IntentGeneration m_loads;
    std::unique_ptr<WorkingChapterListModel> m_model;
};

} // namespace lirafon
