#pragma once

#include "core/utils/intent.h"
#include "core/widgets/screen_context.h"
#include "domain/entities/text_range.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

class LibraryRepository;
class PlayerController;
class ReaderController;

// The search sheet's own state: its two modes (search, and removal of the ticked occurrences),
// the ticked hits by their start offsets, and the removal itself. The query and the hits stay in
// the reader, so they outlive the sheet.
//
// The sheet sets `documentId` and `documentText` when it opens, hands every edit of its field to
// `edit`, and sets `shown` to false as it closes. The ticks only ever name hits on show: those a
// new list of hits no longer holds are dropped.
//
// A removal edits only the text the player holds now: when it has since taken another text, the
// reader's hits may belong to the old one, and nothing is removed.
class SearchSheetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString documentId READ documentId WRITE setDocumentId NOTIFY changed)
    Q_PROPERTY(QString documentText READ documentText WRITE setDocumentText NOTIFY changed)
    // Removal mode; every switch empties the ticks.
    Q_PROPERTY(bool selecting READ selecting WRITE setSelecting NOTIFY changed)
    Q_PROPERTY(QVariantList chosenStarts READ chosenStarts NOTIFY changed)
    Q_PROPERTY(int chosenCount READ chosenCount NOTIFY changed)
    // Every hit is ticked (and there is at least one).
    Q_PROPERTY(bool allChosen READ allChosen NOTIFY changed)
    // The reader's query, trimmed, has the two characters a search needs.
    Q_PROPERTY(bool searchable READ searchable NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString removeLabel READ removeLabel NOTIFY changed)
    // The confirmation's title and message for the ranges ticked now.
    Q_PROPERTY(int rangeCount READ rangeCount NOTIFY changed)
    Q_PROPERTY(QString confirmTitle READ confirmTitle NOTIFY changed)
    Q_PROPERTY(QString confirmMessage READ confirmMessage NOTIFY changed)
    // From the confirmation to the end of the write.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

public:
    SearchSheetState(LibraryRepository& library, PlayerController& player, ReaderController& reader,
                     QObject* parent = nullptr);
    // Over the application's library, player and reader.
    explicit SearchSheetState(QObject* parent = nullptr);

    const QString& documentId() const { return m_documentId; }
    void setDocumentId(const QString& id);
    const QString& documentText() const { return m_documentText; }
    void setDocumentText(const QString& text);
    bool selecting() const { return m_selecting; }
    void setSelecting(bool selecting);
    QVariantList chosenStarts() const;
    int chosenCount() const { return int(m_chosen.size()); }
    bool allChosen() const;
    bool searchable() const;
    QString summary() const;
    QString removeLabel() const;
    // The ranges to remove: the hits ticked, in hit order.
    QList<TextRange> ranges() const;
    int rangeCount() const { return int(ranges().size()); }
    QString confirmTitle() const;
    QString confirmMessage() const;
    bool busy() const { return m_busy; }
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    // The field's text changed (emptied by its clear button too): the ticks go and the reader
    // searches the sheet's text, or clears the search.
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void toggleMode() { setSelecting(!m_selecting); }
    // Ticks the hit that starts there, or unticks it.
    Q_INVOKABLE void toggle(qint64 start);
    // Unticks all when every hit is ticked, else ticks all.
    Q_INVOKABLE void toggleAll();
    // Once the user confirmed: removes the ranges from the text, stores it, reloads the player
    // and clears the search, then emits `removed` (when the sheet is still shown) and says how
    // many passages went. A failure of the write shows its title while the sheet is shown and
    // leaves everything as it was.
    Q_INVOKABLE void remove(QQuickItem* screen);
    void remove(const ScreenContext& screen);

signals:
    void changed();
    void busyChanged();
    void shownChanged();
    // The passages are gone: the sheet closes.
    void removed();

private:
    // What a removal works on, taken when it starts; it goes on after the sheet is gone.
    struct Removal
    {
        LibraryRepository* library;
        PlayerController* player;
        ReaderController* reader;
        ScreenContext screen;
        QString documentId;
        QString text;
        QList<TextRange> ranges;
    };

    static QCoro::Task<> removeSteps(Intent intent, Removal removal, QPointer<SearchSheetState> sheet);
    bool holdsLoadedText() const;
    void setBusy(bool busy);
    void setChosen(QList<qint64> chosen);
    // Keeps only the ticks of hits still listed.
    void followHits();

    LibraryRepository& m_library;
    PlayerController& m_player;
    ReaderController& m_reader;
    QString m_documentId;
    QString m_documentText;
    bool m_selecting = false;
    // Start offsets of the ticked hits, in the order they were ticked.
    QList<qint64> m_chosen;
    bool m_busy = false;
    bool m_shown = true;
};

} // namespace lirafon
