#pragma once

#include "domain/entities/document_analysis.h"
#include "domain/entities/document_paragraph.h"
#include "domain/entities/search_hit.h"
#include "domain/entities/speech_chunk.h"

#include <QFuture>
#include <QList>
#include <QPromise>
#include <QString>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <type_traits>

namespace lirafon::BackgroundWork {

// From this many UTF-16 code units on, text work leaves the UI thread.
inline constexpr qsizetype workerThreshold = 100'000;

// Runs job(input) and delivers its result (or its error) through the returned future, which the
// caller awaits. Below `threshold` (`length` being the size of the input worked on) the job runs
// at once on the calling thread; from it on, on a pool worker named `label` while the job runs.
// Input and result are handed over by value, so the worker shares nothing with the caller.
template <typename Input, typename Job>
auto run(const char* label, qsizetype length, Input input, Job job, qsizetype threshold = workerThreshold)
    -> QFuture<std::invoke_result_t<Job, const Input&>>
{
    using Result = std::invoke_result_t<Job, const Input&>;
    const auto deliver = [job](QPromise<Result>& promise, const Input& in) {
        try {
            promise.addResult(job(in));
        } catch (...) {
            promise.setException(std::current_exception());
        }
    };
    if (length < threshold) {
        QPromise<Result> promise;
        QFuture<Result> future = promise.future();
        promise.start();
        deliver(promise, input);
        promise.finish();
        return future;
    }
    return QtConcurrent::run(
        [deliver, label](QPromise<Result>& promise, const Input& in) {
            QThread* worker = QThread::currentThread();
            const QString poolName = worker->objectName();
            worker->setObjectName(QString::fromLatin1(label));
            deliver(promise, in);
            worker->setObjectName(poolName);
        },
        std::move(input));
}

// Runs job() on a pool worker, for a file-system or database step that must not hold the window
// however slow the disk is, and delivers its result (or its error) through the returned future.
// The job must capture by value what it reads.
template <typename Job>
auto onWorker(Job job) -> QFuture<std::invoke_result_t<Job>>
{
    using Result = std::invoke_result_t<Job>;
    return QtConcurrent::run([job = std::move(job)](QPromise<Result>& promise) {
        try {
            if constexpr (std::is_void_v<Result>)
                job();
            else
                promise.addResult(job());
        } catch (...) {
            promise.setException(std::current_exception());
        }
    });
}

QFuture<QList<DocumentParagraph>> paragraphs(const QString& text);
QFuture<QList<SpeechChunk>> segment(const QString& text);
QFuture<DocumentAnalysis> analyse(const QString& text);
QFuture<QList<SearchHit>> search(const QString& text, const QString& query);

} // namespace lirafon::BackgroundWork
