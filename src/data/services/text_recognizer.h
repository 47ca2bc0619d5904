#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace lirafon {

// The recognised text of one image: blocks in reading order, each a list of lines in order.
using RecognisedBlocks = QList<QStringList>;

// Raised when this machine has no recogniser to offer (its language data is missing).
class RecognizerUnavailable : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An on-device recogniser for Latin script. Not thread-safe: one image at a time.
class TextRecognizer
{
public:
    virtual ~TextRecognizer() = default;
    // Throws RecognizerUnavailable, or any other exception when the image cannot be read.
    virtual RecognisedBlocks recognise(const QString& imagePath) = 0;
};

// The system's recogniser (tesseract, loaded on first use); throws RecognizerUnavailable, also
// when the recognition engine is missing.
std::unique_ptr<TextRecognizer> makeSystemRecognizer();

} // namespace lirafon
