#pragma once

#include "shell/files/DirList.h"

#include <QAbstractTableModel>

class CFileInfoCache;

/// A CDirList as rows of name, size, type and time. The texts are made as rows come into sight. UI thread
/// only.
class CDirListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    /// With extensions, only files that have one of them are listed.
    CDirListModel(CFileInfoCache& fileInfo, QStringList extensions);

    /// Shows the drives for an empty name, and for a folder that cannot be read.
    void SetFolder(const QString& folder);
    const CDirList& GetList() const { return m_list; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;  ///< Renames.
    void sort(int column, Qt::SortOrder direction) override;

    /// A file's time as the Modified column shows it, to the minute.
    static QString FormatFileTime(int64_t seconds);

private:
    QString GetText(const CDirItem& item, int column) const;
    static QString FormatFileSize(uint64_t bytes);

    CFileInfoCache& m_fileInfo;
    QStringList m_extensions;
    CDirList m_list;
    int m_sortColumn = CDirList::NameColumn;
    Qt::SortOrder m_sortDirection = Qt::AscendingOrder;
};
