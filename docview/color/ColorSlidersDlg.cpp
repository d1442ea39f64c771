/*
 * Builds the lines of a number and its slider for its subclasses and ties them to a view. SetView
 * moves the ParamsChanged connection from the old view to the new one, and each such signal leads
 * to the subclass's Refresh. AddLine just creates and places the controls; connecting their
 * signals is left to the subclass.
 */
#include "docview/color/ColorSlidersDlg.h"

#include "controls/edits/ClickSliderCtrl.h"
#include "controls/edits/NumEdit.h"
#include "docview/view/VelmorinView.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int EditDigits = 8;
constexpr int SliderWidthInLines = 10;

}  // namespace

CColorSlidersDlg::CColorSlidersDlg(QWidget* parent)
    : CChildDlg(parent)
    , m_controls(new QWidget)
    , m_grid(new QGridLayout(m_controls))
{
    m_controls->setEnabled(false);
    m_grid->setContentsMargins({});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_controls);
    layout->addStretch();
}

void CColorSlidersDlg::SetView(CVelmorinView* view)
{
    // The pointer is null if the old view has been destroyed, and its connections went with it.
    // Without the disconnect, a view no longer shown would still trigger Refresh.
    if (m_view)
        m_view->disconnect(this);
    m_view = view;
    if (view)
        connect(view, &CVelmorinView::ParamsChanged, this, &CColorSlidersDlg::Refresh);
    // Called after m_view is set, since Refresh reads it through GetView. It also runs for a null
    // view, so an override must cope with that.
    Refresh();
    m_controls->setEnabled(view);
}

CVelmorinView* CColorSlidersDlg::GetView() const
{
    return m_view;
}

CColorSlidersDlg::Line CColorSlidersDlg::AddLine(const QString& label, const QString& name)
{
    const Line line{new CNumEdit, new CClickSliderCtrl};
    line.edit->setObjectName(name);
    line.edit->SetWidthInDigits(EditDigits);
    line.slider->setObjectName(name + "Slider");
    line.slider->setAccessibleName(label);
    line.slider->setRange(0, SliderRange);
    line.slider->SetTicCount(EvenTicCount);
    line.slider->setMinimumWidth(SliderWidthInLines * fontMetrics().height());
    auto* caption = new QLabel(label);
    caption->setBuddy(line.edit);

    // An empty QGridLayout already reports one row, so rowCount alone would leave row 0 unused.
    const int row = m_grid->count() == 0 ? 0 : m_grid->rowCount();
    m_grid->addWidget(caption, row, 0);
    m_grid->addWidget(line.edit, row, 1);
    m_grid->addWidget(line.slider, row, 2);
    m_grid->setColumnStretch(2, 1);
    return line;
}
