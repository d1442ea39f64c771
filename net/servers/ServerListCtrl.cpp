#include "net/servers/ServerListCtrl.h"

#include "net/engine/ServerList.h"
#include "net/servers/ProgressBarDelegate.h"
#include "platform/Text.h"

#include <QScrollBar>

#include <algorithm>
#include <functional>

CServerListCtrl::CServerListCtrl(CServerList& servers, QWidget* parent)
    : CReportCtrl(parent)
    , m_servers(servers)
{
    SetColumns({{tr("Host Name"), Qt::AlignLeft, 120},
                {tr("IP Address"), Qt::AlignLeft, 100},
                {tr("Threads"), Qt::AlignRight, 55},
                {tr("Render Time"), Qt::AlignRight, 80},
                {tr("Progress"), Qt::AlignLeft, 100},
                {tr("Done"), Qt::AlignLeft, 50},
                {tr("Queue"), Qt::AlignLeft, 50}});
    InitControl();
    setSelectionMode(ExtendedSelection);
    setItemDelegateForColumn(Progress, new CProgressBarDelegate(this));
    SetTextCallback(std::bind_front(&CServerListCtrl::GetText, this));
    SetSortCallback(std::bind_front(&CServerListCtrl::IsBefore, this));
    SortByColumn(HostName);
    RebuildList();

    connect(&m_servers, &CServerList::ListChanged, this, &CServerListCtrl::RebuildList);
    connect(&m_servers.GetStats(), &CServerStats::Changed, this, [this] {
        if (isVisible())
            UpdateRows();
    });
}

std::vector<CServer*> CServerListCtrl::GetSelectedServers() const
{
    std::vector<CServer*> selected;
    for (const int cookie : GetSelectedData()) {
        if (CServer* server = m_servers.FindListed(cookie))
            selected.push_back(server);
    }
    return selected;
}

void CServerListCtrl::UpdateRows()
{
    if (GetSortColumn() >= Threads) {
        const int position = verticalScrollBar()->value();
        Sort();
        verticalScrollBar()->setValue(position);
    }
    RedrawItems();
}

void CServerListCtrl::RebuildList()
{
    const std::vector<int> selected = GetSelectedData();
    clear();
    const auto append = [this](const CServer& server) {
        return topLevelItem(InsertCallbackItem(topLevelItemCount(), server.GetCookie()));
    };
    for (const CServer* server : m_servers.GetListed())
        append(*server)->setSelected(std::ranges::count(selected, server->GetCookie()) > 0);
    QTreeWidgetItem* localHost = append(m_servers.GetLocalHost());
    localHost->setFlags(localHost->flags() & ~Qt::ItemIsSelectable);
    Sort();
}

const CServer& CServerListCtrl::GetServer(int cookie) const
{
    const CServer* server = m_servers.FindListed(cookie);
    return server ? *server : m_servers.GetLocalHost();
}

double CServerListCtrl::GetNumber(int cookie, int column) const
{
    const CServer& server = GetServer(cookie);
    const CServerStats& stats = m_servers.GetStats();
    const bool isLocal = &server == &stats.GetLocalHost();
    switch (column) {
    case Threads:
        return server.GetIdentity().threadCount;
    case RenderTime:
        return server.GetStats().renderTime;
    case Progress:
        return server.GetStats().progress;
    case Done:
        return isLocal ? stats.GetLocalDoneCount() : server.GetStats().doneCount;
    case Queue:
        return isLocal ? stats.GetLocalQueueLength() : static_cast<int>(server.GetPending().size());
    default:
        return server.GetIdentity().ipAddress;
    }
}

QString CServerListCtrl::GetText(int cookie, int column) const
{
    const double number = GetNumber(cookie, column);
    switch (column) {
    case HostName:
        return GetServer(cookie).GetIdentity().hostName;
    case IpAddress:
        return GetServer(cookie).GetIdentity().ipText;
    case RenderTime:
        return number != 0 ? FormatText("%.3f", number) : QString();
    case Progress:
        return m_servers.IsProgressOn() ? FormatText("%.0f%%", number) : QString();
    default:
        return FormatText("%.0f", number);
    }
}

bool CServerListCtrl::IsBefore(int cookie1, int cookie2, int column) const
{
    if (column == HostName)
        return CompareText(GetText(cookie1, column), GetText(cookie2, column)) < 0;
    return GetNumber(cookie1, column) < GetNumber(cookie2, column);
}
