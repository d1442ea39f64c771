#pragma once

#include <QString>

/// A string that edits itself as a path, without looking at the disk. One thread at a time.
class CPathStr : public QString {
public:
    CPathStr() = default;
    CPathStr(const QString& path)
        : QString(path)
    {
    }

    /// Adds a name or a relative path, with one separator in front of it.
    void Append(const QString& more);
    /// Leaves the folder, without a trailing separator unless it is the root.
    void RemoveFileSpec();
    void RemoveExtension();
    /// Replaces the extension or adds one; it is given with its dot.
    void RenameExtension(const QString& extension);
};

/// The file's name without its folder and its extension.
QString GetPathTitle(const QString& path);
