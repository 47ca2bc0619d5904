/*
 * Recognises the text of an image file with tesseract and returns it as blocks of lines. One
 * engine, loaded in the constructor, serves successive calls: each sets its image, runs the
 * recognition, walks the result line by line and clears it. The engine holds the current image and
 * result, so calls on one recogniser must not overlap.
 */
#include "data/engines/tesseract_recognizer.h"

#include "data/engines/engine_entries.h"

#include <QImage>
#include <QImageReader>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

namespace lirafon {

TesseractRecognizer::TesseractRecognizer() : m_api(std::make_unique<tesseract::TessBaseAPI>())
{
    // A null data path lets tesseract look in its installed tessdata folder.
    if (m_api->Init(nullptr, "fra+eng", tesseract::OEM_LSTM_ONLY) != 0)
        throw RecognizerUnavailable("tesseract: the fra and eng language data could not be loaded");
    // The library's default treats the page as one block; pages have several.
    m_api->SetPageSegMode(tesseract::PSM_AUTO);
}

TesseractRecognizer::~TesseractRecognizer()
{
    m_api->End();
}

RecognisedBlocks TesseractRecognizer::recognise(const QString& imagePath)
{
    QImageReader reader(imagePath);
    // Applies the orientation stored in the image's metadata, so that a rotated photo reaches the
    // engine upright.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error("image unreadable: " + reader.errorString().toStdString());
    image = image.convertToFormat(QImage::Format_Grayscale8);

    // One byte per pixel matches Grayscale8. The stride is passed apart from the width because
    // QImage pads its rows to four bytes: a width of 101 takes 104.
    m_api->SetImage(image.constBits(), image.width(), image.height(), 1, int(image.bytesPerLine()));
    m_api->SetSourceResolution(300);
    if (m_api->Recognize(nullptr) != 0)
        throw std::runtime_error("tesseract could not recognise the image");

    RecognisedBlocks blocks;
    std::unique_ptr<tesseract::ResultIterator> it(m_api->GetIterator());
    if (it && !it->Empty(tesseract::RIL_BLOCK)) {
        do {
            // The first line opens a block in any case, so that last() below has a list to append
            // to.
            if (blocks.isEmpty() || it->IsAtBeginningOf(tesseract::RIL_BLOCK))
                blocks.append(QStringList());
            std::unique_ptr<char[]> line(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
            if (line)
                blocks.last().append(QString::fromUtf8(line.get()));
        } while (it->Next(tesseract::RIL_TEXTLINE));
    }
    m_api->Clear();
    return blocks;
}

} // namespace lirafon

lirafon::TextRecognizer* lirafon_engine_make_recognizer()
{
    return new lirafon::TesseractRecognizer;
}
