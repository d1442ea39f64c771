#pragma once

#include "shell/options/OptionsPage.h"

class QPushButton;

/// The options sheet's page for zooming, scrolling, the grid and the recent lists. UI thread only.
class COptsNavigateDlg : public COptionsPage {
    Q_OBJECT

public:
    COptsNavigateDlg();

private:
    void AddGridColor();
    void SetGridColor(ColorRef color);

    QPushButton* m_gridButton;
    ColorRef m_gridColor = {};
};
