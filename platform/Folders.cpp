/*
 * Derives the program's paths from the platform's standard locations and from the folder of the
 * executable.
 */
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

QString FindDataFile(const QString& name)
{
    const QDir program(GetProgramFolder());
    // The data folder may be relative to the program's folder, or absolute, in which case
    // filePath() returns it unchanged.
    const QString installed = QDir::cleanPath(program.filePath(VELMORIN_DATA_FOLDER "/" + name));
    return !program.exists(name) && QFile::exists(installed) ? installed : program.filePath(name);
}

bool CreateFolder(const QString& path)
{
    // mkpath() also succeeds when the folder already exists.
    return !path.isEmpty() && QDir().mkpath(path);
}
