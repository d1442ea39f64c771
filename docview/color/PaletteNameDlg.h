#pragma once

#include <QInputDialog>

/// Asks for a palette's name, which textValue then gives. UI thread only.
class CPaletteNameDlg : public QInputDialog {
    Q_OBJECT

public:
    CPaletteNameDlg(const QString& name, QWidget* parent);
};
