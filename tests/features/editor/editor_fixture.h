#pragma once

#include "core/utils/text_printers.h"
#include "data/local/app_database.h"
#include "data/local/document_dao.h"
#include "data/local/file_store.h"
#include "data/repositories/library_repository.h"
#include "features/player/player_fixture.h"
#include "support/data_fixture.h"
#include "support/fake_file_dialogs.h"

#include <QObject>
#include <QStringList>
#include <QThreadPool>

namespace lirafon::test {

// The editors' world: the real library over the test's own database and folders, and a player
// over the fake speech engine in virtual time.
class EditorFixture : public PlayerFixture
{
public:
    // A stored document with its text and chapters, as an import leaves it.
    void store(const QString& id, const QString& text, const QList<Chapter>& chapters = {})
    {
        Document document = sampleDocument(id);
        document.charCount = text.size();
        dao.insertDocument(document, chapters);
        files.writeText(id, text);
    }

    // Lets the steps run to their end, also those waiting on a worker (the library reads texts
    // on one).
    void settle()
    {
        for (int round = 0; round < 4; ++round) {
            QThreadPool::globalInstance()->waitForDone();
            clock.advance(0);
        }
    }

    // Every notice of a controller, as "tone: message".
    template <typename Controller>
    void listen(Controller& controller)
    {
        QObject::connect(
            &controller, &Controller::notice, &controller,
            [this](const QString& message, const QString& tone) { notices.append(tone + u": "_qs + message); });
    }

    FileStore files = FileStore::create();
    std::unique_ptr<AppDatabase> database = openDatabase();
    DocumentDao dao{*database};
    FakeFileDialogs dialogs;
    LibraryRepository library{*database, files, FilePickerService(dialogs), clock};
    QStringList notices;
};

// Titles and offsets as one line each: "Titre [0, 12) edited".
inline QStringList describe(const QList<Chapter>& chapters)
{
    QStringList lines;
    for (const Chapter& c : chapters)
        lines.append(QString::number(c.position) + u' ' + c.title + u" ["_qs + QString::number(c.startOffset) +
                     u", "_qs + QString::number(c.endOffset) + u')' + (c.isUserEdited ? u" edited"_qs : QString()));
    return lines;
}

} // namespace lirafon::test
