#pragma once

#include "perform/midi/MidiDispatch.h"
#include "perform/midi/MidiIO.h"
#include "perform/midi/MidiSetup.h"
#include "perform/midi/MidiSetupDlg.h"
#include "perform/midi/MidiTargets.h"
#include "shell/options/OptsMidiDlg.h"

class CColorFeature;
class CFrameServices;
class CMixerFeature;

/// Lets the MIDI input that the options name play the mixer and its views, adds the MIDI Setup window, and
/// keeps the setup from one run to the next. UI thread only.
class CMidiFeature : public QObject {
    Q_OBJECT

public:
    CMidiFeature(CFrameServices& services, CMixerFeature& mixer, CColorFeature& colors);

    void OnMidiIn(MidiMessage message);

private:
    void UpdateMidiDevice();
    void CloseMidiDevice();
    void LoadMidiSetup();
    void SaveMidiSetup();

    CMidiSetup m_setup;
    CMidiSetupDlg m_dialog;
    CMidiTargets m_targets;
    CMidiDispatch m_dispatch;
    COptsMidiDlg m_page;
    CMidiIO m_input;
    QString m_device;  ///< Also one that failed to open, so that it is not reported again.
    bool m_fileRefused = false;
};
