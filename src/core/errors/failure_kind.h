#pragma once

#include <QObject>

namespace lirafon {
Q_NAMESPACE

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
Q_ENUM_NS(FailureKind)

} // namespace lirafon
