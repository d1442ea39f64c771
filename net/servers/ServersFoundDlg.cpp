#include "net/servers/ServersFoundDlg.h"

#include "controls/lists/ReportCtrl.h"
#include "net/servers/EntryLayout.h"
#include "platform/Prompts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

enum Column { HostName, IpAddress, ClientName, ClientIp };

constexpr QString CServerInfo::*ColumnTexts[] = {&CServerInfo::hostName, &CServerInfo::ipText,
                                                 &CServerInfo::clientName, &CServerInfo::clientIpText};

}  // namespace

CServersFoundDlg::CServersFoundDlg(std::vector<CServerInfo> found, QWidget* parent)
    : QDialog(parent)
    , m_found(std::move(found))
    , m_list(new CReportCtrl)
    , m_availableOnly(new QCheckBox(tr("Show &available servers only")))
{
    setWindowTitle(tr("Servers Found"));
    m_list->setObjectName("found");
    m_list->setAccessibleName(windowTitle());
    m_list->SetColumns({{tr("Host Name"), Qt::AlignLeft, 120},
                        {tr("IP Address"), Qt::AlignLeft, 100},
                        {tr("Client Name"), Qt::AlignLeft, 120},
                        {tr("Client IP"), Qt::AlignLeft, 100}});
    m_list->InitControl();
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->SetTextCallback(std::bind_front(&CServersFoundDlg::GetText, this));
    m_list->SetSortCallback(std::bind_front(&CServersFoundDlg::IsBefore, this));
    m_list->SortByColumn(HostName);
    m_list->setMinimumWidth(m_list->header()->length() + 2 * m_list->frameWidth());

    m_availableOnly->setObjectName("availableOnly");
    m_availableOnly->setChecked(true);
    connect(m_availableOnly, &QCheckBox::toggled, this, &CServersFoundDlg::FillList);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_availableOnly);
    bottom->addWidget(MakeOkCancel(*this));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(bottom);
    setTabOrder(m_list, m_availableOnly);
    m_list->setFocus();
    FillList();
}

std::vector<CServerInfo> CServersFoundDlg::GetChosen() const
{
    std::vector<CServerInfo> chosen;
    for (const int index : m_list->GetSelectedData())
        chosen.push_back(m_found[index]);
    return chosen;
}

void CServersFoundDlg::accept()
{
    const std::vector<CServerInfo> chosen = GetChosen();
    if (chosen.empty())
        ShowMessage(tr("No servers selected."));
    else if (std::ranges::any_of(chosen, &CServerInfo::busy))
        ShowMessage(tr("One or more selected servers are unavailable."));
    else
        QDialog::accept();
}

void CServersFoundDlg::FillList()
{
    m_list->clear();
    for (int index = 0; std::cmp_less(index, m_found.size()); ++index) {
        const bool busy = m_found[index].busy;
        if (!busy || !m_availableOnly->isChecked())
            m_list->topLevelItem(m_list->InsertCallbackItem(index, index))->setSelected(!busy);
    }
    m_list->Sort();
}

QString CServersFoundDlg::GetText(int index, int column) const
{
    return m_found[index].*ColumnTexts[column];
}

bool CServersFoundDlg::IsBefore(int index1, int index2, int column) const
{
    switch (column) {
    case IpAddress:
        return m_found[index1].ipAddress < m_found[index2].ipAddress;
    case ClientIp:
        return m_found[index1].clientIpAddress < m_found[index2].clientIpAddress;
    default:
        return CReportCtrl::CompareText(GetText(index1, column), GetText(index2, column)) < 0;
    }
}
