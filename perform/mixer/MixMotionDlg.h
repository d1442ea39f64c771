#pragma once

#include "perform/mixer/MixerPage.h"

/// The mixer's Motion page: the mirror, and how one channel's origin moves in it. UI thread only.
class CMixMotionDlg : public CMixerPage {
    Q_OBJECT

public:
    explicit CMixMotionDlg(CMixer& mixer);

private:
    QWidget* MakeMotionDlgs();
};
