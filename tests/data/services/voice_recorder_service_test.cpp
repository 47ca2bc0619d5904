/*
 * Records synthetic samples through VoiceRecorderService into a temporary folder, then checks the
 * levels reported and the file left behind. The fixture's record runs a whole take: start, feed,
 * stop. The tests of failures and cancelling call these steps one by one, as the state between
 * them matters. probe reads a finished file back with FFmpeg and decodes it, so the format, length
 * and loudness are judged from the file itself.
 */
#include "data/services/level_meter.h"
#include "data/services/microphone_source.h"
#include "data/services/voice_recorder_service.h"
#include "support/failure_kind_of.h"
#include "support/run_task.h"
#include "support/synthetic_pcm_source.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

using namespace lirafon;
using lirafon::test::failureKindOf;
using lirafon::test::runTask;

namespace {

// What libavformat and libavcodec read back from a take file.
struct Probe
{
    // Set once the stream information is read and the file holds exactly one stream. While it is
    // false the other fields keep their defaults, so tests assert it before they read on.
    bool opened = false;
    QString formatName;
    QString majorBrand;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int profile = 0;
    int sampleRate = 0;
    int channels = 0;
    double seconds = 0;
    qint64 bitRate = 0;
    // Peak of the decoded samples, but for a tenth of a second at either end.
    float peak = 0;
};

// Gives a default Probe when the file cannot be opened, instead of failing the test itself.
Probe probe(const QString& path)
{
    Probe result;
    AVFormatContext* format = nullptr;
    // On failure avformat_open_input leaves no context behind, so the early return has nothing to
    // close.
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return result;
    if (avformat_find_stream_info(format, nullptr) >= 0 && format->nb_streams == 1) {
        result.opened = true;
        result.formatName = QString::fromUtf8(format->iformat->name);
        if (const AVDictionaryEntry* brand = av_dict_get(format->metadata, "major_brand", nullptr, 0))
            result.majorBrand = QString::fromUtf8(brand->value);
        const AVCodecParameters* parameters = format->streams[0]->codecpar;
        result.codec = parameters->codec_id;
        result.profile = parameters->profile;
        result.sampleRate = parameters->sample_rate;
        result.channels = parameters->ch_layout.nb_channels;
        result.bitRate = parameters->bit_rate;
        // The duration counts units of 1/AV_TIME_BASE second. The cast comes before the division,
        // which would otherwise drop the fraction: 1,600,000 units give 1.6 s, not 1.
        result.seconds = double(format->duration) / AV_TIME_BASE;

        const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
        AVCodecContext* context = avcodec_alloc_context3(decoder);
        avcodec_parameters_to_context(context, parameters);
        avcodec_open2(context, decoder, nullptr);
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        // The encoder's delay and the ringing after an abrupt end stay out of the peak.
        const qint64 margin = 4410;
        // The end of the take in samples. For 3 s it is 132,300, so with the margin the samples
        // 4,411 to 127,889 count towards the peak.
        const qint64 last = qint64(result.seconds * 44'100);
        qint64 decoded = 0;
        while (av_read_frame(format, packet) >= 0) {
            avcodec_send_packet(context, packet);
            // The decoder keeps its own reference to the data, so the packet is released at once
            // and reused for the next read.
            av_packet_unref(packet);
            while (avcodec_receive_frame(context, frame) >= 0) {
                // FFmpeg's AAC decoder gives planar floats, hence the cast. data[0] is the first
                // channel, the only one in a mono take.
                const auto* samples = reinterpret_cast<const float*>(frame->data[0]);
                // decoded runs on across frames, as the margins refer to the whole take and not to
                // one frame.
                for (int i = 0; i < frame->nb_samples; ++i, ++decoded) {
                    if (decoded > margin && decoded < last - margin)
                        result.peak = std::max(result.peak, std::abs(samples[i]));
                }
            }
        }
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&context);
    }
    avformat_close_input(&format);
    return result;
}

class VoiceRecorder : public testing::Test
{
protected:
    // The folder belongs to the fixture, which gtest builds anew for each test, so no take of
    // another test is found here.
    QString takePath(const QString& name = u"take.m4a"_qs) const { return m_folder.filePath(name); }

