#pragma once

#include "shell/options/OptionsPage.h"

class QComboBox;

/// Chooses the MIDI input. The choice is kept by name, and outlives a run without the device. UI thread only.
class COptsMidiDlg : public COptionsPage {
    Q_OBJECT

public:
    COptsMidiDlg();

    /// Empty for none. It need not be there.
    const QString& GetChosenDevice() const { return m_chosen; }
    /// Whether the chosen one was there at the last look.
    bool IsChosenListed() const { return m_names.contains(m_chosen); }

    void Load(const COptionsInfo& options) override;
    void OnOK() override;

signals:
    /// The user asked for a new list: the open input is to be closed, and opened anew after the sheet.
    void Refreshing();

private:
    void ListDevices(const QString& selection);
    QString GetSelection() const;

    QString m_chosen;
    QStringList m_names;
    QComboBox* m_combo;
    bool m_picked = false;  ///< The user has used the list since the sheet opened.
};
