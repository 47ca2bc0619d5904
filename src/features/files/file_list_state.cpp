/*
 * Keeps the query of one file list and refills the model when the query, the language or the file
 * counts change. start takes the route's arguments once and opens the way for reload, which does
 * nothing before. Later query changes go through setQuery, which stores, reloads and then signals
 * the view. Actions on a file find its row by key and work on a copy.
 */
#include "features/files/file_list_state.h"

#include "core/utils/guarded_task.h"
#include "core/utils/intent.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/strings_bridge.h"
#include "features/files/files_actions.h"
#include "features/files/files_controller.h"

#include <QQmlEngine>
#include <QVariantMap>

namespace lirafon {

FileListState::FileListState(FilesController& files, FilesActions& actions, QObject* parent)
    : QObject(parent), m_files(files), m_actions(actions)
{
    // The query and the trail stay the same here, so the rows are refilled without viewChanged.
    connect(&m_files, &FilesController::countsChanged, this, &FileListState::reload);
}

void FileListState::classBegin()
{
    QQmlEngine* engine = qmlEngine(this);
    // An object created outside QML has no engine; strings() then falls back to its default
    // AppStrings.
    m_strings = engine ? engine->singletonInstance<StringsBridge*>(qmlTypeId("Lirafon", 1, 0, "Strings")) : nullptr;
    if (m_strings) {
        connect(m_strings, &StringsBridge::languageChanged, this, [this] {
            // Row texts are stored in the model already translated, so they must be rebuilt;
            // viewChanged covers texts computed on request, such as the title.
            reload();
            emit viewChanged();
        });
    }
}

const AppStrings& FileListState::strings() const
{
    static const AppStrings french;
    return m_strings ? m_strings->strings() : french;
}

void FileListState::start(const QVariant& extra)
{
    start(FileListArguments::fromExtra(extra));
}

void FileListState::start(const std::optional<FileListArguments>& arguments)
{
    if (m_started)
        return;
    // Set before reload, which returns early without it. A second start is ignored, whatever its
    // arguments.
    m_started = true;
    if (arguments) {
        m_query = arguments->query;
        m_title = arguments->title;
    }
    reload();
    emit viewChanged();
}

void FileListState::setSortByName(const QString& sort)
{
    setQuery(m_query.copyWith(std::nullopt, std::nullopt, enumFromName<FileSort>(QStringView(sort), m_query.sort)));
}

void FileListState::setSearch(const QString& search)
{
    setQuery(m_query.copyWith(std::nullopt, search, std::nullopt));
}

void FileListState::enter(const QString& path)
{
    if (const FileListRow* row = m_model.find(true, path))
        enter(*row->folder);
}

void FileListState::enter(const FolderSummary& folder)
{
    m_trail.append(folder.name);
    // The folder may be a reference into the model's rows, which the reload rewrites; its name and
    // path are both copied before that.
    setQuery(m_query.copyWith(folder.path, std::nullopt, std::nullopt));
}

bool FileListState::leaveFolder()
{
    if (!insideFolder())
        return false;
    if (!m_trail.isEmpty())
        m_trail.removeLast();
    const QString& path = *m_query.folderPath;
    // In "A/B/C" the last slash is at 3, and left(3) gives the parent "A/B".
    const qsizetype cut = path.lastIndexOf(u'/');
    setQuery(m_query.copyWith(cut < 0 ? QString(u""_qs) : path.left(cut), std::nullopt, std::nullopt));
    return true;
}

void FileListState::toggleFavorite(QQuickItem* screen, const QString& key)
{
    const DeviceFile* file = listedFile(key);
    if (!file)
        return;
    // Copied because the pointer leads into the model, whose rows may be refilled during the
    // toggle.
    const DeviceFile toggled = *file;
    ScreenContext::of(screen).succeeds([&] { m_files.toggleFavorite(toggled); });
}

void FileListState::openFile(QQuickItem* screen, const QString& key)
{
    const DeviceFile* listed = listedFile(key);
    if (!listed)
        return;
    const DeviceFile file = *listed;
    const ScreenContext context = ScreenContext::of(screen);
    // The opening belongs to the actions, not to this screen: it goes on when the list closes.
    FilesActions* actions = &m_actions;
    startIntent(actions, [actions, context, file](Intent) { return actions->openDeviceFile(context, file); });
}

QString FileListState::title() const
{
    return FileLabels::listTitle(strings(), m_title, m_trail, m_query);
}

QVariantList FileListState::sorts() const
{
    QVariantList list;
    for (std::size_t i = 0; i < enumCount<FileSort>(); ++i) {
        // Counting from 0 requires the FileSort values to be contiguous and to start at 0.
        const auto sort = static_cast<FileSort>(i);
        list.append(QVariantMap{{u"name"_qs, enumName(sort)}, {u"labelKey"_qs, labelKey(sort)}});
    }
    return list;
}

FileLabels::EmptyList FileListState::emptyList() const
{
    return FileLabels::emptyList(strings(), m_query);
}

const DeviceFile* FileListState::listedFile(const QString& key) const
{
    const FileListRow* row = m_model.find(false, key);
    return row ? &row->file : nullptr;
}

void FileListState::setQuery(FileQuery query)
{
    m_query = std::move(query);
    reload();
    emit viewChanged();
}

void FileListState::reload()
{
    if (!m_started)
        return;
    callGuarded([this] {
        // Files and folders are both read before the model is touched, so a read that throws
        // leaves the rows shown as they were.
        const QList<DeviceFile> files = m_files.files(m_query);
        const QList<FolderSummary> folders =
            browsing() ? m_files.childFolders(*m_query.folderPath, *m_query.treeUri) : QList<FolderSummary>();
        m_model.setRows(folders, files, !browsing(), strings());
    });
}

} // namespace lirafon
