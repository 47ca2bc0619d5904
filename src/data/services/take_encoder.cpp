/*
 * Runs the encoder as a queue of jobs on a single-thread pool. Each job shares ownership of the
 * state, and the first write error stays there until finish() reports it.
 */
#include "data/services/take_encoder.h"

#include "data/services/aac_file_encoder.h"

#include <QCoroFuture>
#include <QtConcurrent>

namespace lirafon {

TakeEncoder::TakeEncoder(const QString& path) : m_state(std::make_shared<State>())
{
    m_state->encoder = AacFileEncoder::create(path);
    // One thread keeps the blocks in order and lets the jobs use the state without a lock.
    m_worker.setMaxThreadCount(1);
}

TakeEncoder::~TakeEncoder()
{
    m_worker.waitForDone();
}

void TakeEncoder::append(QList<float> block)
{
    // The future is not needed: a failure stays in the state for finish().
    (void)QtConcurrent::run(&m_worker, [state = m_state, block = std::move(block)] {
        // After the first error, or once finish() or close() has released the encoder, further
        // blocks are dropped.
        if (state->error || !state->encoder)
            return;
        try {
            state->encoder->write(block);
        } catch (...) {
            state->error = std::current_exception();
        }
    });
}

QCoro::Task<> TakeEncoder::finish()
{
    QFuture<std::exception_ptr> job = QtConcurrent::run(&m_worker, [state = m_state] {
        std::exception_ptr failure = state->error;
        if (!failure && state->encoder) {
            try {
                state->encoder->finish();
            } catch (...) {
                failure = std::current_exception();
            }
        }
        // Released on failure too, so the file is closed before finish() rethrows.
        state->encoder.reset();
        return failure;
    });
    const std::exception_ptr error = co_await job;
    if (error)
        std::rethrow_exception(error);
}

QCoro::Task<> TakeEncoder::close()
{
    QFuture<void> job = QtConcurrent::run(&m_worker, [state = m_state] { state->encoder.reset(); });
    co_await job;
}

} // namespace lirafon
