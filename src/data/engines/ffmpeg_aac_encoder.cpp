/*
 * Encodes mono float samples as AAC into an MP4 file through FFmpeg. The constructor opens the
 * encoder and the file and writes the header. Samples then gather in one reused frame, and each
 * full frame goes to the encoder, whose packets are passed to the muxer at once. finish() must be
 * called to send the remainder, flush the encoder and complete the file; after it, writing or
 * finishing again throws.
 */
#include "data/engines/engine_entries.h"
#include "data/services/aac_file_encoder.h"

#include <QFile>
#include <algorithm>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace lirafon {

namespace {

// Throws for a negative FFmpeg result.
int check(int result, const char* what)
{
    if (result < 0) {
        char message[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, message, sizeof message);
        throw EncoderError(std::string(what) + ": " + message);
    }
    return result;
}

// Hands a non-null pointer through, so that an allocation can be checked inside the expression
// that uses it.
template <typename T>
T* checkAllocated(T* pointer, const char* what)
{
    if (!pointer)
        throw EncoderError(std::string(what) + ": out of memory");
    return pointer;
}

struct FormatDeleter
{
    void operator()(AVFormatContext* format) const
    {
        // The file is still open here when the encoder goes away without finish() or the
        // constructor throws after opening it. Freeing the context would not close it.
        if (format->pb)
            avio_closep(&format->pb);
        avformat_free_context(format);
    }
};

struct CodecDeleter
{
    // The free function sets the pointer it is given to null; here that is only the parameter's
    // copy.
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};

struct FrameDeleter
{
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

struct PacketDeleter
{
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

// FFmpeg's own AAC encoder and MP4 muxer.
class FfmpegAacEncoder final : public AacFileEncoder
{
public:
    explicit FfmpegAacEncoder(const QString& path);

    void write(std::span<const float> samples) override;
    void finish() override;

private:
    // Sends the filled frame, or the end of the stream for none, and writes what comes out.
    void encode(AVFrame* frame);

