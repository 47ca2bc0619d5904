/*
 * Checks how recognised blocks of lines become the text of a scanned page, first with a fake
 * recogniser and then with the installed one. A service gets its recogniser from a factory at the
 * first read and keeps it until dispose, so the fake tests count factory calls or make the factory
 * throw. The fixture draws pages into a temporary folder for the real recogniser to read back.
 * Reads are coroutines, run to their end by the helpers near the top, which lets the tests compare
 * plain values and failure kinds.
 */
#include "core/errors/app_failure.h"
#include "data/services/ocr_service.h"
#include "support/failure_kind_of.h"
#include "support/run_task.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

class FakeRecognizer final : public TextRecognizer
{
public:
    explicit FakeRecognizer(RecognisedBlocks blocks) : m_blocks(std::move(blocks)) {}
    // The path is ignored, so tests on the fake need no image on disk.
    RecognisedBlocks recognise(const QString&) override { return m_blocks; }

private:
    RecognisedBlocks m_blocks;
};

ScannedPage readWith(OcrService& service, const QString& path = u"/page.jpg"_qs)
{
    return test::runTask(service.read(path));
}

FailureKind failureOf(OcrService& service, const QString& path)
{
    return test::failureKindOf(service.read(path));
}

} // namespace

TEST(OcrAssembly, JoinsLinesMendsHyphensAndKeepsNonBlankBlocks)
{
    struct Case
    {
        RecognisedBlocks blocks;
        QString text;
    };
    // Lines are trimmed and joined by a space, blocks by a line break, and blank lines or blocks
    // vanish. In the third case the block of a space and U+00A0 leaves no empty line between
    // "deux" and "trois". A closing hyphen is dropped and the next line attached directly:
    // "inter-" and "national" give "international", while "fin -" keeps the space before its
    // hyphen and gives "fin suite".
    const Case cases[] = {
        {{{u"inter-"_qs, u"national"_qs}}, u"international"_qs},
        {{{u"Bonjour"_qs, u"madame"_qs}}, u"Bonjour madame"_qs},
        {{{u"  Un  "_qs, u""_qs, u"deux"_qs}, {u" "_qs, u"\u00A0"_qs}, {u"trois"_qs}}, u"Un deux\ntrois"_qs},
        {{}, u""_qs},
        {{{u"fin -"_qs, u"  suite"_qs}}, u"fin suite"_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OcrService::assemble(c.blocks), c.text) << c.text.toStdString();
}

TEST(OcrService, CountsEveryBlockAndCreatesTheRecognizerAgainAfterDispose)
{
    int created = 0;
    OcrService service([&] {
        ++created;
        return std::make_unique<FakeRecognizer>(RecognisedBlocks{{u"a"_qs}, {u" "_qs}, {u"b"_qs}});
    });
    service.dispose(); // before any read: nothing to close
    EXPECT_EQ(created, 0);

    const ScannedPage page = readWith(service);
    // The blank middle block is left out of the text but still counted, hence two lines of text
    // and a count of 3.
    EXPECT_EQ(page.text, u"a\nb"_qs);
    EXPECT_EQ(page.blockCount, 3);
    EXPECT_EQ(page.path, u"/page.jpg"_qs);
    readWith(service);
    EXPECT_EQ(created, 1);

    service.dispose();
    readWith(service);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(page.copyWith(u"corrigé"_qs).blockCount, 3);
}

TEST(OcrService, MissingRecognizerIsUnavailableAndOtherErrorsFail)
{
    OcrService missing([]() -> std::unique_ptr<TextRecognizer> { throw RecognizerUnavailable("no data"); });
    EXPECT_EQ(failureOf(missing, u"/x.png"_qs), FailureKind::ocrUnavailable);
    try {
        readWith(missing);
    } catch (const AppFailure& failure) {
        EXPECT_FALSE(failure.retryable());
        EXPECT_FALSE(failure.detail()->contains(u"téléphone"));
    }

    OcrService broken([]() -> std::unique_ptr<TextRecognizer> { throw std::runtime_error("boom"); });
    EXPECT_EQ(failureOf(broken, u"/x.png"_qs), FailureKind::ocrFailed);
}

// Recognition with the installed recogniser on pages drawn here.
class TesseractPages : public ::testing::Test
{
protected:
    QString drawPage(const QString& name, const QStringList& blocks)
    {
        QImage image(1400, 1000, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font(u"DejaVu Serif"_qs);
        font.setPixelSize(46);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Blocks stand in separate columns, the second lower down, so that the page layout
        // analysis cannot take them for one paragraph.
        int x = 60;
        // With the steps below, the first block starts at (60, 120) and the second at (820, 540).
        // A third would start at x = 1580, outside the 1400 pixel width, so a page holds two
        // blocks at most.
        int top = 120;
        for (const QString& block : blocks) {
            int y = top;
            for (const QString& line : block.split(u'\n')) {
                painter.drawText(x, y, line);
                y += 64;
            }
            x += 760;
            top += 420;
        }
        painter.end();
        const QString path = m_dir.filePath(name);
        image.save(path);
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(TesseractPages, ReadsBlocksMendsAHyphenatedWordAndFindsNothingOnABlankPage)
{
    OcrService service;
    const QString text = drawPage(u"text.png"_qs, {u"Le petit chat\ndort sur la\nfenêtre inter-\nnationale."_qs,
                                                   u"Demain nous\npartirons à\nla montagne."_qs});
    const ScannedPage page = readWith(service, text);
    EXPECT_TRUE(page.text.contains(u"internationale"_qs)) << page.text.toStdString();
    EXPECT_TRUE(page.text.contains(u"chat"_qs)) << page.text.toStdString();
    EXPECT_TRUE(page.text.contains(u"montagne"_qs)) << page.text.toStdString();
    EXPECT_EQ(page.blockCount, 2) << page.text.toStdString();
    EXPECT_EQ(page.text.count(u'\n'), 1) << page.text.toStdString();

    const ScannedPage blank = readWith(service, drawPage(u"blank.png"_qs, {}));
    EXPECT_TRUE(blank.isEmpty());
    EXPECT_EQ(blank.blockCount, 0);

    const QString notAnImage = m_dir.filePath(u"notes.jpg"_qs);
    QFile file(notAnImage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ceci n'est pas une image");
    file.close();
    EXPECT_EQ(failureOf(service, notAnImage), FailureKind::ocrFailed);
}

// The recogniser lives in an engine library of its own: its "no language data" must still reach
// the service as unavailable, not as an unknown error.
TEST_F(TesseractPages, WithoutLanguageDataTheInstalledRecognizerIsUnavailable)
{
    // A null array means the variable was unset, which differs from set but empty; the restore
    // below depends on that difference.
    const QByteArray saved = qgetenv("TESSDATA_PREFIX");
    qputenv("TESSDATA_PREFIX", QFile::encodeName(m_dir.path()));
    OcrService service;
    // The recogniser is created during this first read, so the override has to stay until the
    // failure is known, and must be undone before another test needs the real data.
    const FailureKind kind = failureOf(service, drawPage(u"text.png"_qs, {u"Un mot"_qs}));
    if (saved.isNull())
        qunsetenv("TESSDATA_PREFIX");
    else
        qputenv("TESSDATA_PREFIX", saved);
    EXPECT_EQ(kind, FailureKind::ocrUnavailable);
}
