#pragma once

#include "core/errors/app_failure.h"
#include "core/utils/intent.h"
#include "core/widgets/failure_value.h"
#include "domain/entities/document.h"
#include "features/player/chapter_list_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace lirafon {

class LibraryRepository;
class PlayerController;

// The text editor of one document: one section of its text at a time (a chapter, or the whole
// text without chapters) in the screen's field, compared with the section as last loaded or
// saved, and written back in place of exactly the range it was taken from.
//
// The screen sets `documentId`, calls `load`, puts `baseline` into its field on `sectionShown`
// and hands every change of the field to `edit`. Whether to drop unsaved edits is the screen's
// question; `showSection` and leaving come after it. Reports are sent as `notice`.
class TextEditorController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString documentId READ documentId WRITE setDocumentId NOTIFY documentIdChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(bool hasFailure READ hasFailure NOTIFY stateChanged)
    Q_PROPERTY(lirafon::FailureValue failure READ failureValue NOTIFY stateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY stateChanged)
    // The chips of the sections: shown from two chapters on.
    Q_PROPERTY(bool hasPicker READ hasPicker NOTIFY stateChanged)
    Q_PROPERTY(lirafon::ChapterListModel* sections READ sectionModel CONSTANT)
    // The chip shown as selected.
    Q_PROPERTY(int sectionIndex READ sectionIndex NOTIFY sectionIndexChanged)
    // The section's text as last loaded or saved.
    Q_PROPERTY(QString baseline READ baseline NOTIFY baselineChanged)
    // The field's text differs from the baseline.
    Q_PROPERTY(bool dirty READ dirty NOTIFY dirtyChanged)

public:
    TextEditorController(LibraryRepository& library, PlayerController& player, QObject* parent = nullptr);
    // Over the application's library and player.
    explicit TextEditorController(QObject* parent = nullptr);
    ~TextEditorController() override;

    QString documentId() const { return m_documentId; }
    void setDocumentId(const QString& id);
    bool loaded() const { return m_content.has_value(); }
    const std::optional<DocumentContent>& content() const { return m_content; }
    bool hasFailure() const { return m_failure.has_value(); }
    const std::optional<AppFailure>& failure() const { return m_failure; }
    FailureValue failureValue() const;
    void setFailure(std::optional<AppFailure> failure);
    bool saving() const { return m_saving; }
    bool hasPicker() const { return m_content && m_content->chapters.size() >= 2; }
    ChapterListModel* sectionModel() const { return m_sections.get(); }
    int sectionIndex() const { return m_sectionIndex; }
    const QString& baseline() const { return m_baseline; }
    bool dirty() const { return m_dirty; }
    // The range of the stored text that the field edits: [start, start + length).
    qint64 sectionStart() const { return m_sectionStart; }
    qint64 sectionLength() const { return m_baseline.size(); }

    // Reads the document and shows its first section; a failure is kept for the error view.
    Q_INVOKABLE void load();
    // The field's text changed.
    Q_INVOKABLE void edit(const QString& text);
    // Shows the chapter's range of the text (the whole text without chapters), clean.
    Q_INVOKABLE void showSection(int index);
    // Writes the text with the section's range replaced by the field's text.
    Q_INVOKABLE void save();

signals:
    void documentIdChanged();
    void stateChanged();
    void sectionIndexChanged();
    void baselineChanged();
    void dirtyChanged();
    // Another section is shown: the field takes the baseline.
    void sectionShown();
    // A snack for the screen; `tone` is "neutral" or "error".
    void notice(const QString& message, const QString& tone);

private:
    QCoro::Task<> loadSteps(Intent intent, QString id);
    QCoro::Task<> saveSteps(Intent intent, QString id, QString text, QString edited);
    void setSaving(bool saving);
    void updateDirty();

    LibraryRepository& m_library;
    PlayerController& m_player;
    QString m_documentId;
    std::optional<DocumentContent> m_content;
    std::optional<AppFailure> m_failure;
    int m_sectionIndex = 0;
    qint64 m_sectionStart = 0;
    QString m_baseline;
    QString m_text;
    bool m_dirty = false;
    bool m_saving = false;
    IntentGeneration m_loads;
    std::unique_ptr<ChapterListModel> m_sections;
};

} // namespace lirafon