    std::unique_ptr<AVFormatContext, FormatDeleter> m_format;
    std::unique_ptr<AVCodecContext, CodecDeleter> m_codec;
    std::unique_ptr<AVFrame, FrameDeleter> m_frame;
    std::unique_ptr<AVPacket, PacketDeleter> m_packet;
    // Samples waiting in m_frame; below the frame size whenever write() returns.
    int m_filled = 0;
    // Position in the stream of the next frame's first sample, counted in samples.
    qint64 m_nextPts = 0;
};

FfmpegAacEncoder::FfmpegAacEncoder(const QString& path)
{
    // FFmpeg reports through its log only what goes wrong.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });

    // "file:" keeps FFmpeg from reading a protocol name out of the path.
    const QByteArray url = "file:" + QFile::encodeName(path);
    AVFormatContext* format = nullptr;
    // The .m4a flavour of the MP4 muxer.
    check(avformat_alloc_output_context2(&format, nullptr, "ipod", url.constData()), "muxer");
    // Owned from here on, so a throw further down still frees it.
    m_format.reset(format);

    const AVCodec* codec = checkAllocated(avcodec_find_encoder_by_name("aac"), "aac encoder");
    AVStream* stream = checkAllocated(avformat_new_stream(format, nullptr), "stream");
    m_codec.reset(checkAllocated(avcodec_alloc_context3(codec), "encoder"));
    // FFmpeg's own AAC encoder takes planar float only.
    m_codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    m_codec->sample_rate = sampleRate;
    av_channel_layout_default(&m_codec->ch_layout, 1);
    m_codec->bit_rate = bitRate;
    m_codec->profile = FF_PROFILE_AAC_LOW;
    // One tick per sample, which lets encode() use sample counts as timestamps.
    m_codec->time_base = AVRational{1, sampleRate};
    // Such a container stores the codec's configuration once in its header, not in the packets.
    // The encoder has to know before it is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(m_codec.get(), codec, nullptr), "aac encoder");
    // Only after opening does the encoder hold the configuration data that the header needs.
    check(avcodec_parameters_from_context(stream->codecpar, m_codec.get()), "stream parameters");
    // This is a request: writing the header may choose another time base, which is why encode()
    // rescales each packet.
    stream->time_base = m_codec->time_base;

    check(avio_open(&format->pb, url.constData(), AVIO_FLAG_WRITE), "open");
    check(avformat_write_header(format, nullptr), "header");

    m_frame.reset(checkAllocated(av_frame_alloc(), "frame"));
    m_frame->format = m_codec->sample_fmt;
    m_frame->sample_rate = sampleRate;
    // The encoder sets its frame size when it is opened, so the frame cannot be prepared earlier.
    m_frame->nb_samples = m_codec->frame_size;
    check(av_channel_layout_copy(&m_frame->ch_layout, &m_codec->ch_layout), "frame");
    check(av_frame_get_buffer(m_frame.get(), 0), "frame");
    m_packet.reset(checkAllocated(av_packet_alloc(), "packet"));
}

void FfmpegAacEncoder::write(std::span<const float> samples)
{
    if (!m_format->pb)
        throw EncoderError("write: the file is closed");
    while (!samples.empty()) {
        // The encoder may still refer to the buffer of the frame sent before. This gives the frame
        // a buffer of its own in that case, so new samples do not overwrite sound still to be
        // encoded.
        if (m_filled == 0)
            check(av_frame_make_writable(m_frame.get()), "frame");
        // With a frame size of 1024 and 1000 samples waiting, a block of 100 gives 24 to this
        // frame and 76 to the next.
        const int room = m_codec->frame_size - m_filled;
        const int taken = int(std::min<std::size_t>(std::size_t(room), samples.size()));
        // With one channel, the first plane holds all the samples.
        std::copy_n(samples.begin(), taken, reinterpret_cast<float*>(m_frame->data[0]) + m_filled);
        m_filled += taken;
        samples = samples.subspan(std::size_t(taken));
        if (m_filled == m_codec->frame_size)
            encode(m_frame.get());
    }
}

void FfmpegAacEncoder::finish()
{
    if (!m_format->pb)
        throw EncoderError("finish: the file is closed");
    if (m_filled > 0) {
        // The encoder accepts a shorter last frame.
        m_frame->nb_samples = m_filled;
        encode(m_frame.get());
    }
    // The encoder holds back some sound until it is told that the stream has ended. Its last
    // packets must be written before the trailer.
    encode(nullptr);
    check(av_write_trailer(m_format.get()), "trailer");
    // Also sets pb to null, the mark by which write() and finish() know that the file is closed.
    check(avio_closep(&m_format->pb), "close");
}

void FfmpegAacEncoder::encode(AVFrame* frame)
{
    if (frame) {
        // Frames of 1024 samples get 0, 1024, 2048 and so on.
        frame->pts = m_nextPts;
        m_nextPts += frame->nb_samples;
        m_filled = 0;
    }
    check(avcodec_send_frame(m_codec.get(), frame), "encode");
    AVStream* stream = m_format->streams[0];
    // One frame may give no packet or several. EAGAIN means that the encoder wants more input, and
    // EOF that the flush is complete. Emptying it each time leaves it ready to accept the next
    // frame.
    for (;;) {
        const int received = avcodec_receive_packet(m_codec.get(), m_packet.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        check(received, "encode");
        av_packet_rescale_ts(m_packet.get(), m_codec->time_base, stream->time_base);
        m_packet->stream_index = stream->index;
        // The muxer takes over the packet's data and leaves the packet blank, ready for the next
        // round.
        check(av_interleaved_write_frame(m_format.get(), m_packet.get()), "write");
    }
}

} // namespace

} // namespace lirafon

lirafon::AacFileEncoder* lirafon_engine_open_aac_file(const QString& path)
{
    return new lirafon::FfmpegAacEncoder(path);
}
