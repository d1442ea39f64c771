#pragma once

#include "shell/options/OptionsPage.h"

/// The options sheet's page for thumbnails and saving. UI thread only.
class COptsDocumentDlg : public COptionsPage {
    Q_OBJECT

public:
    COptsDocumentDlg();

private:
    void AddDefaultFormat();
};
