#pragma once

#include <QString>

namespace lirafon {

class AppDatabase;
class FileStore;

// What a run that ended abruptly (a crash, a kill, a power cut) can leave behind, removed at the
// next start: an import writes its files before its rows commit, so a document folder may have
// no row; the temporary copies of device files and photographed pages outlive their import; an
// atomic write may leave its temporary beside the file it was replacing.
namespace LeftoverCleanup {

// Held by a running instance for the whole run: a locked file of its own in the folder, so that
// a starting instance can tell whether another one runs.
class InstanceLock
{
public:
    // Takes a lock file of this instance's own in the folder (made when missing).
    explicit InstanceLock(const QString& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when the lock file could not be made: other instances cannot see this one.
    bool held() const;
    // Whether another instance holds a lock in the folder. The files of instances that ended
    // without removing theirs are removed on the way.
    bool othersRunning() const;

private:
    QString m_folder;
    QString m_name;
    int m_fd = -1;
};

// The folder of the instances' lock files.
QString instancesFolder(const FileStore& store);

// Deletes the library/<id> folders (ids of the row-id form only) that no document row names,
// everything under cache/device and cache/scan, and the temporaries of atomic writes beside a
// document's files and the preferences. Only while no other instance runs: one of them may be
// in the middle of an import.
void removeLeftovers(const FileStore& store, AppDatabase& database);

// At start-up, after the database opened and before any import: takes this instance's lock for
// the rest of the run and, when no other instance runs, removes the leftovers. Never throws:
// what could not be removed waits for the next start.
void atStartUp(const FileStore& store, AppDatabase& database);

} // namespace LeftoverCleanup

} // namespace lirafon
