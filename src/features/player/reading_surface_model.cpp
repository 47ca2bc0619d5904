/*
 * Turns the player's text into rows of paragraph spans and keeps them in step with reading, search
 * and annotations. New content is split in a coroutine and handed to install, which replaces text
 * and rows and sets the active row; position, word, hit and annotation changes then signal the
 * affected rows. The emphasis is not stored but worked out in data from the player's word range
 * and m_searchRange, so a change of either has to be followed by changeRow. Spans are offsets into
 * m_text, so text and rows belong together.
 */
#include "features/player/reading_surface_model.h"

#include "core/utils/background_work.h"
#include "features/player/player_controller.h"
#include "features/reader/reader_controller.h"

#include <algorithm>

namespace lirafon {

namespace {

QString emphasisKindName(const std::optional<ParagraphEmphasis>& emphasis)
{
    if (!emphasis)
        return {};
    return emphasis->kind == ParagraphEmphasis::Kind::spoken ? u"spoken"_qs : u"search"_qs;
}

const QList<int> emphasisRoles = {ReadingSurfaceModel::EmphasisKindRole, ReadingSurfaceModel::EmphasisStartRole,
                                  ReadingSurfaceModel::EmphasisEndRole};

} // namespace

ReadingSurfaceModel::ReadingSurfaceModel(QObject* parent) : KeyedListModel(parent) {}

ReadingSurfaceModel::ReadingSurfaceModel(PlayerController& player, ReaderController& reader, QObject* parent)
    : KeyedListModel(parent)
{
    // With no rows yet, the reader's marks and hit signal nothing; the load started by setPlayer
    // then takes them in through install.
    setReader(&reader);
    setPlayer(&player);
}

void ReadingSurfaceModel::setPlayer(PlayerController* player)
{
    if (player == m_player)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(m_playerConnections))
        disconnect(connection);
    m_playerConnections.clear();
    m_player = player;
    connectPlayer();
    emit sourcesChanged();
    loadParagraphs();
}

void ReadingSurfaceModel::setReader(ReaderController* reader)
{
    if (reader == m_reader)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(m_readerConnections))
        disconnect(connection);
    m_readerConnections.clear();
    m_reader = reader;
    connectReader();
    emit sourcesChanged();
    refreshMarks();
    // Forgetting the old hit makes a hit already selected in the new reader count as newly
    // selected, even at the same range.
    m_searchRange.reset();
    followSearch();
}

void ReadingSurfaceModel::connectPlayer()
{
    if (!m_player)
        return;
    m_playerConnections = {
        connect(m_player, &PlayerController::contentChanged, this, &ReadingSurfaceModel::loadParagraphs),
        connect(m_player, &PlayerController::positionChanged, this, &ReadingSurfaceModel::followPosition),
        connect(m_player, &PlayerController::spokenRangeChanged, this, &ReadingSurfaceModel::followSpokenWord),
    };
}

void ReadingSurfaceModel::connectReader()
{
    if (!m_reader)
        return;
    m_readerConnections = {
        connect(m_reader, &ReaderController::annotationsChanged, this, &ReadingSurfaceModel::refreshMarks),
        connect(m_reader, &ReaderController::searchChanged, this, &ReadingSurfaceModel::followSearch),
    };
}

// A new content recomputes the paragraphs; until they arrive the previous ones stay. A result
// for an older content is dropped.
void ReadingSurfaceModel::loadParagraphs()
{
    if (!m_player || !m_player->content()) {
        // Drops a split still running, which would otherwise fill the emptied list with the old
        // text's paragraphs.
        m_loads.invalidate();
        install({}, {});
        return;
    }
    const QString text = m_player->content()->text;
    startIntent(this, [this, text](Intent intent) { return loadSteps(intent, text); }, {&m_loads});
}

QList<ReadingSurfaceModel::Row> ReadingSurfaceModel::rowsOf(const QString& text)
{
    const QList<TextSegmenter::ParagraphSpan> spans = TextSegmenter::paragraphSpans(text);
    QList<Row> rows;
    rows.reserve(spans.size());
    for (const TextSegmenter::ParagraphSpan& span : spans)
        rows.append({span, qHash(QStringView(text).sliced(span.offset, span.length)), ParagraphMarks::none()});
    return rows;
}

