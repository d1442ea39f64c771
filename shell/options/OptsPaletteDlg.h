#pragma once

#include "shell/options/OptionsPage.h"

/// The options sheet's page for importing, exporting and rotating palettes. UI thread only.
class COptsPaletteDlg : public COptionsPage {
    Q_OBJECT

public:
    COptsPaletteDlg();
};
