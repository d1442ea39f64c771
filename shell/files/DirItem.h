#pragma once

#include <QString>

#include <cstdint>

/// One entry of a folder or of the drive list. A plain value.
struct CDirItem {
    enum class Kind { File, Folder, Drive };

    static constexpr QStringView ParentName = u"..";

    Kind kind = Kind::File;
    QString name;           ///< Where it is mounted, for a drive.
    int64_t lastWrite = 0;  ///< Seconds since 1970; 0 for the parent entry and for drives.
    uint64_t size = 0;

    bool IsFile() const { return kind == Kind::File; }
    bool IsParent() const { return name == ParentName; }

    /// The name from its last dot on, or nothing.
    QStringView GetExtension() const
    {
        const qsizetype dot = name.lastIndexOf('.');
        return dot < 0 ? QStringView() : QStringView(name).mid(dot);
    }
};
