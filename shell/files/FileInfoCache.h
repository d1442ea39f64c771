#pragma once

#include "shell/files/DirItem.h"

#include <QCoreApplication>
#include <QHash>
#include <QIcon>

struct CFileInfo {
    QIcon icon;
    QString typeName;
};

/// The desktop's icons and type names, asked for once for each extension. UI thread only.
class CFileInfoCache {
    Q_DECLARE_TR_FUNCTIONS(CFileInfoCache)

public:
    CFileInfo GetFileInfo(const CDirItem& item);

private:
    static CFileInfo Describe(CDirItem::Kind kind, const QString& extension);

    QHash<std::pair<int, QString>, CFileInfo> m_known;  ///< By kind and extension.
};
