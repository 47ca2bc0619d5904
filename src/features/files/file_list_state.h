#pragma once

#include "core/i18n/app_strings.h"
#include "features/files/file_labels.h"
#include "features/files/file_list_arguments.h"
#include "features/files/file_list_model.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

class FilesActions;
class FilesController;
class StringsBridge;

// The file list screen's state: the query, the trail of folders entered and the rows, read again
// from the index on every change of the device shelf (a favourite, an opening, a rescan) and of
// the query. A folder list starts at the top of its folder and is browsed one level at a time.
//
// The screen calls `start` with its route's extra once it has its route; nothing is read before.
class FileListState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(lirafon::FileListModel* model READ model CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY viewChanged)
    // The names of the folders entered, joined by " / "; "" before any.
    Q_PROPERTY(QString trail READ trailText NOTIFY viewChanged)
    // Inside a sub-folder of a folder list, where a back request goes up one level.
    Q_PROPERTY(bool insideFolder READ insideFolder NOTIFY viewChanged)
    // The sort's member name, and the search text as typed.
    Q_PROPERTY(QString sort READ sortName NOTIFY viewChanged)
    Q_PROPERTY(QString search READ search NOTIFY viewChanged)
    // { name, labelKey } of every sort, in order.
    Q_PROPERTY(QVariantList sorts READ sorts CONSTANT)
    // What the list shows without rows.
    Q_PROPERTY(QString emptyIcon READ emptyIcon NOTIFY viewChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY viewChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY viewChanged)

public:
    FileListState(FilesController& files, FilesActions& actions, QObject* parent = nullptr);
    // Over the application's device shelf.
    explicit FileListState(QObject* parent = nullptr);

    // Takes the query and title from the route's extra when it holds file list arguments, else
    // lists every file, most recent first. Only the first call counts.
    Q_INVOKABLE void start(const QVariant& extra);
    void start(const std::optional<FileListArguments>& arguments);

    Q_INVOKABLE void setSortByName(const QString& sort);
    Q_INVOKABLE void setSearch(const QString& search);
    // Goes down into the listed sub-folder of that path.
    Q_INVOKABLE void enter(const QString& path);
    void enter(const FolderSummary& folder);
    // Goes up one level; false, changing nothing, at the top of a folder or outside one.
    Q_INVOKABLE bool leaveFolder();
    // The listed file of that key: its favourite flag flipped (a failure as the error snack on
    // the screen), or opened in the player.
    Q_INVOKABLE void toggleFavorite(QQuickItem* screen, const QString& key);
    Q_INVOKABLE void openFile(QQuickItem* screen, const QString& key);

    FileListModel* model() { return &m_model; }
    const FileQuery& query() const { return m_query; }
    const QStringList& trailNames() const { return m_trail; }
    QString title() const;
    QString trailText() const { return m_trail.join(u" / "_qs); }
    // A folder list: the query names a folder and a path in it.
    bool browsing() const { return m_query.treeUri && m_query.folderPath; }
    bool insideFolder() const { return m_query.folderPath && !m_query.folderPath->isEmpty(); }
    QString sortName() const { return enumName(m_query.sort); }
    QString search() const { return m_query.search; }
    QVariantList sorts() const;
    QString emptyIcon() const { return emptyList().icon; }
    QString emptyTitle() const { return emptyList().title; }
    QString emptyMessage() const { return emptyList().message; }

    void classBegin() override;
    void componentComplete() override {}

signals:
    void viewChanged();

private:
    const AppStrings& strings() const;
    const DeviceFile* listedFile(const QString& key) const;
    FileLabels::EmptyList emptyList() const;
    void setQuery(FileQuery query);
    // Reads the rows again; a failing store leaves them as they were.
    void reload();

    FilesController& m_files;
    FilesActions& m_actions;
    QPointer<StringsBridge> m_strings;
    FileListModel m_model;
    bool m_started = false;
    FileQuery m_query;
    std::optional<QString> m_title;
    QStringList m_trail;
};

} // namespace lirafon
