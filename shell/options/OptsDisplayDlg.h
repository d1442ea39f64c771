#pragma once

#include "perform/mixer/DDEnumObj.h"
#include "shell/options/OptionsPage.h"

class QComboBox;

/// The display of the mixer's output, and its frame rate. The list follows the screens. UI thread only.
class COptsDisplayDlg : public COptionsPage {
    Q_OBJECT

public:
    COptsDisplayDlg();

    /// The primary display while the chosen one is not plugged in.
    CDDEnumObj GetSelectedDevice() const { return m_devices[FindDevice()]; }

    void Load(const COptionsInfo& options) override;
    void OnOK() override;
    void OnResetAll() override;

private:
    int FindDevice() const;
    void UpdateDevices();
    void SetDisplayName(const QString& name);

    QString m_displayName;
    std::vector<CDDEnumObj> m_devices;
    QComboBox* m_combo;
    bool m_picked = false;  ///< By the user, since the list was filled.
};
