#include "net/servers/ServersDlg.h"

#include "controls/dialogs/MessageBoxes.h"
#include "controls/dialogs/StatusMsg.h"
#include "net/engine/ServerList.h"
#include "net/engine/ServerProperties.h"
#include "net/servers/AddServerDlg.h"
#include "net/servers/AddServerListDlg.h"
#include "net/servers/FindServersDlg.h"
#include "net/servers/ServerListCtrl.h"
#include "net/servers/ServerShutdownDlg.h"
#include "net/servers/ServersFoundDlg.h"
#include "platform/Settings.h"
#include "platform/TextFile.h"
#include "platform/WaitCursor.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>

namespace {

constexpr char HeaderStateValue[] = "ServersDlgHdrState";

}  // namespace

CServersDlg::CServersDlg(CServerList& servers, QWidget* parent)
    : CToolDlg("ServersDlg", parent)
    , m_servers(servers)
    , m_list(new CServerListCtrl(servers))
{
    setWindowTitle(tr("Servers"));
    m_list->setObjectName("servers");
    m_list->setAccessibleName(windowTitle());
    m_list->setMinimumWidth(m_list->header()->length() + 2 * m_list->frameWidth());
    m_list->LoadHeaderState(SettingsSection, HeaderStateValue);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CServersDlg::OnRowMenu);
    connect(m_list->header(), &QWidget::customContextMenuRequested, this, &CServersDlg::OnHeaderMenu);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(MakeButtons());
    m_progressTimer.Create(ProgressIntervalMs, false, [this] { RefreshProgress(); });

    m_commands.Add(CommandId::ServerDelete, [this] { OnDelete(); });
    m_commands.Add(CommandId::ServerShutdown, [this] { OnShutdown(); });
    m_commands.Add(CommandId::ServerProperties, [this] { OnProperties(); });
    m_commands.Add(CommandId::ResetColumns, [this] { m_list->ResetColumns(); });
}

CServersDlg::~CServersDlg()
{
    m_list->SaveHeaderState(SettingsSection, HeaderStateValue);
}

QLayout* CServersDlg::MakeButtons()
{
    const struct {
        const char* name;
        QString text;
        void (CServersDlg::*handler)();
        bool needsSelection = false;
    } buttons[] = {
        {"find", tr("&Find..."), &CServersDlg::OnFind},
        {"add", tr("&Add..."), &CServersDlg::OnAdd},
        {"list", tr("&List..."), &CServersDlg::OnList},
        {"delete", tr("&Delete"), &CServersDlg::OnDelete, true},
        {"shutdown", tr("&Shutdown"), &CServersDlg::OnShutdown, true},
    };
    auto* column = new QVBoxLayout;
    for (const auto& [name, text, handler, needsSelection] : buttons) {
        auto* button = new QPushButton(text);
        button->setObjectName(name);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        if (needsSelection) {
            button->setEnabled(false);
            connect(m_list, &QTreeWidget::itemSelectionChanged, button,
                    [button, list = m_list] { button->setEnabled(!list->selectedItems().isEmpty()); });
        }
        column->addWidget(button);
    }

    auto* progress = new QCheckBox(tr("&Progress"));
    progress->setObjectName("progress");
    connect(progress, &QCheckBox::toggled, this, &CServersDlg::SetProgress);
    column->addWidget(progress);
    column->addStretch();
    return column;
}

void CServersDlg::showEvent(QShowEvent* event)
{
    CToolDlg::showEvent(event);
    RefreshProgress();
}

void CServersDlg::OnFind()
{
    CFindServersDlg finder(m_servers.GetPort(), m_servers.GetNicAddress(), this);
    if (finder.exec() != Accepted)
        return;
    if (finder.GetFound().empty()) {
        ShowMessage(tr("No servers found."));
        return;
    }
    CServersFoundDlg chooser(finder.GetFound(), this);
    if (chooser.exec() == Accepted)
        AddServers(chooser.GetChosen());
}

void CServersDlg::OnAdd()
{
    CAddServerDlg dialog(this);
    if (dialog.exec() == Accepted && !dialog.GetHost().isEmpty())
        AddServers({{.hostName = dialog.GetHost(), .ipText = {}}});
}

void CServersDlg::OnList()
{
    CAddServerListDlg dialog(this);
    if (dialog.exec() != Accepted || dialog.GetPath().isEmpty())
        return;
    ReportErrors([&] {
        CTextFile::Load(dialog.GetPath(), [this](CTextFile& file) {
            while (const auto line = file.ReadLine()) {
                const QString host = line->trimmed();
                const QString error = host.isEmpty() ? QString() : ConnectServer(host);
                if (!error.isEmpty() && AskQuestion(error, Buttons::OkCancel) == Answer::Cancel)
                    return true;
            }
            return file.AtEnd();
        });
    });
}

void CServersDlg::OnDelete()
{
    for (CServer* server : m_list->GetSelectedServers())
        m_servers.DropServer(*server);
}

void CServersDlg::OnShutdown()
{
    CServerShutdownDlg dialog(this);
    if (dialog.exec() != Accepted)
        return;
    for (CServer* server : m_list->GetSelectedServers())
        server->SendCommand(PacketType::Shutdown, static_cast<int>(dialog.GetAction()));
}

void CServersDlg::OnProperties()
{
    const CWaitCursor wait;
    for (CServer* server : m_list->GetSelectedServers()) {
        ModelessMessageBox(CServerProperties::Describe(server->GetIdentity(), server->QuerySysInfo()),
                           tr("Server Properties"), MessageIcon::Information);
    }
}

void CServersDlg::OnRowMenu(QPoint position)
{
    const QTreeWidgetItem* row = m_list->itemAt(position);
    if (row && row->isSelected()) {
        using enum CommandId;
        m_commandTable.PopupMenu({ServerDelete, ServerShutdown, Separator, ServerProperties},
                                 m_list->viewport()->mapToGlobal(position), this);
    }
}

void CServersDlg::OnHeaderMenu(QPoint position)
{
    m_commandTable.PopupMenu({CommandId::ResetColumns}, m_list->header()->mapToGlobal(position), this);
}

void CServersDlg::AddServers(const std::vector<CServerInfo>& chosen)
{
    for (const CServerInfo& server : chosen) {
        if (const QString error = ConnectServer(server.hostName, server.ipText); !error.isEmpty())
            ShowMessage(error);
    }
}

QString CServersDlg::ConnectServer(const QString& text, const QString& ipText)
{
    const CStatusMsg status(tr("Adding servers..."), true);
    QString error;
    m_servers.ConnectServer({text, ipText}, error);
    return error;
}

void CServersDlg::SetProgress(bool on)
{
    m_servers.SetProgress(on);
    m_progressTimer.Run(on);
    RefreshProgress();
}

void CServersDlg::RefreshProgress()
{
    if (!isVisible())
        return;
    if (m_servers.IsProgressOn())
        m_servers.GetStats().RefreshProgress();
    else
        m_list->UpdateRows();
}
