/*
 * Starts text jobs whose results come back as futures. Each function hands its text to the shared
 * runner with a label and the text's length, and that length decides whether the job runs before
 * the call returns or on a pool thread.
 */
#include "core/utils/background_work.h"

#include "core/utils/document_search.h"
#include "core/utils/text_analysis.h"
#include "core/utils/text_segmenter.h"

namespace lirafon::BackgroundWork {

namespace {

// The runner takes a single input value, so the text and the query travel together.
struct SearchRequest
{
    QString text;
    QString query;
};

} // namespace

QFuture<QList<DocumentParagraph>> paragraphs(const QString& text)
{
    return run("paragraphs-document", text.size(), text,
               [](const QString& in) { return TextSegmenter::paragraphs(in); });
}

QFuture<QList<SpeechChunk>> segment(const QString& text)
{
    return run("segment-document", text.size(), text, [](const QString& in) { return TextSegmenter::segment(in); });
}

QFuture<DocumentAnalysis> analyse(const QString& text)
{
    return run("analyse-document", text.size(), text, [](const QString& in) { return TextAnalysis::analyse(in); });
}

QFuture<QList<SearchHit>> search(const QString& text, const QString& query)
{
    // Only the text's length counts towards the threshold, not the query's.
    return run("search-document", text.size(), SearchRequest{text, query},
               [](const SearchRequest& in) { return DocumentSearch::find(in.text, in.query); });
}

} // namespace lirafon::BackgroundWork
