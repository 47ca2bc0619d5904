/*
 * Draws text onto image files and stands in for text recognition with answers set by a test. The
 * test and the recogniser share one script: its mutex guards the switches, answers and records,
 * while its semaphore parks held recognitions until they are released.
 */
#include "support/page_pictures.h"

#include <QFont>
#include <QPainter>
#include <stdexcept>

namespace lirafon::test {

QString drawPage(const QString& path, QSize size, const QStringList& lines)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font(u"DejaVu Sans"_qs);
    // A 1200 by 1600 page gets 80-pixel text, with its first baseline at 200 and the next at 320.
    font.setPixelSize(std::max(12, size.height() / 20));
    painter.setFont(font);
    painter.setPen(Qt::black);
    int y = size.height() / 8;
    for (const QString& line : lines) {
        painter.drawText(size.width() / 12, y, line);
        y += font.pixelSize() * 3 / 2;
    }
    painter.end();
    if (!page.save(path))
        throw std::runtime_error("the page cannot be saved");
    return path;
}

void RecognizerScript::hold()
{
    QMutexLocker lock(&mutex);
    held = true;
}

void RecognizerScript::release()
{
    {
        QMutexLocker lock(&mutex);
        held = false;
    }
    gate.release(1000);
}

QStringList RecognizerScript::recognisedPaths()
{
    QMutexLocker lock(&mutex);
    return paths;
}

RecognisedBlocks ScriptedRecognizer::recognise(const QString& imagePath)
{
    const QImage image(imagePath);
    bool wait = false;
    {
        QMutexLocker lock(&m_script->mutex);
        wait = m_script->held;
    }
    // The wait happens without the mutex, because release() needs it to clear the flag before
    // handing out permits.
    if (wait)
        m_script->gate.acquire();
    QMutexLocker lock(&m_script->mutex);
    // Recorded before the failure checks, so failed recognitions are listed too.
    m_script->paths.append(imagePath);
    m_script->sizes.append(image.size());
    if (m_script->unavailable)
        throw RecognizerUnavailable("no language data");
    if (m_script->failing || image.isNull())
        throw std::runtime_error("the photo cannot be read");
    const QString text = m_script->texts.isEmpty() ? u"Texte reconnu"_qs : m_script->texts.takeFirst();
    return {{text}};
}

} // namespace lirafon::test
