#pragma once

#include "shell/options/OptionsPage.h"

/// The options sheet's page for the render engine. UI thread only.
class COptsEngineDlg : public COptionsPage {
    Q_OBJECT

public:
    COptsEngineDlg();
};
