#pragma once

#include "perform/midi/MidiDispatch.h"

class CColorCyclingDlg;
class CMixer;
class CMixerDlg;
class CVelmorinView;

/// Carries out MIDI actions on the mixer and on its channels' views. What is played leaves no history item. A
/// view that takes no input, as during a recording, is left alone. UI thread only.
class CMidiTargets {
public:
    CMidiTargets(CMixer& mixer, CMixerDlg& sheet, CColorCyclingDlg& cycling);

    /// In order, with one render for all the steps that a view takes.
    void Play(const std::vector<MidiAction>& actions);

    /// Which of `count` equal parts of 0 to 1 holds x; beyond them, the nearest.
    static int NormToIndex(double x, int count);

private:
    CVelmorinView* GetView(int param) const;
    void PlayMixer(const MidiAction& action);
    void PlayView(const MidiAction& action, CVelmorinView& view);

    CMixer& m_mixer;
    CMixerDlg& m_sheet;
    CColorCyclingDlg& m_cycling;
};
