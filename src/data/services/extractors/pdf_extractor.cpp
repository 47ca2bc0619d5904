#include "data/services/extractors/pdf_extractor.h"

#include "core/utils/white_space.h"
#include "data/services/extractors/document_builder.h"
#include "data/services/extractors/extraction_exception.h"
#include "data/services/extractors/pdf_document.h"

#include <QThread>
#include <algorithm>
#include <climits>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace lirafon {

namespace {

std::optional<QString> nullIfBlank(const QString& value)
{
    QString text = WhiteSpace::trimmed(value);
    return text.isEmpty() ? std::nullopt : std::optional<QString>(std::move(text));
}

bool isRegexSpace(QChar c)
{
    return WhiteSpace::isSpace(c) && c.unicode() != 0x85;
}

// Splits the page at blank lines ("\n\s*\n"): a piece ends at a line feed that only white
// space separates from the next line feed.
void writePage(DocumentBuilder& builder, QStringView page)
{
    qsizetype pieceStart = 0;
    qsizetype lineFeed = page.indexOf(u'\n');
    while (lineFeed >= 0) {
        qsizetype next = lineFeed + 1;
        while (next < page.size() && page[next] != u'\n' && isRegexSpace(page[next]))
            ++next;
        if (next < page.size() && page[next] == u'\n') {
            builder.writeParagraph(page.sliced(pieceStart, lineFeed - pieceStart));
            pieceStart = next;
        }
        lineFeed = page.indexOf(u'\n', next);
    }
    builder.writeParagraph(page.sliced(pieceStart));
}

// Laying out a page's text is nearly all the work, so several threads share it, each with a
// document of its own (a document is not shared between threads): one thread for every
// eight pages, at most four, and none more than this many pages ahead of the writing.
constexpr int maxLayoutThreads = 4;
constexpr int pagesPerThread = 8;
constexpr int pagesAhead = 2 * maxLayoutThreads;

// The engine reads the bytes in place; `bytes` outlives the document.
std::unique_ptr<PdfDocument> load(const QByteArray& bytes)
{
    std::unique_ptr<PdfDocument> document = openPdfDocument(bytes);
    if (!document)
        throw ExtractionException(u"PDF illisible : le document ne s’ouvre pas"_qs);
    return document;
}

// The pages' texts laid out by threads in the background and taken in page order. What a page
// raised is raised where that page is taken, so pages before it are written as they would be
// one after the other. The threads stop when the layout is dropped.
class PageLayout
{
public:
    PageLayout(const QByteArray& bytes, int pages) : m_pages(pages)
    {
        const int threads =
            std::clamp(std::min(QThread::idealThreadCount(), pages / pagesPerThread), 1, maxLayoutThreads);
        std::vector<std::unique_ptr<PdfDocument>> documents;
        for (int i = 0; i < threads; ++i)
            documents.push_back(load(bytes));
        try {
            for (std::unique_ptr<PdfDocument>& document : documents)
                m_threads.emplace_back([this, own = std::move(document)] { layOut(*own); });
        } catch (...) {
            stop();
            throw;
        }
    }
    PageLayout(const PageLayout&) = delete;
    PageLayout& operator=(const PageLayout&) = delete;

    ~PageLayout() { stop(); }

    QString take(int index)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_done.contains(index); });
        Page page = std::move(m_done[index]);
        m_done.erase(index);
        m_taken = index + 1;
        lock.unlock();
        m_changed.notify_all();
        if (page.failure)
            std::rethrow_exception(page.failure);
        return page.text;
    }

private:
    struct Page
    {
        QString text;
        std::exception_ptr failure;
    };

    // Lets the threads end after the page each is laying out, and waits for them.
    void stop()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_next = m_pages;
        }
        m_changed.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    void layOut(const PdfDocument& document)
    {
        for (;;) {
            int index = 0;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return m_next >= m_pages || m_next < m_taken + pagesAhead; });
                if (m_next >= m_pages)
                    return;
                index = m_next++;
            }
            Page page;
            try {
                page.text = document.pageText(index);
            } catch (...) {
                page.failure = std::current_exception();
            }
            {
                const std::lock_guard lock(m_mutex);
                // Pages after a failed one are not needed.
                if (page.failure)
                    m_next = m_pages;
                m_done.emplace(index, std::move(page));
            }
            m_changed.notify_all();
        }
    }

    const int m_pages;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_next = 0;  // the next page to lay out
    int m_taken = 0; // pages taken so far
    std::map<int, Page> m_done;
    std::vector<std::thread> m_threads;
};

} // namespace

ExtractionResult extractPdf(const QByteArray& bytes)
{
    try {
        if (bytes.size() > INT_MAX)
            throw ExtractionException(u"PDF illisible : fichier trop volumineux"_qs);
        const std::unique_ptr<PdfDocument> document = load(bytes);
        if (document->isLocked())
            throw ExtractionException(u"PDF illisible : le document est protégé par un mot de passe"_qs);
        DocumentBuilder builder;
        const int pages = document->pages();
        if (pages > 0) {
            PageLayout layout(bytes, pages);
            for (int i = 0; i < pages; ++i)
                writePage(builder, layout.take(i));
        }
        return builder.build(nullIfBlank(document->title()), nullIfBlank(document->author()));
    } catch (const ExtractionException&) {
        throw;
    } catch (const std::exception& error) {
        throw ExtractionException(u"PDF illisible : "_qs + QString::fromLocal8Bit(error.what()));
    }
}

} // namespace lirafon
