#pragma once

#include "controls/lists/ReportCtrl.h"

#include <vector>

class CServer;
class CServerList;

/// The list in the Servers window: a row for each listed server, and one for the local host, which cannot be
/// selected. It follows the server list and its statistics. UI thread only.
class CServerListCtrl : public CReportCtrl {
    Q_OBJECT

public:
    enum Column { HostName, IpAddress, Threads, RenderTime, Progress, Done, Queue };

    explicit CServerListCtrl(CServerList& servers, QWidget* parent = nullptr);

    std::vector<CServer*> GetSelectedServers() const;
    /// Shows the present figures, in their order.
    void UpdateRows();

private:
    void RebuildList();
    const CServer& GetServer(int cookie) const;
    double GetNumber(int cookie, int column) const;
    QString GetText(int cookie, int column) const;
    bool IsBefore(int cookie1, int cookie2, int column) const;

    CServerList& m_servers;
};
