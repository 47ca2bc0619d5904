#pragma once

#include "core/utils/intent.h"
#include "data/models/reading_settings.h"
#include "domain/entities/annotation.h"
#include "domain/entities/search_hit.h"
#include "features/reader/annotation_list_model.h"
#include "features/reader/reading_settings_value.h"
#include "features/reader/search_hit_list_model.h"

#include <QObject>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace lirafon {

class AnnotationRepository;
class Clock;
class ClockTimer;
class PreferencesService;

// What the reader sees around the spoken text: the reading-comfort settings, the bookmarks,
// highlights and notes of the bound document, and the in-document search. It holds no reading
// position: every jump goes through the player.
//
// The C++ operations let the annotation store's errors pass to their caller, with the lists as
// they were. The views call the invokable forms, where such an error ends the call quietly.
class ReaderController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(lirafon::ReadingSettingsValue settings READ settingsValue NOTIFY settingsChanged)
    // The bound document's annotations by start offset, and the same split by kind.
    Q_PROPERTY(AnnotationListModel* annotations READ annotationModel CONSTANT)
    Q_PROPERTY(AnnotationListModel* bookmarks READ bookmarkModel CONSTANT)
    Q_PROPERTY(AnnotationListModel* highlights READ highlightModel CONSTANT)
    Q_PROPERTY(AnnotationListModel* notes READ noteModel CONSTANT)
    // The query as typed, its hits and the selected hit (-1 for none) change together.
    Q_PROPERTY(QString query READ query NOTIFY searchChanged)
    Q_PROPERTY(SearchHitListModel* hits READ hitModel CONSTANT)
    Q_PROPERTY(int selectedHit READ selectedHit NOTIFY searchChanged)

public:
    ReaderController(AnnotationRepository& annotations, PreferencesService& preferences, Clock& clock,
                     QObject* parent = nullptr);
    ~ReaderController() override;

    // A search runs once typing has paused this long.
    static constexpr qint64 searchPauseMs = 220;

    const ReadingSettings& settings() const { return m_settings; }
    const std::optional<QString>& documentId() const { return m_documentId; }
    const QList<Annotation>& annotations() const { return m_annotations.rows(); }
    QList<Annotation> bookmarks() const { return ofKind(AnnotationKind::bookmark); }
    QList<Annotation> highlights() const { return ofKind(AnnotationKind::highlight); }
    QList<Annotation> notes() const { return ofKind(AnnotationKind::note); }
    const QString& query() const { return m_query; }
    const QList<SearchHit>& hits() const { return m_hits.rows(); }
    int selectedHit() const { return m_selectedHit; }

    // Binding again to the bound document re-reads nothing and keeps the search; another
    // document's annotations replace the list and the search is cleared.
    void bind(const QString& documentId);
    // Re-reads the bound document's annotations; nothing without one.
    void refresh();

    Q_INVOKABLE bool hasBookmarkAt(qint64 offset) const;
    std::optional<Annotation> highlightAt(qint64 offset) const;
    // Removes the first bookmark covering the offset, else adds one there. The new bookmark;
    // none when one was removed or no document is bound.
    std::optional<Annotation> toggleBookmark(qint64 chapterPosition, qint64 offset, const QString& quote);
    // Recolours the highlight of exactly this range (same id), else adds one; ranges are never
    // merged, so highlights may overlap. None when no document is bound.
    std::optional<Annotation> highlight(qint64 chapterPosition, HighlightColor color, qint64 start, qint64 end,
                                        const QString& quote);
    // None, and nothing stored, when the body is blank.
    std::optional<Annotation> addNote(const QString& body, qint64 chapterPosition, qint64 start, qint64 end,
                                      const QString& quote);
    // Stores the trimmed text as the body, even when nothing is left.
    void editNote(const Annotation& note, const QString& text);
    void deleteAnnotation(const Annotation& annotation);

    // Equal settings change and store nothing; others are shown at once and then stored. A
    // failed write is not reported: the settings stay in effect for the run.
    void updateSettings(const ReadingSettings& settings);
    Q_INVOKABLE void resetSettings() { updateSettings(ReadingSettings()); }

    // Searches the text once typing has paused; a query shorter than two characters after
    // trimming clears the hits at once. The text is not kept.
    Q_INVOKABLE void search(const QString& text, const QString& query);
    // An index outside the hits is ignored.
    Q_INVOKABLE void selectHit(int index);
    // Drops a pending or running search, then empties query and hits.
    Q_INVOKABLE void clearSearch();
    // Drops any pending or running search; the owner releases the controller next.
    void dispose();

    // The views' forms. Colours and kinds go by member name; annotations by id.
    Q_INVOKABLE QString highlightColorAt(qint64 offset) const;
    Q_INVOKABLE void toggleBookmarkAt(qint64 chapterPosition, qint64 offset, const QString& quote);
    Q_INVOKABLE void highlightRange(qint64 chapterPosition, const QString& color, qint64 start, qint64 end,
                                    const QString& quote);
    Q_INVOKABLE void removeHighlightAt(qint64 offset);
    Q_INVOKABLE void addNoteOn(const QString& body, qint64 chapterPosition, qint64 start, qint64 end,
                               const QString& quote);
    Q_INVOKABLE void editNoteById(const QString& id, const QString& text);
    Q_INVOKABLE void deleteAnnotationById(const QString& id);
    // The current settings with the given fields changed, keyed as in the stored JSON
    // ({"textScale": 1.2}); values are read and clamped as stored settings are.
    Q_INVOKABLE void changeSettings(const QVariantMap& changes);

    ReadingSettingsValue settingsValue() const { return ReadingSettingsValue(m_settings); }
    AnnotationListModel* annotationModel() { return &m_annotations; }
    AnnotationListModel* bookmarkModel() { return &m_bookmarks; }
    AnnotationListModel* highlightModel() { return &m_highlights; }
    AnnotationListModel* noteModel() { return &m_notes; }
    SearchHitListModel* hitModel() { return &m_hits; }

signals:
    void settingsChanged();
    void annotationsChanged();
    void searchChanged();

private:
    std::optional<Annotation> add(AnnotationKind kind, qint64 chapterPosition, qint64 start, qint64 end,
                                  const QString& quote, std::optional<QString> body = std::nullopt,
                                  std::optional<HighlightColor> color = std::nullopt);
    void setAnnotations(const QList<Annotation>& annotations);
    QList<Annotation> ofKind(AnnotationKind kind) const;
    std::optional<Annotation> byId(const QString& id) const;
    QCoro::Task<> runSearch(Intent intent, QString text, QString query);
    void setHits(const QList<SearchHit>& hits, int selected);

    AnnotationRepository& m_repository;
    PreferencesService& m_preferences;
    Clock& m_clock;
    ReadingSettings m_settings;
    std::optional<QString> m_documentId;
    AnnotationListModel m_annotations;
    AnnotationListModel m_bookmarks;
    AnnotationListModel m_highlights;
    AnnotationListModel m_notes;
    QString m_query;
    SearchHitListModel m_hits;
    int m_selectedHit = -1;
    std::unique_ptr<ClockTimer> m_searchTimer;
    // What the pending search will search; kept only until the timer fires.
    QString m_pendingSearchText;
    // Advanced by every search run, every clear and every query too short to search: a running
    // search whose number is no longer current is dropped.
    IntentGeneration m_searchGeneration;
};

} // namespace lirafon
