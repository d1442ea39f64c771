#pragma once

#include "perform/mixer/MixerPage.h"

/// The mixer's Misc page: the palette tween time, and the buttons for mixer files. UI thread only.
class CMixMiscDlg : public CMixerPage {
    Q_OBJECT

public:
    explicit CMixMiscDlg(CMixer& mixer);

signals:
    void OpenClicked();
    void SaveClicked();
};
