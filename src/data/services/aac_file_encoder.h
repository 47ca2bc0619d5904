#pragma once

#include <QString>
#include <memory>
#include <span>
#include <stdexcept>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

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

    // Creates the file and writes its header; throws EncoderError.
    explicit AacFileEncoder(const QString& path);
    // An unfinished file is closed as it stands.
    ~AacFileEncoder();

    AacFileEncoder(const AacFileEncoder&) = delete;
    AacFileEncoder& operator=(const AacFileEncoder&) = delete;

    // Samples in [-1, 1]; throws EncoderError.
    void write(std::span<const float> samples);
    // Encodes the last partial frame, writes the trailer and closes the file; throws EncoderError.
    void finish();

private:
    struct FormatDeleter
    {
        void operator()(AVFormatContext* format) const;
    };
    struct CodecDeleter
    {
        void operator()(AVCodecContext* codec) const;
    };
    struct FrameDeleter
    {
        void operator()(AVFrame* frame) const;
    };
    struct PacketDeleter
    {
        void operator()(AVPacket* packet) const;
    };

    // Sends the filled frame, or the end of the stream for none, and writes what comes out.
    void encode(AVFrame* frame);

    std::unique_ptr<AVFormatContext, FormatDeleter> m_format;
    std::unique_ptr<AVCodecContext, CodecDeleter> m_codec;
    std::unique_ptr<AVFrame, FrameDeleter> m_frame;
    std::unique_ptr<AVPacket, PacketDeleter> m_packet;
    int m_filled = 0;
    qint64 m_nextPts = 0;
};

} // namespace lirafon
