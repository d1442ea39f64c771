#pragma once

#include "shell/files/DirListModel.h"

#include <QStackedWidget>

#include <array>
#include <cstdint>

class QAbstractItemView;
class QListView;
class QTreeView;

/// A list of the files and folders of one folder, in one of four styles: the user sorts it, walks through
/// the folders, renames entries and drags files out. UI thread only.
class CFileBrowserListCtrl : public QStackedWidget {
    Q_OBJECT

public:
    enum class ViewStyle : int32_t { Icons, Details, SmallIcons, List };

    /// How the list looks, as it is kept in the settings.
    struct State {
        ViewStyle viewStyle = ViewStyle::Details;
        int32_t sortColumn = CDirList::NameColumn;
        int32_t sortDirection = Qt::AscendingOrder;
        std::array<int32_t, CDirList::ColumnCount> columnOrder = {0, 1, 2, 3};
        std::array<int32_t, CDirList::ColumnCount> columnWidths = {};  ///< 0 leaves a column as it is.

        bool operator==(const State&) const = default;
    };

    /// With extensions, only files that have one of them are listed.
    CFileBrowserListCtrl(CFileInfoCache& fileInfo, const QStringList& extensions);

    /// Shows the drives for an empty name, and for a folder that cannot be read.
    void SetFolder(const QString& folder);
    QString GetFolder() const { return m_model.GetList().GetFolder(); }
    void ParentFolder();

    void SortBy(int column, Qt::SortOrder direction);
    void SetViewStyle(ViewStyle style);
    State GetState() const;
    void ApplyState(const State& state);  ///< Skips what makes no sense.

    /// Enters a folder, and tells of it as it tells of a file.
    void OpenItem(int index);
    void OpenSelected();
    bool CanRename() const;
    bool Rename();  ///< Starts editing the current entry's name.

    QString GetItemPath(int index) const { return m_model.GetList().GetPath(index); }
    int GetSelected() const;  ///< -1 for none.
    /// The widget that shows the entries in the present style.
    QAbstractItemView& GetView() const;

signals:
    void ItemOpened(const QString& path, bool isFolder);
    void DragBegun();
    /// `index` is -1 beside the entries.
    void ContextMenuRequested(int index, const QPoint& screenPoint);

private:
    template <class Base>
    class CView;

    /// Room for the date and time of any file.
    int GetDateWidth() const;
    void AddView(QAbstractItemView* view);

    CDirListModel m_model;
    QTreeView* m_details;
    QListView* m_icons;  ///< The other three styles.
    ViewStyle m_viewStyle = ViewStyle::Details;
};
