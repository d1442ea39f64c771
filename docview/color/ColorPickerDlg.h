#pragma once

#include "controls/dialogs/ChildDlg.h"
#include "core/palette/Color.h"

#include <array>

class CColorPickerCtrl;
class CNumEdit;
class CShadePickerCtrl;
class QFrame;
class QHBoxLayout;
class QLayout;
class QVBoxLayout;

/// The color square, the lightness strip, a swatch and six number fields, all showing one color. It has no
/// buttons: it lies in a dialog, or is the base of an editor. UI thread only.
class CColorPickerDlg : public CChildDlg {
    Q_OBJECT

public:
    explicit CColorPickerDlg(QWidget* parent = nullptr);

    const DRGB& GetRGB() const;
    const DHLS& GetHLS() const;
    void SetRGB(const DRGB& color);
    void SetHLS(const DHLS& color);
    void SetColorRef(ColorRef color) { SetRGB(DRGB::FromColorRef(color)); }
    bool IsTracking() const;

signals:
    void ColorChanged();

protected:
    virtual void OnColorChanged();  ///< After every change, whoever made it.

    QVBoxLayout& Rows() const { return *m_rows; }  ///< Holds PickerRow at first.
    QHBoxLayout& PickerRow() const { return *m_pickerRow; }

    void changeEvent(QEvent* event) override;

private:
    QLayout* CreateFields();
    void ShowColor();

    QVBoxLayout* m_rows;
    QHBoxLayout* m_pickerRow;
    CColorPickerCtrl* m_picker;
    CShadePickerCtrl* m_shade;
    QFrame* m_swatch;
    std::array<CNumEdit*, 6> m_fields = {};
};
