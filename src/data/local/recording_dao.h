#pragma once

#include "domain/entities/voice_recording.h"

#include <QList>
#include <QStringList>

namespace lirafon {

class AppDatabase;

// The rows of the recordings table. SQLite errors pass unchanged.
class RecordingDao
{
public:
    explicit RecordingDao(AppDatabase& database) : m_database(database) {}

    // The newest takes, newest first. The duration comes back in whole seconds, for the take
    // and its analysis alike.
    QList<VoiceRecording> all(qint64 limit);
    void insert(const VoiceRecording& recording);
    void deleteRecording(const QString& id);
    // The ids of every stored take, whatever their number.
    QStringList allIds();
    qint64 count();
    void deleteAllRows();

private:
    AppDatabase& m_database;
};

} // namespace lirafon
