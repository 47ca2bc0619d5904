#pragma once

#include "data/services/audio_output.h"

#include <memory>

namespace lirafon {

// The default output device. The media engine that plays to it is loaded by the first `open`,
// which fails as for a missing device when the engine cannot be loaded.
class SystemAudioOutput final : public AudioOutput
{
public:
    SystemAudioOutput();
    ~SystemAudioOutput() override;

    bool open(int sampleRate) override;
    void write(QByteArrayView samples) override;
    qint64 playedMs() override;
    void clear() override;
    QString failure() const override;

private:
    std::unique_ptr<AudioOutput> m_output;
};

} // namespace lirafon
