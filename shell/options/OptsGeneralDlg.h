#pragma once

#include "shell/options/OptionsPage.h"

struct CFolders;

/// The options sheet's page for undo, the history's caches and the default snapshot. UI thread only.
class COptsGeneralDlg : public COptionsPage {
    Q_OBJECT

public:
    explicit COptsGeneralDlg(CFolders& folders);

private:
    void AddDefaultSnapshot(CFolders& folders);
};
