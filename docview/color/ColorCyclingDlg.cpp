/*
 * Edits a view's cycle rate through a number and a slider on a logarithmic curve, and its cycling
 * state through a check box. User input goes to the view through SetRate, while Refresh brings the
 * view's values back into the controls. ShowRate remembers the last rate shown, and so keeps the
 * two directions from disturbing each other.
 */
#include "docview/color/ColorCyclingDlg.h"

#include "controls/edits/ClickSliderCtrl.h"
#include "controls/edits/NumEdit.h"
#include "docview/color/LogScale.h"
#include "docview/view/VelmorinView.h"

#include <QCheckBox>
#include <QGridLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double LogBase = 1000;
constexpr double SlowestRate = 0.0001;
constexpr double FastestRate = 1;
constexpr int RatePrecision = 5;

double PosToRate(double pos)
{
    return LogPosToVal(pos, LogBase, SlowestRate, FastestRate);
}

}  // namespace

CColorCyclingDlg::CColorCyclingDlg(QWidget* parent)
    : CColorSlidersDlg(parent)
    , m_rate(AddLine(tr("Rate:"), "rate"))
    , m_enable(new QCheckBox(tr("Enable")))
{
    // Wider than the span of the slider's curve, so a rate such as 50 or -2 can still be typed.
    m_rate.edit->SetRange(INT_MIN, INT_MAX);
    m_rate.edit->SetPrecision(RatePrecision);
    m_rate.edit->setToolTip(tr("Cycles per second; a negative rate runs backwards"));
    m_enable->setObjectName("enable");
    Grid().addWidget(m_enable, Grid().rowCount(), 0, 1, -1);

    connect(m_rate.edit, &CNumEdit::Changed, this, &CColorCyclingDlg::SetRate);
    // The position is scaled to 0 to 1 first: 125 of 250 is 0.5 on the curve.
    connect(m_rate.slider, &CClickSliderCtrl::Scrolled, this,
            [this](double position) { SetRate(PosToRate(position / SliderRange)); });
    // Qt emits clicked for the user's action but not for setChecked, so Refresh does not write
    // back to the view.
    connect(m_enable, &QCheckBox::clicked, this, [this](bool on) {
        if (GetView())
            GetView()->SetColorCycling(on);
    });
}

void CColorCyclingDlg::SetRateNormalized(CVelmorinView* view, double pos)
{
    if (!view || std::isnan(pos))
        return;
    // The curve gets the distance from 0 and the sign is put back afterwards, so -0.5 gives the
    // rate of 0.5, negated.
    const double speed = std::min<double>(PosToRate(std::abs(pos)), INT_MAX);
    // A position of exactly 0 means rate 0, whatever the curve gives there.
    view->SetCycleRate(pos == 0 ? 0 : std::copysign(speed, pos));
    // Shows the attached view, which need not be the one just changed.
    Refresh();
}

void CColorCyclingDlg::Refresh()
{
    const CVelmorinView* view = GetView();
    m_enable->setChecked(view && view->IsColorCycling());
    ShowRate(view ? view->GetCycleRate() : 0);
}

void CColorCyclingDlg::SetRate(double rate)
{
    if (GetView())
        GetView()->SetCycleRate(rate);
    ShowRate(rate);
}

void CColorCyclingDlg::ShowRate(double rate)
{
    // While m_shownRate is empty it equals no rate, so the first call fills the controls.
    if (rate == m_shownRate)
        return;  // What the user is typing stays.
    m_shownRate = rate;
    m_rate.edit->SetVal(rate);
    m_rate.slider->SetPos(ValToLogPos(rate, LogBase, SlowestRate, FastestRate) * SliderRange);
}
