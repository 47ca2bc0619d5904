#pragma once

#include <QString>
#include <memory>
#include <span>
#include <stdexcept>

namespace lirafon {

// An encoder or file error, with FFmpeg's own message.
class EncoderError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Writes mono samples as AAC-LC at 64,000 b/s and 44,100 Hz into an .m4a file. Synchronous and
// not thread-safe: one thread at a time uses it.
class AacFileEncoder
{
public:
    static constexpr int sampleRate = 44'100;
    static constexpr int bitRate = 64'000;

    // Creates the file and writes its header, through FFmpeg (loaded on first use); throws
    // EncoderError, also when the encoding engine is missing.
    static std::unique_ptr<AacFileEncoder> create(const QString& path);
    // An unfinished file is closed as it stands.
    virtual ~AacFileEncoder() = default;

    // Samples in [-1, 1]; throws EncoderError.
    virtual void write(std::span<const float> samples) = 0;
    // Encodes the last partial frame, writes the trailer and closes the file; throws EncoderError.
    virtual void finish() = 0;
};

} // namespace lirafon
