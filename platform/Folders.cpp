#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString GetAppDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' + ProgramName;
}

QString GetSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + CompanyName + '/' +
           ProgramName + ".conf";
}

QString GetProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

bool CreateFolder(const QString& path)
{
    return !path.isEmpty() && QDir().mkpath(path);
}
