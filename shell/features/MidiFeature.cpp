/*
 * Carries MIDI messages from the input device to the setup dialog and to the dispatcher, which has
 * m_targets play the resulting actions. The device is opened on Started and looked at again
 * whenever the options dialog finishes. The setup is loaded during construction and saved on
 * Closing, after the device has been closed.
 */
#include "shell/features/MidiFeature.h"

#include "platform/Folders.h"
#include "platform/Prompts.h"
#include "shell/features/ColorFeature.h"
#include "shell/features/MixerFeature.h"
#include "shell/frame/FrameServices.h"

#include <QFileInfo>
#include <QMainWindow>

namespace {

QString GetSetupPath()
{
    return GetAppDataFolder() + "/MIDISetup.txt";
}

}  // namespace

CMidiFeature::CMidiFeature(CFrameServices& services, CMixerFeature& mixer, CColorFeature& colors)
    : m_dialog(m_setup, &services.window)
    , m_targets(mixer.GetMixer(), mixer.GetMixerDlg(), colors.GetCyclingDlg())
    , m_dispatch(m_setup, [this](const std::vector<MidiAction>& actions) { m_targets.Play(actions); })
{
    services.toolDialogs.Add(ToolDialog::MidiSetup, m_dialog);
    services.optionsDlg.AddPage(OptionsPage::Midi, m_page);
    LoadMidiSetup();

    connect(&m_input, &CMidiIO::MidiIn, this, &CMidiFeature::OnMidiIn);
    // Closing also forgets the device's name, so UpdateMidiDevice opens it again once the options
    // dialog finishes.
    connect(&m_page, &COptsMidiDlg::Refreshing, this, &CMidiFeature::CloseMidiDevice);
    connect(&services, &CFrameServices::Started, this, &CMidiFeature::UpdateMidiDevice);
    connect(&services.optionsDlg, &QDialog::finished, this, &CMidiFeature::UpdateMidiDevice);
    connect(&services, &CFrameServices::Closing, this, [this] {
        CloseMidiDevice();
        SaveMidiSetup();
    });
}

void CMidiFeature::OnMidiIn(MidiMessage message)
{
    m_dialog.OnMidiIn(message);
    m_dispatch.OnMidiIn(message);
}

void CMidiFeature::UpdateMidiDevice()
{
    // A device that is missing says so once, and is tried again when the page finds it.
    const QString& chosen = m_page.GetChosenDevice();
    // With an unchanged choice, an open device is kept, and a failed one that the page does not
    // list is left alone without another message. A failed one that is listed goes on to a new
    // attempt.
    if (chosen == m_device && (m_input.IsOpen() || !m_page.IsChosenListed()))
        return;
    CloseMidiDevice();
    // Noted before the attempt, so that a failure is remembered as well.
    m_device = chosen;
    // An empty name means that no device is wanted.
    if (!m_device.isEmpty() && !m_input.OpenInput(m_device))
        ShowMessage(tr("Can't create MIDI device: %1").arg(m_input.GetErrorText()));
}

void CMidiFeature::CloseMidiDevice()
{
    m_input.CloseInput();
    m_device.clear();
}

void CMidiFeature::LoadMidiSetup()
{
    CMidiInfo info = CMidiInfo::GetDefaults();
    // A file that does not exist is not a refused one; the defaults then simply apply.
    m_fileRefused = QFileInfo::exists(GetSetupPath()) && !info.Read(GetSetupPath());
    m_setup.SetInfo(info);
}

void CMidiFeature::SaveMidiSetup()
{
    // Rows in the dialog are taken as the sign that it was shown. Without them nothing is written,
    // and the file stays as it is.
    const bool wasShown = m_dialog.GetRowCount() > 0;
    // A file with one bad line can be mended, unless a mere look at the window replaces it by the defaults.
    if (!wasShown || (m_fileRefused && m_setup.GetInfo() == CMidiInfo::GetDefaults()))
        return;
    CreateFolder(GetAppDataFolder());
    m_setup.GetInfo().Write(GetSetupPath());
}
