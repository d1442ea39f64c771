#pragma once

#include "net/discovery/ServerSearch.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLineEdit;
class QRadioButton;

/// Asks how to look for render servers, and looks when the user says so. UI thread only.
class CFindServersDlg : public QDialog {
    Q_OBJECT

public:
    /// An empty address means any adapter.
    CFindServersDlg(int port, QString nicAddress, QWidget* parent = nullptr);
    ~CFindServersDlg() override;

    const std::vector<CServerInfo>& GetFound() const { return m_found; }
    void accept() override;

private:
    QWidget* MakeRangeFields();
    /// Without a range it broadcasts.
    void Search(std::optional<AddressRange> range);
    std::vector<CServerInfo> ScanRange(CServerSearch& search, AddressRange range);

    const int m_port;
    const QString m_nicAddress;
    QRadioButton* m_rangeMethod;
    QLineEdit* m_start;
    QLineEdit* m_end;
    std::vector<CServerInfo> m_found;
};
