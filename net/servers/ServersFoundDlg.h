#pragma once

#include "net/discovery/ServerInfo.h"

#include <QDialog>

#include <vector>

class CReportCtrl;
class QCheckBox;

/// Lets the user choose among the servers that a search has found. UI thread only.
class CServersFoundDlg : public QDialog {
    Q_OBJECT

public:
    explicit CServersFoundDlg(std::vector<CServerInfo> found, QWidget* parent = nullptr);

    /// After OK there is at least one, and none is busy.
    std::vector<CServerInfo> GetChosen() const;
    void accept() override;

private:
    void FillList();
    QString GetText(int index, int column) const;
    bool IsBefore(int index1, int index2, int column) const;

    const std::vector<CServerInfo> m_found;
    CReportCtrl* m_list;
    QCheckBox* m_availableOnly;
};
