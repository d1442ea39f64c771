/*
 * Edits a view's cycle length and color offset, each through a number and a slider. The edit holds
 * the value that counts: a moved slider writes to its edit, and the view is given what the edit
 * holds, though not while the slider is held down. Refresh brings the view's values back. The
 * length slider follows a logarithmic curve that depends on the snapshot's quality, so a new
 * quality means new tics and a new thumb position. The two static setters go straight to the view
 * they are given.
 */
#include "docview/color/ColorMappingDlg.h"

#include "controls/edits/ClickSliderCtrl.h"
#include "controls/edits/NumEdit.h"
#include "docview/color/LogScale.h"
#include "docview/view/VelmorinView.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr int TicSteps = 32;

/// The more colors, the steeper the curve, so that short cycles keep their room on the slider.
double LogBase(int colorCount)
{
    // 128 colors give a base of 10, and 1280 give 100.
    return colorCount * 10.0 / 128;
}

double LengthAt(double pos, int colorCount)
{
    const double length = std::rint(LogPosToVal(pos, LogBase(colorCount), 1, colorCount));
    // Written so that NaN fails the test and becomes 1 as well. The result thus lies between 1 and
    // INT_MAX and can be cast to int.
    return length >= 1 ? std::min<double>(length, INT_MAX) : 1;
}

}  // namespace

CColorMappingDlg::CColorMappingDlg(QWidget* parent)
    : CColorSlidersDlg(parent)
    , m_length(AddLine(tr("Cycle Length:"), "cycleLength"))
    , m_offset(AddLine(tr("Color Offset:"), "colorOffset"))
{
    m_length.edit->SetRange(1, INT_MAX);
    m_length.edit->SetPrecision(0);
    m_offset.edit->SetRange(0, 1);
    ConnectLine(
        m_length, [this](double pos) { return LengthAt(pos, m_colorCount); },
        [this](CVelmorinView& view) { view.SetCycleLength(m_length.edit->GetIntVal(), Remember::Coalesce); });
    // The offset's slider is linear, so its scaled position is the value itself.
    ConnectLine(m_offset, std::identity(), [this](CVelmorinView& view) {
        view.SetColorOffset(m_offset.edit->GetVal(), Remember::Coalesce);
    });
    // After typing, the edit already equals the view's value and Refresh finds nothing to show, so
    // the slider is moved here.
    connect(m_length.edit, &CNumEdit::Changed, this,
            [this](double length) { m_length.slider->SetPos(CycleLenToPos(length)); });
    connect(m_offset.edit, &CNumEdit::Changed, this,
            [this](double offset) { m_offset.slider->SetPos(offset * SliderRange); });
}

void CColorMappingDlg::SetColorOffset(CVelmorinView* view, double offset)
{
    if (view && std::isfinite(offset))
        view->SetColorOffset(offset, Remember::No);
}

void CColorMappingDlg::SetCycleLengthNormalized(CVelmorinView* view, double pos)
{
    // The curve is that of the given view's own quality, not of the one attached to a dialog.
    if (view)
        view->SetCycleLength(int(LengthAt(pos, view->GetSnapshot().quality)), Remember::No);
}

// The edits hold what was last shown. Only what differs is shown again, so that typing is not disturbed, and
// a thumb stays where it was put although several positions give the same length.
void CColorMappingDlg::Refresh()
{
    const CSnapshot* snapshot = GetView() ? &GetView()->GetSnapshot() : nullptr;
    const int length = snapshot ? snapshot->cycleLen : 0;
    const double offset = snapshot ? snapshot->colorOfs : 0;
    // Must come before the calls of CycleLenToPos below, which read m_colorCount.
    const int oldColorCount = std::exchange(m_colorCount, snapshot ? snapshot->quality : 0);

    if (m_colorCount != oldColorCount) {
        std::vector<int> tics;
        // The tics mark even steps of length, not of position: for 320 colors they stand at 10, 20
        // and so on to 310. The 64-bit index keeps the product from overflowing at a large
        // quality.
        for (int64_t i = 1; i < TicSteps; i++)
            tics.push_back(qRound(CycleLenToPos(double(i * m_colorCount / TicSteps))));
        m_length.slider->SetTics(tics);
    }
    // A thumb being dragged is left alone. A new color count bends the curve, so the thumb has to
    // move even if the length is the same.
    if (!m_length.slider->isSliderDown() &&
        (length != m_length.edit->GetIntVal() || m_colorCount != oldColorCount)) {
        m_length.edit->SetVal(length);
        m_length.slider->SetPos(CycleLenToPos(length));
    }
    if (!m_offset.slider->isSliderDown() && offset != m_offset.edit->GetVal()) {
        m_offset.edit->SetVal(offset);
        m_offset.slider->SetPos(offset * SliderRange);
    }
}

void CColorMappingDlg::ConnectLine(const Line& line, const std::function<double(double pos)>& posToVal,
                                   const std::function<void(CVelmorinView&)>& apply)
{
    // Captures copies, since the functions passed in are temporaries that are gone by the time a
    // signal arrives.
    const auto commit = [=, this] {
        if (GetView() && !line.slider->isSliderDown())
            apply(*GetView());
    };
    connect(line.edit, &CNumEdit::Changed, this, commit);
    // Qt clears the slider's down state before this signal, so the commit that was held back
    // during the drag now goes through.
    connect(line.slider, &QSlider::sliderReleased, this, commit);
    connect(line.slider, &CClickSliderCtrl::Scrolled, this, [=](double position) {
        line.edit->SetVal(posToVal(position / SliderRange));
        // Takes effect at once for a scroll without a drag; during one it stops at the test in
        // commit.
        commit();
    });
}

double CColorMappingDlg::CycleLenToPos(double length) const
{
    return ValToLogPos(length, LogBase(m_colorCount), 1, m_colorCount) * SliderRange;
}
