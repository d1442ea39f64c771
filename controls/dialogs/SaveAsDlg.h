#pragma once

#include "controls/dialogs/MultiFileDlg.h"

/// A chooser for saving, whose default extension follows the file type that the user picks. UI thread only.
class CSaveAsDlg : public CMultiFileDlg {
public:
    CSaveAsDlg(const QString& fileName, const QString& filter, int filterIndex, QString* folder = nullptr);
};
