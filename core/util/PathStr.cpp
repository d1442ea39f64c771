/*
 * Joins paths and trims names and extensions, with a forward slash as separator.
 */
#include "core/util/PathStr.h"

namespace {

constexpr QChar Separator = u'/';

qsizetype FindFileName(const QString& path)
{
    // Without a separator this is -1 + 1 = 0, the whole path.
    return path.lastIndexOf(Separator) + 1;
}

}  // namespace

void CPathStr::Append(const QString& more)
{
    if (isEmpty() || more.isEmpty()) {
        append(more);
        return;
    }
    if (!endsWith(Separator))
        append(Separator);
    append(more.startsWith(Separator) ? more.sliced(1) : more);
}

void CPathStr::RemoveFileSpec()
{
    const qsizetype separator = lastIndexOf(Separator);
    // Keeps the root's slash, so "/a" becomes "/". Without a separator the -1 empties the path.
    truncate(separator == 0 ? 1 : separator);
}

void CPathStr::RemoveExtension()
{
    // A dot that starts the name marks a hidden file, and one followed by a blank is punctuation.
    const qsizetype dot = lastIndexOf(u'.');
    // A dot in a folder's name stays too, as it lies before the file name: "a.b/c" is unchanged.
    if (dot > FindFileName(*this) && indexOf(u' ', dot) < 0)
        truncate(dot);
}

void CPathStr::RenameExtension(const QString& extension)
{
    RemoveExtension();
    append(extension);
}

QString GetPathTitle(const QString& path)
{
    CPathStr name(path.sliced(FindFileName(path)));
    name.RemoveExtension();
    return name;
}
