#pragma once

#include "controls/command/CommandTable.h"
#include "controls/dialogs/ToolDlg.h"
#include "core/util/WndTimer.h"
#include "net/discovery/ServerInfo.h"

#include <vector>

class CServerList;
class CServerListCtrl;
class QLayout;

/// The Servers tool window: shows the server list and its statistics, and adds, deletes and shuts down
/// servers. The list must outlive it. UI thread only.
class CServersDlg : public CToolDlg {
    Q_OBJECT

public:
    explicit CServersDlg(CServerList& servers, QWidget* parent = nullptr);
    ~CServersDlg() override;

    /// Of its context menus.
    CCommandTable& GetCommandTable() { return m_commandTable; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLayout* MakeButtons();
    void OnFind();
    void OnAdd();
    void OnList();
    void OnDelete();
    void OnShutdown();
    void OnProperties();
    void OnRowMenu(QPoint position);
    void OnHeaderMenu(QPoint position);
    void AddServers(const std::vector<CServerInfo>& chosen);
    /// Returns the message for a failure, else an empty text.
    QString ConnectServer(const QString& text, const QString& ipText = {});
    void SetProgress(bool on);
    void RefreshProgress();

    CServerList& m_servers;
    CServerListCtrl* m_list;
    CWndTimer m_progressTimer;
    CCommandTarget m_commands;
    CCommandTable m_commandTable{m_commands};
};
