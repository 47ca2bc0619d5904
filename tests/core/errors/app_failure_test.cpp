/*
 * Checks the failure values shown to users: which kinds offer a retry, the exact French titles and
 * details, how exceptions are turned into failures, and the text form. One test walks the whole
 * enum, and the others build single failures through the factory functions. Changing a tested
 * message means changing its expected string here too.
 */
#include "core/errors/app_failure.h"
#include <QSet>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace lirafon;

// Kinds outside the set are expected not to be retryable, so a wrong flag shows up in either
// direction.
TEST(AppFailure, EveryKindHasItsCatalogueRetryFlag)
{
    // Stops the test at once when a kind is added or removed, so that the set below is brought up
    // to date with it.
    ASSERT_EQ(enumCount<FailureKind>(), 21u);
    const QSet<QString> retryable = {u"microphoneDenied"_qs, u"noTextOnPage"_qs, u"ocrFailed"_qs,
                                     u"recordingFailed"_qs,  u"speechFailed"_qs, u"speechUnavailable"_qs,
                                     u"storageFull"_qs,      u"unknown"_qs,      u"unreadable"_qs};
    // The cast from the index relies on the enumerators running from 0 without gaps.
    for (std::size_t i = 0; i < enumCount<FailureKind>(); ++i) {
        const auto kind = static_cast<FailureKind>(i);
        const AppFailure failure = AppFailure::of(kind);
        const std::string name = enumName(kind).toStdString();
        EXPECT_EQ(failure.retryable(), retryable.contains(enumName(kind))) << name;
        EXPECT_FALSE(failure.title().isEmpty()) << name;
        // Cancellation is the one kind with a title but no detail.
        EXPECT_EQ(failure.detail().has_value(), kind != FailureKind::cancelled) << name;
    }
}

TEST(AppFailure, UnsupportedFormatNamesTheExtension)
{
    // An empty extension gives the general wording, so the title does not show a bare dot.
    EXPECT_EQ(AppFailure::unsupportedFormat(u""_qs).title(), u"Ce type de fichier n’est pas pris en charge"_qs);
    EXPECT_EQ(AppFailure::unsupportedFormat(u"odt"_qs).title(), u"Les fichiers .odt ne sont pas pris en charge"_qs);
    EXPECT_FALSE(AppFailure::unsupportedFormat(u"odt"_qs).retryable());
    // Every accepted format is named, not only the first few.
    const QString detail = *AppFailure::unsupportedFormat(u"odt"_qs).detail();
    for (const char16_t* code : {u"TXT", u"MD", u"JSON", u"CSV", u"TSV", u"PDF", u"DOCX", u"XLSX", u"PPTX", u"EPUB"})
        EXPECT_TRUE(detail.contains(QString::fromUtf16(code))) << detail.toStdString();
}

TEST(AppFailure, UnexpectedErrorsBecomeTheRetryableUnknownFailureButStartupIsNot)
{
    const AppFailure unexpected = AppFailure::fromException(std::make_exception_ptr(std::runtime_error("disk")));
    EXPECT_EQ(unexpected.kind(), FailureKind::unknown);
    EXPECT_EQ(unexpected.title(), u"Une erreur inattendue s’est produite"_qs);
    EXPECT_EQ(unexpected.detail(), u"Réessayez dans un instant."_qs);
    EXPECT_TRUE(unexpected.retryable());
    EXPECT_TRUE(unexpected.cause());

    // An exception that is already an AppFailure keeps its own kind instead of being turned into
    // unknown.
    const AppFailure kept = AppFailure::fromException(std::make_exception_ptr(AppFailure::of(FailureKind::tooLarge)));
    EXPECT_EQ(kept.kind(), FailureKind::tooLarge);

    // Shares the unknown kind with the case above but refuses a retry, so the flag cannot be
    // worked out from the kind alone.
    const AppFailure startup = AppFailure::startup();
    EXPECT_EQ(startup.kind(), FailureKind::unknown);
    EXPECT_FALSE(startup.retryable());
    EXPECT_EQ(startup.title(), u"Impossible d’ouvrir les données de Lirafon"_qs);
}

TEST(AppFailure, TextFormNamesKindAndTitle)
{
    EXPECT_EQ(AppFailure::of(FailureKind::tooLarge).toString(),
              u"AppFailure(tooLarge: Ce fichier est trop volumineux)"_qs);
    // what() has the same form as toString(), compared byte for byte, accents included.
    EXPECT_STREQ(AppFailure::of(FailureKind::cancelled).what(), "AppFailure(cancelled: Sélection annulée)");
}
