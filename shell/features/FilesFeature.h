#pragma once

#include "shell/files/FilesBar.h"

class CFrameServices;

/// Puts the Files bar in the main window, and opens what the user picks in it. UI thread only.
class CFilesFeature : public QObject {
public:
    explicit CFilesFeature(CFrameServices& services);

    CFilesBar& GetBar() { return m_bar; }

private:
    CFilesBar m_bar;
};
