/*
 * Reads a folder or the mounted volumes into one vector of entries, then sorts, finds and renames
 * them there. An empty m_folder marks the drive list, and the path methods depend on that. Listing
 * does not sort, so callers call Sort afterwards. Indexes stay valid until the next listing or
 * sort.
 */
#include "shell/files/DirList.h"

#include <QDir>
#include <QDirIterator>
#include <QStorageInfo>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <compare>
#include <cstdio>

namespace {

// The name column compares as equal here, which leaves the decision to the name test in Precedes.
// Types ignore case, so "a.txt" and "b.TXT" are equal too.
std::strong_ordering CompareColumn(const CDirItem& a, const CDirItem& b, int column)
{
    switch (column) {
    case CDirList::SizeColumn:
        return a.size <=> b.size;
    case CDirList::TypeColumn:
        return a.GetExtension().compare(b.GetExtension(), Qt::CaseInsensitive) <=> 0;
    case CDirList::ModifiedColumn:
        return a.lastWrite <=> b.lastWrite;
    default:
        return std::strong_ordering::equal;
    }
}

// Kinds are declared as File, Folder, Drive, so the greater kind comes first. Ties in the column
// go to the name without case, then with case, so "a" and "A" still have a fixed order.
bool Precedes(const CDirItem& a, const CDirItem& b, int column)
{
    if (a.kind != b.kind)
        return a.kind > b.kind;
    if (const std::strong_ordering order = CompareColumn(a, b, column); order != 0)
        return order < 0;
    const int order = a.name.compare(b.name, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.name < b.name;
}

bool RenameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    // Some file systems, network ones among them, do not know the flag.
    struct stat existing {};
    // The plain rename would replace an existing target, so it runs only after EINVAL and when
    // lstat finds nothing there. lstat also sees a link whose target is gone, which stat would
    // miss.
    return errno == EINVAL && lstat(to, &existing) != 0 && std::rename(from, to) == 0;
}

}  // namespace

bool CDirList::ListFolder(const QString& folder, const QStringList& extensions)
{
    const QDir dir(QDir::cleanPath(QDir(folder).absolutePath()));
    m_items.clear();
    m_folder.clear();
    // QDir takes an empty name for the working directory, so the emptiness test is on the argument
    // itself.
    if (folder.isEmpty() || !dir.isReadable())
        return false;

    m_folder = dir.path();
    m_items.push_back({CDirItem::Kind::Folder, CDirItem::ParentName.toString()});
    QDirIterator entries(m_folder, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QFileInfo info = entries.nextFileInfo();
        CDirItem item{info.isDir() ? CDirItem::Kind::Folder : CDirItem::Kind::File, info.fileName()};
        if (item.IsFile()) {
            // Extensions keep their dot, so the filter has to hold ".png" rather than "png".
            if (!extensions.isEmpty() && !extensions.contains(item.GetExtension(), Qt::CaseInsensitive))
                continue;
            item.size = info.size();
        }
        // Not QFileInfo's time: converting each one to the local zone would take most of the listing's time.
        if (struct stat status{}; stat(QFile::encodeName(info.filePath()), &status) == 0)
            item.lastWrite = status.st_mtime;
        // An entry whose time could not be read is still listed, with a time of 0.
        m_items.push_back(std::move(item));
    }
    return true;
}

void CDirList::ListDrives()
{
    m_folder.clear();
    m_items = {{CDirItem::Kind::Drive, QDir::rootPath()}};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Find skips the root, which is already in the list, and volumes mounted at the same
        // place.
        if (QDir(root).isReadable() && Find(root) < 0)
            m_items.push_back({CDirItem::Kind::Drive, root});
    }
}

void CDirList::Sort(int column, Qt::SortOrder direction)
{
    const auto first = std::ranges::find_if_not(m_items, &CDirItem::IsParent);
    // Descending order swaps the arguments. Negating the result instead would put equal entries
    // before each other, which std::sort does not allow.
    std::sort(first, m_items.end(), [=](const CDirItem& a, const CDirItem& b) {
        return direction == Qt::AscendingOrder ? Precedes(a, b, column) : Precedes(b, a, column);
    });
}

bool CDirList::Rename(int index, const QString& name)
{
    // A slash would lead to another folder, and a null character would cut the name short in the
    // system call.
    const bool isPlainName = !name.isEmpty() && name != "." && name != CDirItem::ParentName &&
                             !name.contains('/') && !name.contains(QChar::Null);
    if (!isPlainName || !CanRename(index) ||
        !RenameWithoutReplacing(QFile::encodeName(GetPath(index)),
                                QFile::encodeName(QDir(m_folder).filePath(name))))
        return false;
    // The entry keeps its place until the next Sort, so the caller's index still fits.
    m_items[index].name = name;
    return true;
}

int CDirList::Find(const QString& name) const
{
    const auto found = std::ranges::find(m_items, name, &CDirItem::name);
    return found == m_items.end() ? -1 : int(found - m_items.begin());
}

bool CDirList::CanRename(int index) const
{
    return index >= 0 && index < GetCount() && m_items[index].kind != CDirItem::Kind::Drive &&
           !m_items[index].IsParent();
}

QString CDirList::GetParentFolder() const
{
    if (m_folder.isEmpty() || m_folder == QDir::rootPath() || QStorageInfo(m_folder).rootPath() == m_folder)
        return {};
    return QFileInfo(m_folder).path();
}

QString CDirList::GetPath(int index) const
{
    const CDirItem& item = m_items[index];
    if (item.IsParent())
        return GetParentFolder();
    // Drive names are full paths already. The slash test keeps "/" and "etc" from becoming
    // "//etc".
    return m_folder.isEmpty() ? item.name : m_folder + (m_folder.endsWith('/') ? "" : "/") + item.name;
}
