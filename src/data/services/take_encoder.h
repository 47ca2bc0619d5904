#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QThreadPool>
#include <exception>
#include <memory>

namespace lirafon {

class AacFileEncoder;

// Encodes one take on a worker thread of its own, so that the UI thread only hands blocks over.
// Blocks are encoded in the order they were appended.
class TakeEncoder
{
public:
    // Creates the file; throws EncoderError.
    explicit TakeEncoder(const QString& path);
    // Waits for the blocks still queued; an unfinished file is closed as it stands.
    ~TakeEncoder();

    // Mono samples at 44,100 Hz in [-1, 1]. An encoding error is kept for finish().
    void append(QList<float> block);
    // Encodes what is queued, completes the file and closes it; throws the first error met on
    // the way, the file then being closed as it stands.
    QCoro::Task<> finish();
    // Closes the file without completing it, once what is queued has run; never throws.
    QCoro::Task<> close();

private:
    // Touched only on the worker thread, which runs one job at a time.
    struct State
    {
        std::unique_ptr<AacFileEncoder> encoder;
        std::exception_ptr error;
    };

    std::shared_ptr<State> m_state;
    QThreadPool m_worker;
};

} // namespace lirafon
