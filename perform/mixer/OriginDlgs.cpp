/*
 * Builds the slider rows for each kind of origin motion. Rows read and write the mixer through
 * small functions that look up the shown channel on every call, so one set of controls serves both
 * channels. Most rows come from MakeRow, while damping adds controls with a scale of their own.
 */
#include "perform/mixer/OriginDlgs.h"

#include "controls/edits/NumEdit.h"
#include "perform/mixer/Mixer.h"
#include "perform/mixer/MixerCurves.h"
#include "platform/Text.h"

#include <QGridLayout>

namespace {

using Channel = tagMIXER_CHAN_INFO;

// Replaces the slider's own mapping with the damping functions, which the MIDI setter in the sheet
// uses as well, so both agree on what a position means.
class CDampingSlider : public CEditSliderCtrl {
    double ValToPos(double value) const override { return DampingToPos(value); }
    double PosToVal(double position) const override { return DampingFromPos(position); }
};

/// Shows how much of the way is left after a frame, in percent.
class CDampingEdit : public CNumEdit {
    // The inverse of ValToStr: a damping of 0.19 is shown as 81.0, and typing 81 gives 1 - 0.81 =
    // 0.19 again.
    double StrToVal(const QString& text) const override { return 1 - ReadLeadingNumber(text) / 100; }
    QString ValToStr(double value) const override { return FormatText("%.1f", (1 - value) * 100); }
};

}  // namespace

COriginDlg::COriginDlg(CMixer& mixer)
    : CMixerPage(mixer)
{
    Grid().setContentsMargins({});
}

int COriginDlg::GetChannel() const
{
    // Read afresh each time and not to be cached, since the shown channel can change while the
    // page exists.
    return Mixer().GetInfo().shownChannel;
}

CMixerPage::SliderRow COriginDlg::MakeRow(const QString& name, const QString& label,
                                          const CEditSliderCtrl::INFO& curve, double Channel::*field) const
{
    // The functions capture the field and the page but not the channel, so a row follows a switch
    // from A to B.
    return {name, label, curve, [this, field] { return Mixer().GetInfo().channels[GetChannel()].*field; },
            [this, field](double value) { Mixer().SetChannelValue(GetChannel(), field, value); }};
}

COriginPongDlg::COriginPongDlg(CMixer& mixer)
    : COriginDlg(mixer)
{
    // Spelled out because MakeRow takes a pointer to a double and the pong speed is an integer.
    AddSlider({"PongSpeed", tr("Speed:"), PongSpeedCurve,
               [this] { return Mixer().GetInfo().channels[GetChannel()].pongSpeed; },
               [this](double speed) { Mixer().SetPongSpeed(GetChannel(), speed); }});
}

COriginDragDlg::COriginDragDlg(CMixer& mixer)
    : COriginDlg(mixer)
{
    // The range applies to the stored share, not to the percentage on display: 0 reads as 100.0
    // and 1 as 0.0.
    AddSlider(MakeRow("Damping", tr("Damping:"), DampingCurve, &Channel::damping), new CDampingEdit,
              new CDampingSlider)
        .SetRange(0, 1);
}

COriginRandomDlg::COriginRandomDlg(CMixer& mixer)
    : COriginDragDlg(mixer)
{
    // The base class has already added the damping row, so the tempo comes below it; jumps glide
    // to their targets by the same damping.
    AddSlider(MakeRow("Tempo", tr("Tempo:"), TempoCurve, &Channel::tempo));
}

COriginLissajousDlg::COriginLissajousDlg(CMixer& mixer)
    : COriginDlg(mixer)
{
    AddSlider(MakeRow("LissaSpeed", tr("Speed:"), LissaSpeedCurve, &Channel::lissaSpeed));
    AddSlider(MakeRow("LissaXFreq", tr("X Freq:"), LissaFreqCurve, &Channel::lissaXFreq));
    AddSlider(MakeRow("LissaYFreq", tr("Y Freq:"), LissaFreqCurve, &Channel::lissaYFreq));
    AddSlider(MakeRow("LissaPhase", tr("Phase:"), LissaPhaseCurve, &Channel::lissaPhase));
}
