#pragma once

#include "data/services/text_recognizer.h"

#include <QImage>
#include <QMutex>
#include <QSemaphore>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

namespace lirafon::test {

// A photographed page drawn with QPainter: lines of dark text on white, saved in the format of
// the path's extension (webp, png, jpg...). Returns the path.
QString drawPage(const QString& path, QSize size = {1200, 1600}, const QStringList& lines = {u"Une page"_qs});

// What a scripted recogniser answers and what it was given. The recogniser runs on the text
// recognition's worker thread, so everything here is read and written under the lock.
struct RecognizerScript
{
    // The texts of the next recognitions, in order; each is one block of one line. Without one
    // left, a recognition finds "Texte reconnu".
    QStringList texts;
    // Every recognition throws as a machine without recognition data would.
    bool unavailable = false;
    // Every recognition fails like an unreadable photo.
    bool failing = false;
    // Recognitions wait until `release` while held.
    bool held = false;

    // The images recognised: their paths and their sizes.
    QStringList paths;
    QList<QSize> sizes;

    void hold();
    void release();
    QStringList recognisedPaths();

    QMutex mutex;
    QSemaphore gate;
};

// A recogniser that reads each image (so it must be a picture) and answers from its script.
class ScriptedRecognizer final : public TextRecognizer
{
public:
    explicit ScriptedRecognizer(std::shared_ptr<RecognizerScript> script) : m_script(std::move(script)) {}
    RecognisedBlocks recognise(const QString& imagePath) override;

private:
    std::shared_ptr<RecognizerScript> m_script;
};

} // namespace lirafon::test
