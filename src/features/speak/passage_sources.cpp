/*
 * Keeps a snapshot of the player's document, position and chapter and derives the passages on
 * offer from it. Both player signals lead to follow, which hands the three values to setters that
 * compare before they signal. A new text starts a split whose result is matched to the position
 * held by then. The use methods pass text and offsets on to the speaking controller.
 */
#include "features/speak/passage_sources.h"

#include "core/utils/background_work.h"
#include "core/utils/white_space.h"
#include "features/player/player_controller.h"
#include "features/speak/speak_controller.h"

#include <algorithm>

namespace lirafon {

PassageSources::PassageSources(QObject* parent) : QObject(parent) {}

void PassageSources::setSpeak(SpeakController* speak)
{
    if (speak == m_speak)
        return;
    m_speak = speak;
    emit speakChanged();
}

void PassageSources::setPlayer(PlayerController* player)
{
    if (player == m_player)
        return;
    // Both connections go, or the former player would still trigger follow.
    disconnect(m_playerChanges);
    disconnect(m_playerMoves);
    m_player = player;
    if (m_player) {
        m_playerChanges = connect(m_player, &PlayerController::changed, this, &PassageSources::follow);
        m_playerMoves = connect(m_player, &PlayerController::positionChanged, this, &PassageSources::follow);
    }
    follow();
    emit playerChanged();
}

void PassageSources::follow()
{
    const std::optional<DocumentContent> none;
    const std::optional<DocumentContent>& content = m_player ? m_player->content() : none;
    if (!content) {
        setDocument(std::nullopt);
        setChapter(std::nullopt);
        return;
    }
    // The document goes first: a new text empties the paragraph list, so the new position is not
    // looked up among the old text's paragraphs.
    setDocument(LoadedDocument{content->document.id, content->document.title, content->text});
    setPosition(m_player->position());
    setChapter(m_player->currentChapter());
}

void PassageSources::setDocument(std::optional<LoadedDocument> document)
{
    // Compares the shared buffer, not the characters, which stays cheap although follow runs at
    // each position change. An equal text in another buffer counts as new.
    const bool sameText = document && m_document && document->text.isSharedWith(m_document->text);
    if (sameText && document->id == m_document->id && document->title == m_document->title)
        return;
    if (!document && !m_document)
        return;
    m_document = std::move(document);
    if (!sameText) {
        // List and index are reset together, because m_current must never point into an emptied
        // list. No paragraph is offered until the split ends.
        m_paragraphs.clear();
        m_current = -1;
        if (m_document) {
            const QString text = m_document->text;
            startIntent(this, [this, text](Intent intent) { return splitSteps(intent, text); },
                        {.generation = &m_splits});
        } else {
            // No new split starts here to replace a pending one, so it is invalidated by hand; its
            // result would otherwise bring back paragraphs of a dropped text.
            m_splits.invalidate();
        }
    }
    emit sourcesChanged();
}

QCoro::Task<> PassageSources::splitSteps(Intent intent, QString text)
{
    QFuture<QList<DocumentParagraph>> splitting = BackgroundWork::paragraphs(text);
    m_paragraphs = co_await intent.wait(std::move(splitting));
    m_current = -1;
    // The position may have moved during the split, so the latest one is used.
    updateCurrent();
    emit sourcesChanged();
}

void PassageSources::setPosition(qint64 position)
{
    m_position = position;
    const qsizetype before = m_current;
    updateCurrent();
    if (m_current != before)
        emit sourcesChanged();
}

// Sets only the index and emits nothing; setPosition and splitSteps signal after calling it.
void PassageSources::updateCurrent()
{
    if (m_paragraphs.isEmpty()) {
        m_current = -1;
        return;
    }
    // The last paragraph starting at or before the position; the first when all start after it.
    const auto after =
        std::upper_bound(m_paragraphs.cbegin(), m_paragraphs.cend(), m_position,
                         [](qint64 position, const DocumentParagraph& p) { return position < p.offset; });
    // With offsets 0, 50 and 120, position 50 makes the search stop at index 2 and gives paragraph
    // 1; position 300 gives 2.
    m_current = after == m_paragraphs.cbegin() ? 0 : (after - m_paragraphs.cbegin()) - 1;
}

void PassageSources::setChapter(std::optional<Chapter> chapter)
{
    // Follow passes the chapter at each position change, so an equal one must stay silent. Only
    // the fields used by the chapter methods are compared.
    const auto key = [](const std::optional<Chapter>& c) {
        return c ? std::optional(std::tuple(c->title, c->startOffset, c->endOffset)) : std::nullopt;
    };
    if (key(chapter) == key(m_chapter))
        return;
    m_chapter = std::move(chapter);
    emit sourcesChanged();
}

QString PassageSources::paragraphText() const
{
    return hasParagraph() ? m_paragraphs[m_current].text : QString();
}

bool PassageSources::hasChapter() const
{
    // A chapter of 3999 characters is offered, one of 4000 is not. The document is required
    // because useChapter cuts its text from it.
    return m_document && m_chapter && m_chapter->endOffset - m_chapter->startOffset < chapterLimit;
}

QString PassageSources::chapterTitle() const
{
    return hasChapter() ? m_chapter->title : QString();
}

int PassageSources::chapterMinutes() const
{
    if (!hasChapter())
        return 0;
    const qint64 characters = std::max<qint64>(0, m_chapter->endOffset - m_chapter->startOffset);
    // 900 characters give 1 minute, 901 give 2, and an empty chapter gives 0.
    return int((characters + charactersPerMinute - 1) / charactersPerMinute);
}

void PassageSources::useParagraph()
{
    if (!m_speak || !m_document || !hasParagraph())
        return;
    const DocumentParagraph& paragraph = m_paragraphs[m_current];
    m_speak->choosePassage(paragraph.text, m_document->id, m_document->title, paragraph.offset,
                           paragraph.offset + paragraph.text.size());
}

void PassageSources::useChapter()
{
    if (!m_speak || !hasChapter())
        return;
    const qint64 start = m_chapter->startOffset;
    const qint64 end = m_chapter->endOffset;
    m_speak->choosePassage(m_document->text.mid(start, end - start), m_document->id, m_document->title, start, end);
}

void PassageSources::useOwnText(const QString& text)
{
    const QString trimmed = WhiteSpace::trimmed(text);
    if (!m_speak || trimmed.isEmpty())
        return;
    // The empty document id makes choosePassage ignore the title and both offsets.
    m_speak->choosePassage(trimmed, {}, {}, 0, 0);
}

} // namespace lirafon
