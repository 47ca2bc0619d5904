/*
 * Builds a complete annotation from the reader's input, stores it through the DAO and returns the
 * stored copy. The quote is tidied and limited in length on the way; the other inputs are taken
 * over as given.
 */
#include "data/repositories/annotation_repository.h"

#include "core/utils/clock.h"
#include "core/utils/white_space.h"

namespace lirafon {

// The clock is kept by reference, so it must outlive the repository.
AnnotationRepository::AnnotationRepository(AppDatabase& database, const Clock& clock)
    : m_dao(database), m_clock(clock), m_ids(clock)
{}

Annotation AnnotationRepository::add(const NewAnnotation& annotation)
{
    Annotation stored;
    stored.id = m_ids.next();
    stored.documentId = annotation.documentId;
    stored.kind = annotation.kind;
    stored.startOffset = annotation.start;
    stored.endOffset = annotation.end;
    stored.chapterPosition = annotation.chapterPosition;
    stored.quote = shorten(annotation.quote);
    stored.body = annotation.body;
    stored.color = annotation.color;
    // One reading of the clock serves both times, so a new annotation has them exactly equal.
    stored.createdAt = stored.updatedAt = m_clock.now();
    m_dao.insert(stored);
    return stored;
}

std::optional<QString> AnnotationRepository::shorten(const std::optional<QString>& quote)
{
    if (!quote)
        return std::nullopt;
    const QStringView trimmed = WhiteSpace::trimmedView(*quote);
    if (trimmed.isEmpty())
        return std::nullopt;
    if (trimmed.size() <= longestQuote)
        return trimmed.toString();
    qsizetype cut = longestQuote;
    // Never half a character: a pair of surrogates is kept or dropped whole.
    if (trimmed[cut - 1].isHighSurrogate() && trimmed[cut].isLowSurrogate())
        --cut;
    // Trimming again avoids a space before the ellipsis. The result has at most 281 units, the
    // ellipsis being added to the 280.
    return WhiteSpace::trimmed(trimmed.first(cut)) + u'…';
}

} // namespace lirafon