// Takes the text by value: the coroutine keeps its own copy while it is suspended, however the
// player's content changes meanwhile.
QCoro::Task<> ReadingSurfaceModel::loadSteps(Intent intent, QString text)
{
    QFuture<QList<Row>> splitting = BackgroundWork::run("paragraphs-document", text.size(), text, &rowsOf);
    QList<Row> rows = co_await intent.wait(splitting);
    install(text, std::move(rows));
}

// Replaces text and rows, then settles the active paragraph, the hit and the following state.
// Marks are computed here against the annotations of this moment, so those changed during the
// split are not missed.
void ReadingSurfaceModel::install(const QString& text, QList<Row> rows)
{
    QList<TextSegmenter::ParagraphSpan> spans;
    spans.reserve(rows.size());
    for (const Row& row : std::as_const(rows))
        spans.append(row.span);
    const QList<Annotation> annotations = m_reader ? m_reader->annotations() : QList<Annotation>();
    const QList<ParagraphMarks> marks = marksOfParagraphs(annotations, spans);
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i].marks = marks[i];

    const int before = count();
    const int activeBefore = activeIndex();
    // Set before the sync, so that a view re-reading a row on its signals slices the new text.
    m_text = text;
    // A row of an edited text that kept its place but not its words is signalled changed.
    syncRows(m_rows, rows, [](const Row& row) { return row.span.offset; });
    if (count() != before)
        emit countChanged();

    // The new list opens at the reading position, and follows it.
    m_activeIndex = m_player ? indexFor(m_player->position()) : 0;
    // Recorded without setActive, so a new list opens at the reading position even while a hit is
    // selected.
    m_searchRange = searchRange();
    if (activeIndex() != activeBefore)
        emit activeIndexChanged();
    // The index can stay the same while the word or hit under it differs, so the row is signalled
    // even without activeIndexChanged.
    if (activeIndex() >= 0)
        changeRow(activeIndex(), {ActiveRole, EmphasisKindRole, EmphasisStartRole, EmphasisEndRole});
    setFollowing(true);
    if (!m_rows.isEmpty())
        emit revealRequested();
}

// Finds the first row starting after the offset and steps back one, which needs the rows in
// ascending order. With rows at 0, 40 and 90, offset 40 finds the row at 90 and gives 1, and
// offset 95 finds the end and gives 2. Without rows the result is 0, which then names no row.
int ReadingSurfaceModel::indexFor(qint64 offset) const
{
    const auto after = std::upper_bound(m_rows.cbegin(), m_rows.cend(), offset,
                                        [](qint64 wanted, const Row& row) { return wanted < row.span.offset; });
    return after == m_rows.cbegin() ? 0 : int(std::prev(after) - m_rows.cbegin());
}

void ReadingSurfaceModel::followPosition()
{
    if (m_rows.isEmpty() || !m_player)
        return;
    const int index = indexFor(m_player->position());
    // Position changes inside the active paragraph end here without a signal. After a chosen hit
    // moved the active row elsewhere, the next position change brings it back to the reading
    // position.
    if (index == m_activeIndex)
        return;
    setActive(index);
    // Both must hold: the view has not been scrolled away and the reader's setting asks to follow
    // speech. The active row moves either way.
    if (m_following && followsSpeech())
        emit revealRequested();
}

void ReadingSurfaceModel::followSpokenWord()
{
    if (!m_rows.isEmpty())
        changeRow(m_activeIndex, emphasisRoles);
}

// A newly selected hit makes its paragraph active and is revealed once, following or not.
void ReadingSurfaceModel::followSearch()
{
    const TextRangeOf range = searchRange();
    if (range == m_searchRange)
        return;
    const TextRangeOf previous = m_searchRange;
    // Stored before the rows are signalled, since data reads m_searchRange when the view asks
    // again.
    m_searchRange = range;
    if (m_rows.isEmpty())
        return;
    if (previous)
        changeRow(indexFor(previous->first), emphasisRoles);
    if (!range)
        return;
    changeRow(indexFor(range->first), emphasisRoles);
    // Active first, since the view answers revealRequested by scrolling to the active paragraph.
    setActive(indexFor(range->first));
    emit revealRequested();
}

void ReadingSurfaceModel::refreshMarks()
{
    const QList<Annotation> annotations = m_reader ? m_reader->annotations() : QList<Annotation>();
    const QList<ParagraphMarks> marks = marksOfParagraphs(annotations, spans());
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].marks == marks[i])
            continue;
        m_rows[i].marks = marks[i];
        changeRow(int(i), {HighlightRole, BookmarkedRole, NoteCountRole});
    }
}

