#pragma once

#include "shell/files/DirItem.h"

#include <QStringList>

#include <vector>

/// The entries of one folder, or the drives: the root and the mounted volumes. One thread at a time.
class CDirList {
public:
    enum Column { NameColumn, SizeColumn, TypeColumn, ModifiedColumn, ColumnCount };

    /// Lists ".." and the folder's entries; of the files, only those with one of the extensions, if any are
    /// given. False, with the list empty, when the folder cannot be read.
    bool ListFolder(const QString& folder, const QStringList& extensions);
    void ListDrives();
    /// Drives come before folders and those before files, or all the other way round. ".." stays first.
    void Sort(int column, Qt::SortOrder direction);
    /// Renames the entry on disk. Never replaces another file, and never moves one out of the folder.
    bool Rename(int index, const QString& name);

    int GetCount() const { return int(m_items.size()); }
    const CDirItem& GetItem(int index) const { return m_items[index]; }
    int Find(const QString& name) const;  ///< -1 when there is no such entry.
    bool CanRename(int index) const;

    /// Absolute; empty for the drive list.
    const QString& GetFolder() const { return m_folder; }
    /// Empty, which stands for the drive list, at the root of a drive.
    QString GetParentFolder() const;
    QString GetPath(int index) const;

private:
    std::vector<CDirItem> m_items;
    QString m_folder;
};
