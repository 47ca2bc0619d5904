#pragma once

#include "core/utils/chapter_detector.h"
#include "data/models/document_format.h"
#include "data/services/extractors/decode_text.h"
#include "data/services/extractors/extract_document.h"
#include "data/services/extractors/extraction_exception.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <exception>
#include <optional>
#include <string_view>

// What every extraction holds to, whatever the bytes: it gives a result or raises an
// ExtractionException; a result holds no lone surrogate and its chapters cover the text in
// order. The fuzz targets check it on every input, and the tests on the inputs kept under
// fuzz/regressions/<target>/. Header-only: the fuzz project builds it with its own compiler.
namespace lirafon::test {

struct FuzzTarget
{
    std::string_view name;
    // The format extracted through extractDocument; none for the text decoders.
    std::optional<DocumentFormat> format;
};

inline constexpr FuzzTarget fuzzTargets[] = {
    {"plain_text", DocumentFormat::plainText},
    {"markdown", DocumentFormat::markdown},
    {"json", DocumentFormat::json},
    {"csv", DocumentFormat::csv},
    {"pdf", DocumentFormat::pdf},
    {"docx", DocumentFormat::docx},
    {"xlsx", DocumentFormat::spreadsheet},
    {"pptx", DocumentFormat::slides},
    {"epub", DocumentFormat::epub},
    {"decode_text", std::nullopt},
};

inline std::optional<FuzzTarget> fuzzTargetNamed(std::string_view name)
{
    for (const FuzzTarget& target : fuzzTargets) {
        if (target.name == name)
            return target;
    }
    return std::nullopt;
}

namespace invariants_detail {

// Where the text holds a surrogate that is not half of a pair, or none.
inline std::optional<qsizetype> loneSurrogateIn(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return i;
    }
    return std::nullopt;
}

inline std::optional<QString> surrogateFault(const QString& what, const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    if (const std::optional<qsizetype> at = loneSurrogateIn(*text))
        return u"lone surrogate in the %1 at %2"_qs.arg(what).arg(*at);
    return std::nullopt;
}

inline std::optional<QString> resultFault(const ExtractionResult& result)
{
    if (auto fault = surrogateFault(u"text"_qs, result.text))
        return fault;
    if (auto fault = surrogateFault(u"title"_qs, result.title))
        return fault;
    if (auto fault = surrogateFault(u"author"_qs, result.author))
        return fault;
    for (const ChapterMark& mark : result.chapters) {
        if (auto fault = surrogateFault(u"chapter title"_qs, mark.title))
            return fault;
    }

    const QList<Chapter> chapters = ChapterDetector::detect(result.chapters, result.text);
    if (result.text.isEmpty())
        return chapters.isEmpty() ? std::nullopt : std::optional<QString>(u"chapters of an empty text"_qs);
    qint64 end = 0;
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        const Chapter& chapter = chapters[i];
        if (chapter.position != i || chapter.startOffset != end || chapter.endOffset <= chapter.startOffset ||
            chapter.endOffset > result.text.size())
            return u"chapter %1 spans %2 to %3 after %4, in a text of %5"_qs.arg(i)
                .arg(chapter.startOffset)
                .arg(chapter.endOffset)
                .arg(end)
                .arg(result.text.size());
        end = chapter.endOffset;
    }
    if (end != result.text.size())
        return u"the chapters end at %1, in a text of %2"_qs.arg(end).arg(result.text.size());
    return std::nullopt;
}

// The three decoders give one text: decodeText, and fromUtf8 of decodeToUtf8.
inline std::optional<QString> decodingFault(const QByteArray& bytes)
{
    const QString text = decodeText(bytes);
    if (auto fault = surrogateFault(u"decoded text"_qs, text))
        return fault;
    const QByteArray utf8 = decodeToUtf8(bytes);
    if (!QByteArrayView(utf8).isValidUtf8())
        return u"decodeToUtf8 gave bytes that are not UTF-8"_qs;
    if (fromUtf8(std::string_view(utf8.constData(), size_t(utf8.size()))) != text)
        return u"decodeText and decodeToUtf8 disagree"_qs;
    return std::nullopt;
}

} // namespace invariants_detail

// What is wrong with the way the target reads the bytes, or none.
inline std::optional<QString> extractionFault(const FuzzTarget& target, const QByteArray& bytes)
{
    try {
        if (!target.format)
            return invariants_detail::decodingFault(bytes);
        return invariants_detail::resultFault(extractDocument(ExtractionInput{bytes, int(*target.format)}));
    } catch (const ExtractionException&) {
        return std::nullopt;
    } catch (const std::exception& error) {
        return u"unexpected exception: "_qs + QString::fromLocal8Bit(error.what());
    } catch (...) {
        return u"unexpected exception"_qs;
    }
}

} // namespace lirafon::test
