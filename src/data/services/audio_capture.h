#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace lirafon {

// Capture from one audio input: mono samples at the rate asked for, in [-1, 1], delivered in
// blocks on the thread that started it. The media engine's side of the microphone.
class AudioCapture
{
public:
    struct Listener
    {
        std::function<void(const QList<float>& block)> samples;
        // Capture broke off; no block follows.
        std::function<void(const QString& message)> failed;
    };

    virtual ~AudioCapture() = default;

    // Throws std::runtime_error when capture cannot begin.
    virtual void start(int sampleRate, Listener listener) = 0;
    // No callback comes afterwards.
    virtual void stop() = 0;
};

} // namespace lirafon
