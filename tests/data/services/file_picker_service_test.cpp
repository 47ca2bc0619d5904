/*
 * Drives the file picker with a fake dialog and real files in a temporary directory. A test sets
 * the dialog's answer, runs the asynchronous pick to its end, then checks either the picked file
 * or the kind of failure thrown.
 */
#include "core/errors/app_failure.h"
#include "data/services/file_picker_service.h"
#include "data/services/import_gate.h"
#include "support/fake_file_dialogs.h"
#include "support/run_task.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

class FilePicker : public ::testing::Test
{
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        // The file closes when the method returns, which flushes its bytes before the picker opens
        // it.
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // A pick that succeeds also gives "unknown", so no test may expect that kind as a refusal.
    FailureKind failureFor(std::optional<QString> answer)
    {
        m_dialogs.answer = std::move(answer);
        try {
            test::runTask(m_picker.pick());
        } catch (const AppFailure& failure) {
            return failure.kind();
        }
        return FailureKind::unknown;
    }

    QTemporaryDir m_dir;
    test::FakeFileDialogs m_dialogs;
    // Built from m_dialogs, so it has to be declared after it.
    FilePickerService m_picker{m_dialogs};
};

} // namespace

TEST_F(FilePicker, PicksAFileWithItsSniffedFormat)
{
    m_dialogs.answer = write(u"Rapport.TXT"_qs, "%PDF-1.4 fake");
    const PickedFile file = test::runTask(m_picker.pick());
    EXPECT_EQ(m_dialogs.lastTitle, u"Choisir un document à écouter"_qs);
    EXPECT_EQ(m_dialogs.lastExtensions.size(), 13);
    EXPECT_EQ(file.name, u"Rapport.TXT"_qs);
    EXPECT_EQ(file.format, DocumentFormat::pdf); // content wins over the extension
    EXPECT_EQ(file.size, 13);

    m_dialogs.answer = write(u"notes.md"_qs, "# Titre");
    EXPECT_EQ(test::runTask(m_picker.pick()).format, DocumentFormat::markdown);
}

TEST_F(FilePicker, RefusesWhatCannotBeImported)
{
    // No answer means the dialog was closed without a choice: a cancellation, not an error.
    EXPECT_EQ(failureFor(std::nullopt), FailureKind::cancelled);
    EXPECT_EQ(failureFor(write(u"a.odt"_qs, "x")), FailureKind::unsupportedFormat);
    EXPECT_EQ(failureFor(write(u"sansextension"_qs, "x")), FailureKind::unsupportedFormat);
    EXPECT_EQ(failureFor(write(u"vide.txt"_qs, "")), FailureKind::emptyDocument);
    EXPECT_EQ(failureFor(m_dir.filePath(u"absent.txt"_qs)), FailureKind::unreadable);
    // One byte past the limit; the test below shows that the limit itself is accepted.
    EXPECT_EQ(failureFor(write(u"gros.txt"_qs, QByteArray(ImportGate::maxBytes + 1, 'a'))), FailureKind::tooLarge);
    m_dialogs.fail = true;
    EXPECT_EQ(failureFor(u"/x.txt"_qs), FailureKind::unreadable);
}

TEST_F(FilePicker, AcceptsAFileOfExactlyTheLimit)
{
    m_dialogs.answer = write(u"limite.txt"_qs, QByteArray(ImportGate::maxBytes, 'a'));
    EXPECT_EQ(test::runTask(m_picker.pick()).bytes.size(), ImportGate::maxBytes);
}

TEST(FileDialogPatterns, MatchEveryLetterCase)
{
    // Letters become a bracket of both cases, while a digit stays as it is.
    EXPECT_EQ(caseInsensitivePatterns({u"txt"_qs, u"7z"_qs}), (QStringList{u"*.[tT][xX][tT]"_qs, u"*.7[zZ]"_qs}));
}
