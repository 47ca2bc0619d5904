/*
 * Blocks the global pool by leaving it one thread and parking a job there on m_gate.
 */
#include "support/held_workers.h"

#include <QThreadPool>

namespace lirafon::test {

HeldWorkers::HeldWorkers() : m_maxThreads(QThreadPool::globalInstance()->maxThreadCount())
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->waitForDone();
    pool->setMaxThreadCount(1);
    pool->start([this] {
        m_started.release();
        m_gate.acquire();
    });
    // Returning before the job runs would let other work take the thread first.
    m_started.acquire();
}

HeldWorkers::~HeldWorkers()
{
    release();
    QThreadPool::globalInstance()->setMaxThreadCount(m_maxThreads);
}

void HeldWorkers::release()
{
    // Both the test and the destructor may call this.
    if (m_released)
        return;
    m_released = true;
    m_gate.release();
}

} // namespace lirafon::test
