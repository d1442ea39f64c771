#include "avi/graph/base/Module.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

QString GetModuleFolder()
{
    // This file is linked into each of them, so its data lies in the caller's.
    static const char anchor = 0;
    Dl_info module{};
    dladdr(&anchor, &module);
    return QFileInfo(QFile::decodeName(module.dli_fname)).canonicalPath();
}

QString GetRegistrationPath(const QUuid& classId)
{
    return GetModuleFolder() + "/CLSID/" + classId.toString(QUuid::WithoutBraces).toUpper();
}
