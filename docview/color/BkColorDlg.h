#pragma once

#include "core/palette/Color.h"

#include <QDialog>

class CColorPickerDlg;

/// Asks for a palette's background color. UI thread only.
class CBkColorDlg : public QDialog {
    Q_OBJECT

public:
    CBkColorDlg(ColorRef color, QWidget* parent);

    ColorRef GetColor() const;

signals:
    void ColorChanged(ColorRef color);  ///< For a drag, only at its end.

private:
    CColorPickerDlg* m_picker;
};
