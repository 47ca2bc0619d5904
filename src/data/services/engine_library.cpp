#include "data/services/engine_library.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <dlfcn.h>

namespace lirafon {

namespace {

// The folder of the code that holds this function: the application library, or a test or
// benchmark program.
QString loadedCodeFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&loadedCodeFolder), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

// Where the engines may be: beside the loaded code, then in the build tree (for the programs
// that link the code themselves).
QStringList engineFolders()
{
    QStringList folders;
    if (const QString folder = loadedCodeFolder(); !folder.isEmpty())
        folders.append(QDir(folder).filePath(u"engines"_qs));
    folders.append(QStringLiteral(LIRAFON_ENGINE_DIR));
    return folders;
}

} // namespace

QFunctionPointer engineEntry(const char* name, const char* entry, QString& failure)
{
    static const QStringList folders = engineFolders();
    const QString file = QString::fromLatin1(name) + u".so"_qs;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(file);
        if (!QFileInfo::exists(path))
            continue;
        // A loaded library stays loaded for the run (nothing unloads it); a second load only
        // looks it up.
        QLibrary library(path);
        if (!library.load()) {
            failure = library.errorString();
            return nullptr;
        }
        if (const QFunctionPointer found = library.resolve(entry))
            return found;
        failure = path + u" has no entry "_qs + QString::fromLatin1(entry);
        return nullptr;
    }
    failure = u"the engine "_qs + file + u" is not in "_qs + folders.join(u", "_qs);
    return nullptr;
}

} // namespace lirafon
