/*
 * Ties each registered tool window to a toggle command and packs their visibility into one integer
 * for the settings. Ids with no window registered are skipped.
 */
#include "shell/frame/ToolDialogs.h"

#include "controls/command/CommandTarget.h"
#include "controls/dialogs/ToolDlg.h"
#include "platform/Settings.h"

namespace {

constexpr char ShownName[] = "ShowToolDlg";

// Indexed by ToolDialog, so the order must match the enum's.
constexpr CommandId Commands[] = {CommandId::ViewRecord, CommandId::ViewRecordStatus, CommandId::ViewServers,
                                  CommandId::ViewJobControl, CommandId::ViewMidiSetup};

}  // namespace

CToolDialogs::CToolDialogs(CCommandTarget& target)
    : m_target(target)
{
}

void CToolDialogs::Add(ToolDialog id, CToolDlg& dialog)
{
    m_dialogs[int(id)] = &dialog;
    m_target.Add(
        Commands[int(id)], [&dialog] { dialog.Toggle(); },
        [&dialog](CCmdUI& ui) { ui.SetCheck(dialog.isVisible()); });
}

void CToolDialogs::ShowToolDlgs(unsigned bits)
{
    for (int i = 0; i < DialogCount; i++) {
        // The shift binds before the &: bits 5 shows windows 0 and 2, Record and Servers, and
        // hides the others.
        if (m_dialogs[i])
            m_dialogs[i]->ShowInactive(bits & 1u << i);
    }
}

unsigned CToolDialogs::GetVisibleToolDlgs() const
{
    unsigned bits = 0;
    for (int i = 0; i < DialogCount; i++) {
        if (m_dialogs[i] && m_dialogs[i]->isVisible())
            bits |= 1u << i;
    }
    return bits;
}

void CToolDialogs::RememberAndHide()
{
    // Read before hiding, or the stored value would be 0.
    CSettings::WriteInt(SettingsSection, ShownName, int(GetVisibleToolDlgs()));
    ShowToolDlgs(0);
}

void CToolDialogs::ShowRemembered()
{
    ShowToolDlgs(CSettings::GetInt(SettingsSection, ShownName, 0));
}
