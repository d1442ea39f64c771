/*
 * A lookup first reduces an entry to its kind and upper-case extension, and only a pair not met
 * before goes on to the style, the MIME database and the icon theme.
 */
#include "shell/files/FileInfoCache.h"

#include <QApplication>
#include <QMimeDatabase>
#include <QStyle>

CFileInfo CFileInfoCache::GetFileInfo(const CDirItem& item)
{
    // Drives and folders get an empty extension, so a folder named "a.b" shares its answer with
    // the other folders.
    const QString extension = item.IsFile() ? item.GetExtension().toString().toUpper() : QString();
    const std::pair key(int(item.kind), extension);
    auto known = m_known.constFind(key);
    if (known == m_known.cend())
        known = m_known.insert(key, Describe(item.kind, extension));
    return *known;
}

CFileInfo CFileInfoCache::Describe(CDirItem::Kind kind, const QString& extension)
{
    const QStyle& style = *QApplication::style();
    if (kind == CDirItem::Kind::Drive)
        return {style.standardIcon(QStyle::SP_DriveHDIcon), tr("Drive")};
    if (kind == CDirItem::Kind::Folder)
        return {style.standardIcon(QStyle::SP_DirIcon), tr("Folder")};

    const QIcon plainIcon = style.standardIcon(QStyle::SP_FileIcon);
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile("file" + extension.toLower(), QMimeDatabase::MatchExtension);
    // For a type the database doesn't know, ".XYZ" gives "XYZ File", and a lone dot gives "File".
    if (type.isDefault())
        return {plainIcon, extension.size() > 1 ? tr("%1 File").arg(extension.mid(1)) : tr("File")};
    return {QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), plainIcon)),
            type.comment()};
}
