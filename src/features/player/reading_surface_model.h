#pragma once

#include "core/utils/intent.h"
#include "core/utils/keyed_list_model.h"
#include "core/utils/text_segmenter.h"
#include "features/player/paragraph_emphasis.h"
#include "features/player/paragraph_marks.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

class PlayerController;
class ReaderController;

// The follow-along text of the player screen: the loaded text's paragraphs, which one is active
// (it holds the reading position, or the selected search hit when one was just chosen), the word
// or match emphasised in it and the marks of the annotations. Rows are places in the player's
// one text, never copies of it. Changes are signalled by rows: a new active paragraph changes
// two, a word one, annotations only the rows whose marks change.
//
// It also keeps whether the view follows the reading, and asks the view to reveal the active
// paragraph (`revealRequested`) when the rules say so; the view does the scrolling.
class ReadingSurfaceModel : public KeyedListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/player/player_controller.h")
    Q_MOC_INCLUDE("features/reader/reader_controller.h")
    Q_PROPERTY(lirafon::PlayerController* player READ player WRITE setPlayer NOTIFY sourcesChanged)
    Q_PROPERTY(lirafon::ReaderController* reader READ reader WRITE setReader NOTIFY sourcesChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // -1 without paragraphs.
    Q_PROPERTY(int activeIndex READ activeIndex NOTIFY activeIndexChanged)
    // False once the user scrolled away, until the follow chip or a new paragraph list.
    Q_PROPERTY(bool following READ following NOTIFY followingChanged)

public:
    enum Role {
        OffsetRole = Qt::UserRole + 1,
        TextRole,
        ActiveRole,
        // "spoken", "search" or "" with nothing emphasised; the run inside the paragraph's text.
        EmphasisKindRole,
        EmphasisStartRole,
        EmphasisEndRole,
        // The highlight colour's name, or "".
        HighlightRole,
        BookmarkedRole,
        NoteCountRole,
    };

    explicit ReadingSurfaceModel(QObject* parent = nullptr);
    ReadingSurfaceModel(PlayerController& player, ReaderController& reader, QObject* parent = nullptr);

    PlayerController* player() const { return m_player; }
    void setPlayer(PlayerController* player);
    ReaderController* reader() const { return m_reader; }
    void setReader(ReaderController* reader);

    int count() const { return int(m_rows.size()); }
    int activeIndex() const { return m_rows.isEmpty() ? -1 : m_activeIndex; }
    bool following() const { return m_following; }
    ParagraphMarks marksAt(int row) const;

    // The index of the last paragraph starting at or before the offset; 0 when none does.
    Q_INVOKABLE int indexFor(qint64 offset) const;
    // { offset, text } of a paragraph, for its actions.
    Q_INVOKABLE QVariantMap paragraphAt(int row) const;
    // The user scrolled: the view stops following the reading.
    Q_INVOKABLE void stopFollowing();
    // The follow chip: following again, and the active paragraph revealed.
    Q_INVOKABLE void resumeFollowing();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sourcesChanged();
    void countChanged();
    void activeIndexChanged();
    void followingChanged();
    // The view scrolls the active paragraph into view.
    void revealRequested();

private:
    struct Row
    {
        TextSegmenter::ParagraphSpan span;
        // Tells a row of an edited text that kept its place but not its words.
        size_t textHash = 0;
        ParagraphMarks marks;
        friend bool operator==(const Row&, const Row&) = default;
    };
    // The paragraphs of a text as rows without marks; run on a worker for long texts.
    static QList<Row> rowsOf(const QString& text);
    // The places of the rows, for the marks.
    QList<TextSegmenter::ParagraphSpan> spans() const;

    void connectPlayer();
    void connectReader();
    void loadParagraphs();
    QCoro::Task<> loadSteps(Intent intent, QString text);
    void install(const QString& text, QList<Row> rows);
    void followPosition();
    void followSpokenWord();
    void followSearch();
    void refreshMarks();
    void setActive(int index);
    void setFollowing(bool following);
    void changeRow(int row, const QList<int>& roles);
    TextRangeOf spokenRange() const;
    TextRangeOf searchRange() const;
    bool followsSpeech() const;

    QPointer<PlayerController> m_player;
    QPointer<ReaderController> m_reader;
    QList<QMetaObject::Connection> m_playerConnections;
    QList<QMetaObject::Connection> m_readerConnections;
    // The player's text, shared with it, and the paragraphs as places in it.
    QString m_text;
    QList<Row> m_rows;
    IntentGeneration m_loads;
    int m_activeIndex = 0;
    bool m_following = true;
    // The search hit last shown, so that a hit selected again is not revealed again.
    TextRangeOf m_searchRange;
};

} // namespace lirafon
