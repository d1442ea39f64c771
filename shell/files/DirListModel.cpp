/*
 * Presents a CDirList to Qt's item views. SetFolder refills the list inside a model reset and
 * applies the remembered sort, while data makes texts and icons on request, with types and icons
 * from the file info cache. Edits go to disk first and reach the views only if that worked.
 */
#include "shell/files/DirListModel.h"

#include "shell/files/FileInfoCache.h"

#include <QDateTime>
#include <QLocale>

CDirListModel::CDirListModel(CFileInfoCache& fileInfo, QStringList extensions)
    : m_fileInfo(fileInfo)
    , m_extensions(std::move(extensions))
{
}

void CDirListModel::SetFolder(const QString& folder)
{
    beginResetModel();
    if (!m_list.ListFolder(folder, m_extensions))
        m_list.ListDrives();
    // A new listing comes in no set order, so the last column and direction are applied again
    // before the views look.
    m_list.Sort(m_sortColumn, m_sortDirection);
    endResetModel();
}

int CDirListModel::rowCount(const QModelIndex& parent) const
{
    // Entries have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_list.GetCount();
}

int CDirListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : CDirList::ColumnCount;
}

QVariant CDirListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int((section == CDirList::SizeColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    return QStringList{tr("Name"), tr("Size"), tr("Type"), tr("Modified")}.value(section);
}

QVariant CDirListModel::data(const QModelIndex& index, int role) const
{
    const CDirItem& item = m_list.GetItem(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return GetText(item, index.column());
    if (role == Qt::DecorationRole && index.column() == CDirList::NameColumn)
        return m_fileInfo.GetFileInfo(item).icon;
    if (role == Qt::TextAlignmentRole && index.column() == CDirList::SizeColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags CDirListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    flags.setFlag(Qt::ItemIsDragEnabled, index.isValid() && m_list.GetItem(index.row()).IsFile());
    // An invalid index has column -1, so it never gets as far as CanRename.
    flags.setFlag(Qt::ItemIsEditable,
                  index.column() == CDirList::NameColumn && m_list.CanRename(index.row()));
    return flags;
}

bool CDirListModel::setData(const QModelIndex& cell, const QVariant& value, int role)
{
    // A refused rename changes nothing, and the view goes on showing the old name.
    if (role != Qt::EditRole || !m_list.Rename(cell.row(), value.toString()))
        return false;
    // The type and icon may change with the name, so the rest of the row is reported too.
    emit dataChanged(cell, cell.siblingAtColumn(CDirList::ColumnCount - 1));
    return true;
}

void CDirListModel::sort(int column, Qt::SortOrder direction)
{
    m_sortColumn = column;
    m_sortDirection = direction;

    // The selection follows its entries.
    emit layoutAboutToBeChanged({}, VerticalSortHint);
    // Rows lose their meaning in the sort, so the names are noted first and looked up afterwards.
    // Names are unique within a list: if "b" moves from row 1 to row 3, its index is sent to row
    // 3.
    const QModelIndexList marked = persistentIndexList();
    QStringList names;
    for (const QModelIndex& cell : marked)
        names.append(m_list.GetItem(cell.row()).name);
    m_list.Sort(column, direction);
    for (qsizetype i = 0; i < marked.size(); i++)
        changePersistentIndex(marked[i], index(m_list.Find(names[i]), marked[i].column()));
    emit layoutChanged({}, VerticalSortHint);
}

QString CDirListModel::GetText(const CDirItem& item, int column) const
{
    switch (column) {
    case CDirList::SizeColumn:
        return item.IsFile() ? FormatFileSize(item.size) : QString();
    case CDirList::TypeColumn:
        return m_fileInfo.GetFileInfo(item).typeName;
    case CDirList::ModifiedColumn:
        return item.lastWrite != 0 ? FormatFileTime(item.lastWrite) : QString();
    default:
        return item.name;
    }
}

// Rounds up, so a file of 1 byte shows 1 KB and one of 1025 bytes 2 KB, while an empty one shows
// 0. Adding the remainder test after the division cannot overflow, unlike adding 1023 before it.
// The digits are grouped the English way in every locale: 1234567 bytes give "1,206 KB".
QString CDirListModel::FormatFileSize(uint64_t bytes)
{
    constexpr uint64_t Kilobyte = 1024;
    const qulonglong kilobytes = bytes / Kilobyte + (bytes % Kilobyte != 0);
    return tr("%1 KB").arg(QLocale(QLocale::English).toString(kilobytes));
}

// Gives local time in the user's short formats. A time format of "HH:mm:ss" is cut to "HH:mm".
QString CDirListModel::FormatFileTime(int64_t seconds)
{
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds);
    const QLocale locale;
    // Some locales have seconds even in their short form.
    const QString timeFormat = locale.timeFormat(QLocale::ShortFormat).remove(":ss");
    return locale.toString(time.date(), QLocale::ShortFormat) + ' ' +
           locale.toString(time.time(), timeFormat);
}