// Both the row losing and the row gaining the active state are signalled with the emphasis roles
// too, because data passes the spoken range to the active row alone. The index must name an
// existing row; callers return early on an empty list.
void ReadingSurfaceModel::setActive(int index)
{
    if (index == m_activeIndex)
        return;
    const int previous = m_activeIndex;
    m_activeIndex = index;
    const QList<int> roles = {ActiveRole, EmphasisKindRole, EmphasisStartRole, EmphasisEndRole};
    if (previous >= 0 && previous < count())
        changeRow(previous, roles);
    changeRow(index, roles);
    emit activeIndexChanged();
}

void ReadingSurfaceModel::stopFollowing()
{
    setFollowing(false);
}

void ReadingSurfaceModel::resumeFollowing()
{
    setFollowing(true);
    if (!m_rows.isEmpty())
        emit revealRequested();
}

void ReadingSurfaceModel::setFollowing(bool following)
{
    if (following == m_following)
        return;
    m_following = following;
    emit followingChanged();
}

void ReadingSurfaceModel::changeRow(int row, const QList<int>& roles)
{
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, roles);
}

TextRangeOf ReadingSurfaceModel::spokenRange() const
{
    return m_player ? m_player->highlightRange() : std::nullopt;
}

TextRangeOf ReadingSurfaceModel::searchRange() const
{
    if (!m_reader)
        return std::nullopt;
    const QList<SearchHit>& hits = m_reader->hits();
    const int selected = m_reader->selectedHit();
    if (selected < 0 || selected >= hits.size())
        return std::nullopt;
    return std::pair{hits[selected].start, hits[selected].end};
}

bool ReadingSurfaceModel::followsSpeech() const
{
    // Without a reader there is no setting to ask, and speech is followed.
    return !m_reader || m_reader->settings().followSpeech;
}

QList<TextSegmenter::ParagraphSpan> ReadingSurfaceModel::spans() const
{
    QList<TextSegmenter::ParagraphSpan> result;
    result.reserve(m_rows.size());
    for (const Row& row : m_rows)
        result.append(row.span);
    return result;
}

ParagraphMarks ReadingSurfaceModel::marksAt(int row) const
{
    return row >= 0 && row < count() ? m_rows[row].marks : ParagraphMarks::none();
}

QVariantMap ReadingSurfaceModel::paragraphAt(int row) const
{
    if (row < 0 || row >= count())
        return {};
    const TextSegmenter::ParagraphSpan& span = m_rows[row].span;
    // The span came from splitting this same text, so it fits within m_text, as sliced requires.
    return {{u"offset"_qs, span.offset}, {u"text"_qs, m_text.sliced(span.offset, span.length)}};
}

int ReadingSurfaceModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ReadingSurfaceModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[index.row()];
    const bool active = index.row() == m_activeIndex;
    switch (role) {
    case OffsetRole:
        return row.span.offset;
    case TextRole:
        return m_text.sliced(row.span.offset, row.span.length);
    case ActiveRole:
        return active;
    case EmphasisKindRole:
    case EmphasisStartRole:
    case EmphasisEndRole: {
        // The hit is offered to each row, the spoken word to the active one; the resulting run is
        // relative to the paragraph, not to the whole text.
        const std::optional<ParagraphEmphasis> emphasis =
            emphasisIn(row.span, active ? spokenRange() : std::nullopt, m_searchRange);
        if (role == EmphasisKindRole)
            return emphasisKindName(emphasis);
        if (!emphasis)
            return -1;
        return role == EmphasisStartRole ? emphasis->start : emphasis->end;
    }
    case HighlightRole:
        return row.marks.highlight ? enumName(*row.marks.highlight) : QString();
    case BookmarkedRole:
        return row.marks.bookmarked;
    case NoteCountRole:
        return row.marks.noteCount;
    }
    return {};
}

QHash<int, QByteArray> ReadingSurfaceModel::roleNames() const
{
    return {{OffsetRole, "offset"},
            {TextRole, "text"},
            {ActiveRole, "active"},
            {EmphasisKindRole, "emphasisKind"},
            {EmphasisStartRole, "emphasisStart"},
            {EmphasisEndRole, "emphasisEnd"},
            {HighlightRole, "highlight"},
            {BookmarkedRole, "bookmarked"},
            {NoteCountRole, "noteCount"}};
}

} // namespace lirafon
