/*
 * Lists the reasons a failure can have and pairs each with its name as text, which error
 * descriptions use.
 */
#pragma once

#include "core/utils/enum_names.h"

namespace lirafon {

// The kinds of the one user-facing failure. No kind is stored, so the order carries nothing.
enum class FailureKind {
    cancelled,
    corrupted,
    documentMissing,
    emptyDocument,
    fileGone,
    folderUnavailable,
    imageOnlyPdf,
    legacyWord,
    microphoneDenied,
    noTextOnPage,
    ocrFailed,
    ocrUnavailable,
    recordingFailed,
    recordingMissing,
    speechFailed,
    speechUnavailable,
    storageFull,
    tooLarge,
    unknown,
    unreadable,
    unsupportedFormat,
};

// A name is tied to its kind by position alone: unknown is at index 18 in both lists. A kind
// added, removed or moved above needs the same change here, or the kinds after it take a
// neighbour's name.
template <>
struct EnumNames<FailureKind>
{
    static constexpr std::u16string_view values[] = {
        u"cancelled",         u"corrupted",      u"documentMissing", u"emptyDocument",    u"fileGone",
        u"folderUnavailable", u"imageOnlyPdf",   u"legacyWord",      u"microphoneDenied", u"noTextOnPage",
        u"ocrFailed",         u"ocrUnavailable", u"recordingFailed", u"recordingMissing", u"speechFailed",
        u"speechUnavailable", u"storageFull",    u"tooLarge",        u"unknown",          u"unreadable",
        u"unsupportedFormat",
    };
};

} // namespace lirafon
