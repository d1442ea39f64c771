#pragma once

#include <array>

class CCommandTarget;
class CToolDlg;

/// The tool windows, by their bit in the settings.
enum class ToolDialog { Record, RecordStatus, Servers, JobControl, MidiSetup };

/// Gives each tool window its item in the View menu, and remembers which of them were open. UI thread only.
class CToolDialogs {
public:
    explicit CToolDialogs(CCommandTarget& target);

    /// For a feature's constructor. The dialog stays the feature's; its parent must be the main window.
    void Add(ToolDialog id, CToolDlg& dialog);

    /// Shows, without activating them, those whose bit is set, and hides the others.
    void ShowToolDlgs(unsigned bits);
    unsigned GetVisibleToolDlgs() const;

    void RememberAndHide();  ///< In the settings, so also for the next run.
    void ShowRemembered();

private:
    static constexpr int DialogCount = int(ToolDialog::MidiSetup) + 1;

    CCommandTarget& m_target;
    std::array<CToolDlg*, DialogCount> m_dialogs = {};
};
