#pragma once

#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/repositories/library_repository.h"
#include "data/services/ocr_service.h"
#include "features/scan/camera_broker.h"
#include "features/scan/desktop_image_picker.h"
#include "features/scan/scan_controller.h"
#include "support/data_fixture.h"
#include "support/fake_file_dialogs.h"
#include "support/page_pictures.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lirafon::test {

// A scan over the real library and the desktop picker: the file dialog answers as the test
// says, the recogniser reads what the test scripts.
class ScanFixture : public ::testing::Test
{
protected:
    QString scanFolder() const { return m_store.cacheDirectory() + u"/scan"_qs; }
    QStringList scanCopies() const { return QDir(scanFolder()).entryList(QDir::Files); }

    // A page drawn in the test's folder, chosen in the next file dialog.
    QString choose(const QString& name, QSize size = {1200, 1600})
    {
        const QString path = drawPage(m_dir.filePath(name), size);
        m_dialogs.answer = path;
        return path;
    }
    // A page chosen and read as the text.
    void addPage(const QString& text, const QString& name = u"page.png"_qs)
    {
        choose(name);
        m_script->texts = {text};
        runTask(m_scan.addPage(PageSource::gallery));
    }

    QTemporaryDir m_dir;
    FileStore m_store = FileStore::create();
    std::unique_ptr<AppDatabase> m_database = openDatabase();
    VirtualClock m_clock;
    FakeFileDialogs m_dialogs;
    LibraryRepository m_repository{*m_database, m_store, FilePickerService(m_dialogs), m_clock};
    std::shared_ptr<RecognizerScript> m_script = std::make_shared<RecognizerScript>();
    OcrService m_ocr{[script = m_script] { return std::make_unique<ScriptedRecognizer>(script); }};
    CameraBroker m_camera;
    ScanController m_scan{m_repository, m_ocr, std::make_unique<DesktopImagePicker>(m_dialogs, m_camera, scanFolder())};
};

} // namespace lirafon::test
