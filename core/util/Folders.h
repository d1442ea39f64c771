#pragma once

#include <QString>

/// The folders that the file choosers start in and update; empty until first used. UI thread only.
struct CFolders {
    QString docFolder;
    QString paletteFolder;
    QString importFolder;
    QString exportFolder;
    QString recAviFolder;
    QString recBmpFolder;

    void Read();  ///< From the settings.
    void Write() const;
};
