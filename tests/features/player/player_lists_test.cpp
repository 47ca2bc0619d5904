/*
 * Feeds the chapter, voice and language list models successive lists and checks their rows and
 * roles. A Qt model tester is attached to each model before its first list, so it also watches the
 * change signals of every update and aborts the run when they break the model rules.
 */
#include "features/player/chapter_list_model.h"
#include "features/player/voice_list_models.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

Chapter chapter(qint64 position, const QString& title, qint64 start, qint64 end)
{
    return Chapter{position, title, start, end, false};
}

} // namespace

TEST(PlayerLists, ChaptersFollowTheLoadedDocument)
{
    // Declared before its tester, so the tester is destroyed first.
    ChapterListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setChapters({chapter(0, u"Début"_qs, 0, 10), chapter(1, u"Suite"_qs, 10, 20)});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(1), ChapterListModel::TitleRole).toString(), u"Suite"_qs);
    // Edited chapters: one renamed, one added; then an unloaded document.
    model.setChapters(
        {chapter(0, u"Début"_qs, 0, 10), chapter(1, u"Milieu"_qs, 10, 15), chapter(2, u"Fin"_qs, 15, 20)});
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(1), ChapterListModel::EndOffsetRole).toLongLong(), 15);
    model.setChapters({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(PlayerLists, VoicesAndLanguagesOfTheEngine)
{
    VoiceListModel voices;
    QAbstractItemModelTester voiceTester(&voices, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The engine may list one name twice.
    voices.setVoices({{u"fr-fr-x-frc-local"_qs, u"fr-FR"_qs}, {u"twice"_qs, u"fr-FR"_qs}, {u"twice"_qs, u"fr-CA"_qs}});
    ASSERT_EQ(voices.rowCount(), 3);
    // The label comes from the part of the engine's name that tells voices apart: "frc" becomes
    // "Frc".
    EXPECT_EQ(voices.data(voices.index(0), VoiceListModel::LabelRole).toString(), u"Frc"_qs);
    // Reading the locale of the second twin shows that rows are read by index and not looked up by
    // name.
    EXPECT_EQ(voices.data(voices.index(2), VoiceListModel::LocaleRole).toString(), u"fr-CA"_qs);
    voices.setVoices({{u"twice"_qs, u"fr-CA"_qs}});
    EXPECT_EQ(voices.rowCount(), 1);

    LanguageListModel languages;
    QAbstractItemModelTester languageTester(&languages, QAbstractItemModelTester::FailureReportingMode::Fatal);
    languages.setLanguages({LanguageOption::fromCode(u"fr-CA"_qs), LanguageOption::fromCode(u"fr-FR"_qs)});
    ASSERT_EQ(languages.rowCount(), 2);
    EXPECT_EQ(languages.data(languages.index(0), LanguageListModel::DetailedLabelRole).toString(),
              u"Français (Canada)"_qs);
    // The same two languages in reverse order: the count does not change, yet row 0 must now give
    // the other code.
    languages.setLanguages({LanguageOption::fromCode(u"fr-FR"_qs), LanguageOption::fromCode(u"fr-CA"_qs)});
    EXPECT_EQ(languages.data(languages.index(0), LanguageListModel::CodeRole).toString(), u"fr-FR"_qs);
}
