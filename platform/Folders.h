// Where the program keeps the user's things. Any thread.
#pragma once

#include <QString>

inline constexpr char CompanyName[] = "Zept Software";
inline constexpr char ProgramName[] = "Velmorin";

/// The per-user folder, $XDG_DATA_HOME/Velmorin. It is not created here.
QString GetAppDataFolder();

/// The settings file under $XDG_CONFIG_HOME.
QString GetSettingsPath();

/// The folder of the running program.
QString GetProgramFolder();

/// A file that comes with the program: beside it, or else in the installed data folder. One that is in
/// neither place gets the first path, for the message.
QString FindDataFile(const QString& name);

/// Creates the folder and its missing parents. True when it exists afterwards.
bool CreateFolder(const QString& path);
