/*
 * Builds the mixer's tabbed sheet and carries settings between the mixer, its files and MIDI
 * controllers. A loaded record goes to the mixer first and then brings in the channels' documents
 * through the opener callback; saving collects the same data the other way. The sheet keeps no
 * settings of its own, just the folder its file choosers share. Controller positions are turned
 * into values here and handed to the mixer, which tells the pages.
 */
#include "perform/mixer/MixerDlg.h"

#include "controls/dialogs/MultiFileDlg.h"
#include "docview/view/VelmorinView.h"
#include "perform/mixer/MixMainDlg.h"
#include "perform/mixer/MixMiscDlg.h"
#include "perform/mixer/MixMotionDlg.h"
#include "perform/mixer/Mixer.h"
#include "perform/mixer/MixerCurves.h"

#include <algorithm>

namespace {

/// A controller's range may reach beyond the slider's ends, but not so far that a value overflows.
double ValueAt(const CEditSliderCtrl::INFO& curve, double x)
{
    constexpr double FarthestReach = 100;
    // Positions past the slider's ends are kept, so 1.5 gives a value half a slider's length
    // beyond the right end; 250 is treated as 100.
    return CEditSliderCtrl::NormToVal(curve, std::clamp(x, -FarthestReach, FarthestReach));
}

}  // namespace

CMixerDlg::CMixerDlg(CMixer& mixer, DocumentOpener openDocument)
    : m_mixer(mixer)
    , m_openDocument(std::move(openDocument))
    , m_main(new CMixMainDlg(mixer))
{
    setObjectName("MixerDlg");
    auto* misc = new CMixMiscDlg(mixer);
    // The tab widget takes ownership of each page; m_main is kept because GetMainPage hands it
    // out.
    addTab(m_main, tr("Main"));
    addTab(new CMixMotionDlg(mixer), tr("Motion"));
    addTab(misc, tr("Misc"));
    connect(misc, &CMixMiscDlg::OpenClicked, this, &CMixerDlg::OnOpen);
    connect(misc, &CMixMiscDlg::SaveClicked, this, &CMixerDlg::OnSave);
}

void CMixerDlg::SetInfo(const tagMIXER_INFO& info)
{
    m_mixer.ApplyInfo(info);
}

void CMixerDlg::ApplyFileInfo(const CMixerInfo& info)
{
    // The settings apply even when the list of documents is unusable.
    SetInfo(info);
    // The list comes from the file with a count of its own. Unless it has one path per channel,
    // the channels keep their views.
    if (info.docPaths.size() != MixerChannels)
        return;
    for (int channel = 0; channel < MixerChannels; channel++) {
        // An empty path or a document that fails to open leaves that channel's view alone, and the
        // other channel is still tried.
        const QString& path = info.docPaths[channel];
        if (CVelmorinView* view = path.isEmpty() ? nullptr : m_openDocument(path))
            m_mixer.SetChannelView(channel, view);
    }
}

CMixerInfo CMixerDlg::GetFileInfo() const
{
    // One path is appended per channel, even an empty one, so that the index stays the channel
    // number and the count passes the test in ApplyFileInfo.
    CMixerInfo info{m_mixer.GetInfo()};
    for (int channel = 0; channel < MixerChannels; channel++) {
        const CVelmorinView* view = m_mixer.GetChannelView(channel);
        info.docPaths.append(view ? view->GetDocument().GetPathName() : QString());
    }
    return info;
}

QString CMixerDlg::AskPath(bool save)
{
    CMultiFileDlg dialog({.mode = save ? FilePrompt::Mode::Save : FilePrompt::Mode::Open,
                          .filter = tr("Mixer Files (*.vmm)|*.vmm|All Files (*.*)|*.*||"),
                          .defaultExtensions = {".vmm"}},
                         &m_folder);
    return dialog.DoModal() ? dialog.GetPathName() : QString();
}

void CMixerDlg::OnOpen()
{
    // An empty path means that the chooser was cancelled, and then nothing is read.
    const QString path = AskPath(false);
    // A file whose blocks are short leaves the rest as it is.
    if (CMixerInfo info{m_mixer.GetInfo()}; !path.isEmpty() && info.Read(path))
        ApplyFileInfo(info);
}

void CMixerDlg::OnSave()
{
    if (const QString path = AskPath(true); !path.isEmpty())
        GetFileInfo().Write(path);
}

void CMixerDlg::SetAutofadeTimeNormalized(double x)
{
    m_mixer.SetAutofadeTime(ValueAt(FadeTimeCurve, x));
}

void CMixerDlg::SetPalTweenTimeNormalized(double x)
{
    m_mixer.SetPalTweenTime(ValueAt(FadeTimeCurve, x));
}

void CMixerDlg::SetTempoNormalized(int channel, double x)
{
    m_mixer.SetTempo(channel, ValueAt(TempoCurve, x));
}

void CMixerDlg::SetDampingNormalized(int channel, double x)
{
    // The damping slider converts positions by its own functions, so this does too instead of
    // using ValueAt. x is held to the slider's ends: 0.5 is the position at half of rangeMax, and
    // 1.5 counts as 1.
    m_mixer.SetChannelValue(channel, &tagMIXER_CHAN_INFO::damping,
                            DampingFromPos(std::clamp(x, 0.0, 1.0) * DampingCurve.rangeMax));
}

void CMixerDlg::SetPongSpeedNormalized(int channel, double x)
{
    // The pong speed is a whole number in the record, so it has its own setter, unlike the
    // real-valued fields below.
    m_mixer.SetPongSpeed(channel, ValueAt(PongSpeedCurve, x));
}

void CMixerDlg::SetLissaSpeedNormalized(int channel, double x)
{
    m_mixer.SetChannelValue(channel, &tagMIXER_CHAN_INFO::lissaSpeed, ValueAt(LissaSpeedCurve, x));
}

void CMixerDlg::SetLissaPhaseNormalized(int channel, double x)
{
    m_mixer.SetChannelValue(channel, &tagMIXER_CHAN_INFO::lissaPhase, ValueAt(LissaPhaseCurve, x));
}
