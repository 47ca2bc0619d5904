/*
 * Checks that work on short texts runs in place and work on long ones on a named worker thread,
 * with the same results and errors either way. The tests go just below and exactly at the
 * threshold, since the length passed in decides where the work runs. Futures are awaited through
 * small coroutines, and the text helpers called directly supply the expected values.
 */
#include "core/utils/background_work.h"
#include "core/utils/document_search.h"
#include "core/utils/text_analysis.h"
#include "core/utils/text_segmenter.h"
#include "text_printers.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QThread>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace lirafon;

namespace {

// Awaits the future the way callers do, from a coroutine on this thread.
template <typename T>
T await(QFuture<T> future)
{
    // The future is a parameter, not a capture, so the coroutine frame holds its own copy while
    // suspended.
    return QCoro::waitFor([](QFuture<T> f) -> QCoro::Task<T> { co_return co_await f; }(std::move(future)));
}

// The message of the runtime error the awaiting caller gets, or an empty text (QCoro::waitFor
// itself would lose the error).
template <typename T>
QString awaitRuntimeError(QFuture<T> future)
{
    // The error is caught inside the coroutine and turned into a value, which waitFor can hand
    // back.
    return QCoro::waitFor([](QFuture<T> f) -> QCoro::Task<QString> {
        try {
            co_await f;
        } catch (const std::runtime_error& error) {
            co_return QString::fromUtf8(error.what());
        }
        co_return QString();
    }(std::move(future)));
}

struct Where
{
    bool onCallingThread = false;
    QString threadName;
};

QFuture<Where> whereItRuns(qsizetype length)
{
    QThread* caller = QThread::currentThread();
    // The calling thread travels as the work's input, and the comparison runs wherever the work
    // does. The thread name must also be read there, not after the await.
    return BackgroundWork::run("probe-work", length, caller, [](QThread* const& from) {
        return Where{QThread::currentThread() == from, QThread::currentThread()->objectName()};
    });
}

// Prose of exactly `length` units, with paragraphs and sentences to cut at.
QString prose(qsizetype length)
{
    QString text;
    while (text.size() < length)
        text += u"Le vent se lève, il faut tenter de vivre avec Valéry. Élan !\n\n"_qs;
    text.truncate(length);
    return text;
}

} // namespace

TEST(BackgroundWork, LongTextsLeaveTheCallingThread)
{
    // The threshold itself already counts as long: one unit less stays in place.
    const QFuture<Where> inPlace = whereItRuns(BackgroundWork::workerThreshold - 1);
    EXPECT_TRUE(inPlace.isFinished()); // done before the call returned
    EXPECT_TRUE(await(inPlace).onCallingThread);

    const Where worker = await(whereItRuns(BackgroundWork::workerThreshold));
    EXPECT_FALSE(worker.onCallingThread);
    EXPECT_EQ(worker.threadName, u"probe-work"_qs);
}

TEST(BackgroundWork, ErrorsReachTheAwaitingCaller)
{
    // Covers both paths: 10 units throw on the calling thread, the threshold length on a worker.
    for (qsizetype length : {qsizetype(10), BackgroundWork::workerThreshold}) {
        QFuture<int> failing =
            BackgroundWork::run("failing-work", length, 0, [](const int&) -> int { throw std::runtime_error("boom"); });
        EXPECT_EQ(awaitRuntimeError(failing), u"boom"_qs) << length;
    }
}

TEST(BackgroundWork, GivesTheSameResultsOnEitherSideOfTheThreshold)
{
    const QString below = prose(BackgroundWork::workerThreshold - 1);
    const QFuture<QList<SpeechChunk>> inPlace = BackgroundWork::segment(below);
    EXPECT_TRUE(inPlace.isFinished());
    EXPECT_EQ(await(inPlace), TextSegmenter::segment(below));

    const QString at = prose(BackgroundWork::workerThreshold);
    EXPECT_EQ(await(BackgroundWork::segment(at)), TextSegmenter::segment(at));
    EXPECT_EQ(await(BackgroundWork::paragraphs(at)), TextSegmenter::paragraphs(at));
    const DocumentAnalysis analysis = await(BackgroundWork::analyse(at));
    EXPECT_EQ(analysis.keySentences, TextAnalysis::summarise(at));
    EXPECT_EQ(analysis.names, TextAnalysis::findNames(at));
    // Guards against the comparison above passing on two empty lists.
    EXPECT_FALSE(analysis.keySentences.isEmpty());
    // The query matches "Élan" without its accent. The prose has one per repeated passage, enough
    // to reach the limit on hits.
    const QList<SearchHit> hits = await(BackgroundWork::search(at, u"ELAN"_qs));
    EXPECT_EQ(hits.size(), DocumentSearch::maxHits);
    EXPECT_EQ(hits, DocumentSearch::find(at, u"ELAN"_qs));
}