    // Records the samples in blocks of the given size and stops; returns the levels reported.
    QList<double> record(const QList<float>& samples, qsizetype blockSize = 4410)
    {
        // The spy is connected before the start, so that no level is missed.
        QSignalSpy levels(&m_recorder.amplitudes(), &LevelStream::level);
        runTask(m_recorder.start(takePath()));
        // The samples go to the source of the current take, so start has to come first.
        m_sources.last->feed(samples, blockSize);
        EXPECT_EQ(runTask(m_recorder.stop()), takePath());
        QList<double> values;
        for (const QList<QVariant>& arguments : levels)
            values.append(arguments.at(0).toDouble());
        return values;
    }

    QTemporaryDir m_folder;
    test::SyntheticPcmSources m_sources;
    // Declared last: it needs the factory of m_sources when it is built, and it is destroyed
    // before the sources and the folder.
    VoiceRecorderService m_recorder{m_sources.factory()};
};

} // namespace

// The 3 s are 132,300 samples, or 18.75 windows of 7,056; the unfinished window at the end reports
// no level.
TEST_F(VoiceRecorder, EncodesAToneAsAacLcMonoM4a)
{
    // Blocks of 1000 samples match neither the level window nor the encoder frame.
    const QList<double> levels = record(test::tone(3.0), 1000);

    // 3 s hold 18 whole windows of 160 ms; each peaks at 0.5, that is -6.02 dBFS.
    ASSERT_EQ(levels.size(), 18);
    for (double level : levels)
        EXPECT_NEAR(level, 20 * std::log10(0.5), 0.01);

    const Probe file = probe(takePath());
    ASSERT_TRUE(file.opened);
    EXPECT_TRUE(file.formatName.contains(u"m4a"_qs));
    // A brand has four characters, so the space at the end belongs to it.
    EXPECT_EQ(file.majorBrand, u"M4A "_qs);
    EXPECT_EQ(file.codec, AV_CODEC_ID_AAC);
    EXPECT_EQ(file.profile, FF_PROFILE_AAC_LOW);
    EXPECT_EQ(file.sampleRate, 44'100);
    EXPECT_EQ(file.channels, 1);
    // The tolerance leaves room for one AAC frame of 1,024 samples, about 23 ms at 44.1 kHz.
    EXPECT_NEAR(file.seconds, 3.0, 0.03);
    EXPECT_NEAR(double(file.bitRate), 64'000, 6'400);
    // The size includes the container, hence a wider tolerance than for the stream: 20,400 to
    // 27,600 bytes pass.
    EXPECT_NEAR(double(QFileInfo(takePath()).size()) * 8 / 3.0, 64'000, 9'600);
    EXPECT_NEAR(file.peak, 0.5, 0.05);
}

TEST_F(VoiceRecorder, DigitalSilenceReadsTheFloor)
{
    // 1.6 s are 70,560 samples, exactly ten windows, and each reads the floor since the logarithm
    // of zero has no finite value.
    const QList<double> levels = record(test::silence(1.6));
    EXPECT_EQ(levels, QList<double>(10, -160.0));
    const Probe file = probe(takePath());
    ASSERT_TRUE(file.opened);
    EXPECT_NEAR(file.seconds, 1.6, 0.03);
    // The codec is lossy, so the decoded silence is only required to be very quiet, not zero.
    EXPECT_LT(file.peak, 0.001f);
}

TEST_F(VoiceRecorder, ARampGivesEachWindowsPeak)
{
    constexpr qsizetype windows = 5;
    // Blocks of 7,000 samples are shorter than a window of 7,056, so each window is put together
    // from more than one block.
    const QList<double> levels = record(test::ramp(windows * LevelMeter::windowSamples), 7'000);
    ASSERT_EQ(levels.size(), windows);
    // Window k peaks at (k + 1) / 5: the first at 0.2, or -13.98 dBFS, the last at full scale, or
    // 0 dBFS.
    for (qsizetype k = 0; k < windows; ++k)
        EXPECT_NEAR(levels[k], 20 * std::log10(double(k + 1) / windows), 1e-4) << k;
    EXPECT_NEAR(probe(takePath()).seconds, windows * 0.16, 0.03);
}

TEST(LevelMeter, DecibelsWithAFloor)
{
    EXPECT_EQ(LevelMeter::toDbfs(1.0f), 0.0);
    EXPECT_EQ(LevelMeter::toDbfs(0.0f), -160.0);
    // Unclamped this would be -180 dBFS.
    EXPECT_EQ(LevelMeter::toDbfs(1e-9f), -160.0);
    EXPECT_NEAR(LevelMeter::toDbfs(0.1f), -20.0, 1e-5);
    LevelMeter meter;
    // One sample short of a window gives no level. The next call completes the window with its
    // first sample and starts another with its second.
    EXPECT_TRUE(meter.add(QList<float>(7'055, 0.5f)).isEmpty());
    EXPECT_EQ(meter.add(QList<float>{-1.0f, 0.0f}).size(), 1); // negative peaks count
}

TEST_F(VoiceRecorder, PermissionIsGranted)
{
    EXPECT_TRUE(runTask(m_recorder.hasPermission()));
}

TEST_F(VoiceRecorder, StartFailuresLeaveNoFile)
{
    VoiceRecorderService noInput(m_sources.factory(/*failOnStart=*/true));
    EXPECT_EQ(failureKindOf([&] { runTask(noInput.start(takePath())); }), FailureKind::recordingFailed);
    EXPECT_FALSE(QFile::exists(takePath()));

    // Uses the real MicrophoneSource with the name of an input that does not exist.
    VoiceRecorderService noDevice([] { return std::make_unique<MicrophoneSource>(QByteArray("no such input")); });
    EXPECT_EQ(failureKindOf([&] { runTask(noDevice.start(takePath())); }), FailureKind::recordingFailed);
    EXPECT_FALSE(QFile::exists(takePath()));

    // The folder "missing" does not exist, and start fails rather than create it.
    EXPECT_EQ(failureKindOf([&] { runTask(m_recorder.start(m_folder.filePath(u"missing/take.m4a"_qs))); }),
              FailureKind::recordingFailed);
    // A failed start leaves no take open, so stop has nothing to return.
    EXPECT_EQ(runTask(m_recorder.stop()), std::nullopt);
}

TEST_F(VoiceRecorder, OneTakeAtATime)
{
    runTask(m_recorder.start(takePath()));
    EXPECT_EQ(failureKindOf([&] { runTask(m_recorder.start(takePath(u"second.m4a"_qs))); }),
              FailureKind::recordingFailed);
    EXPECT_FALSE(QFile::exists(takePath(u"second.m4a"_qs)));
    // The refused start must not disturb the first take, which goes on receiving samples and is
    // finished under its own path.
    m_sources.last->feed(test::tone(0.5));
    EXPECT_EQ(runTask(m_recorder.stop()), takePath());
    EXPECT_TRUE(probe(takePath()).opened);
    EXPECT_EQ(runTask(m_recorder.stop()), std::nullopt);
}

TEST_F(VoiceRecorder, ABrokenCaptureFailsTheStopAndLeavesNoFile)
{
    runTask(m_recorder.start(takePath()));
    m_sources.last->feed(test::tone(0.5));
    // The loss of the device throws nothing here; it comes out as the failure of the stop.
    m_sources.last->breakOff(u"device unplugged"_qs);
    EXPECT_EQ(failureKindOf([&] { runTask(m_recorder.stop()); }), FailureKind::recordingFailed);
    EXPECT_FALSE(QFile::exists(takePath()));
    // The failure is reported once. After it the recorder is idle, and a further stop gives
    // nothing.
    EXPECT_EQ(runTask(m_recorder.stop()), std::nullopt);
}

TEST_F(VoiceRecorder, CancelAndDisposeDeleteTheTake)
{
    runTask(m_recorder.start(takePath()));
    m_sources.last->feed(test::tone(0.5));
    runTask(m_recorder.cancel());
    EXPECT_FALSE(QFile::exists(takePath()));
    runTask(m_recorder.cancel()); // nothing to cancel

    // A new take under the same path can start after a cancel.
    runTask(m_recorder.start(takePath()));
    m_sources.last->feed(test::tone(0.5));
    // dispose is a plain call and not a task, so the file has to be gone when it returns.
    m_recorder.dispose();
    EXPECT_FALSE(QFile::exists(takePath()));
    EXPECT_EQ(runTask(m_recorder.stop()), std::nullopt);
}
