#pragma once

// The entry point of each engine library (data/engines/<name>.so), looked up by name when the
// engine is first needed (data/services/engine_library.h).

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace lirafon {
class AacFileEncoder;
class AudioCapture;
class AudioFilePlayer;
class AudioOutput;
class EspeakWorker;
class PdfDocument;
class TextRecognizer;
} // namespace lirafon

#define LIRAFON_ENGINE_ENTRY extern "C" __attribute__((visibility("default")))

// pdf.so: the document in `size` bytes at `data`, read in place (the bytes outlive it); null
// when it does not open.
LIRAFON_ENGINE_ENTRY lirafon::PdfDocument* lirafon_engine_open_pdf(const char* data, int size);

// ocr.so: a recogniser for French and English; throws RecognizerUnavailable.
LIRAFON_ENGINE_ENTRY lirafon::TextRecognizer* lirafon_engine_make_recognizer();

// aac.so: an encoder writing a new file at `path`; throws EncoderError.
LIRAFON_ENGINE_ENTRY lirafon::AacFileEncoder* lirafon_engine_open_aac_file(const QString& path);

// media.so (espeak-ng and Qt Multimedia, which bring the sound server's client and codecs):
// the one espeak-ng worker of the process.
LIRAFON_ENGINE_ENTRY lirafon::EspeakWorker* lirafon_engine_espeak_worker();
// media.so: an output to the default audio device, opened by its `open`.
LIRAFON_ENGINE_ENTRY lirafon::AudioOutput* lirafon_engine_make_audio_output();
// media.so: capture from the audio input of this device id, or the default one for an empty id.
LIRAFON_ENGINE_ENTRY lirafon::AudioCapture* lirafon_engine_make_audio_capture(const QByteArray& deviceId);
// media.so: a player of sound files on the default audio output.
LIRAFON_ENGINE_ENTRY lirafon::AudioFilePlayer* lirafon_engine_make_audio_file_player();
// media.so: the camera to photograph pages with, as a QCameraDevice: the back-facing one when
// there is one, else the system's default; left null when the machine has none.
LIRAFON_ENGINE_ENTRY void lirafon_engine_find_page_camera(QVariant& device);
