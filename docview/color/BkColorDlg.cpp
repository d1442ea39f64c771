/*
 * Puts a color picker in a form dialog of fixed size and passes its color on as a ColorRef,
 * holding changes back while the picker is tracking.
 */
#include "docview/color/BkColorDlg.h"

#include "docview/color/ColorPickerDlg.h"
#include "docview/view/dialogs/FormDialog.h"

#include <QFormLayout>

CBkColorDlg::CBkColorDlg(ColorRef color, QWidget* parent)
    : QDialog(parent)
    , m_picker(new CColorPickerDlg)
{
    LayOutFormDialog(*this, tr("Background Color"))->addRow(m_picker);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_picker->SetColorRef(color);
    m_picker->layout()->setContentsMargins({});
    // Connected after the starting color is set, so that setting it emits nothing.
    connect(m_picker, &CColorPickerDlg::ColorChanged, this, [this] {
        if (!m_picker->IsTracking())
            emit ColorChanged(GetColor());
    });
}

ColorRef CBkColorDlg::GetColor() const
{
    return m_picker->GetRGB().ToColorRef();
}
