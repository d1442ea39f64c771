#pragma once

#include "net/discovery/NetAdapterInfo.h"
#include "shell/options/OptionsPage.h"

class QComboBox;

/// The port of the render servers, the listener, and the adapter that it and discovery use. UI thread only.
class COptsNetworkDlg : public COptionsPage {
    Q_OBJECT

public:
    COptsNetworkDlg();

    // Both are empty for the default adapter.
    QString GetNicDescription() const;
    QString GetNicAddress() const;

    void Load(const COptionsInfo& options) override;
    void OnOK() override;
    void OnResetAll() override;

private:
    static constexpr int DefaultAdapter = -1;

    void Select(int index);
    /// Empty for the default adapter, and for one without an address, where the listener takes every one.
    QString GetAddress(int index) const;

    std::vector<CNetAdapterInfo> m_adapters;
    int m_selected = DefaultAdapter;
    QComboBox* m_combo;
};
