#pragma once

#include <QSemaphore>

namespace lirafon::test {

// While held, the global thread pool runs nothing new: work handed to a worker waits until
// release(), so that a test can act while an operation waits on its worker.
class HeldWorkers
{
public:
    HeldWorkers();
    ~HeldWorkers();
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;

    void release();

private:
    int m_maxThreads;
    QSemaphore m_started;
    QSemaphore m_gate;
    bool m_released = false;
};

} // namespace lirafon::test
