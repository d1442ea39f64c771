/*
 * Holds file lists in tabs and puts off reading their folders. SetFolder only stores the name with
 * its pane; ApplyPendingFolder later hands it to the current pane's list, for instance when the
 * bar is shown.
 */
#include "shell/files/FileBrowserControlBar.h"

#include <QTabWidget>

#include <utility>

CFileBrowserControlBar::CFileBrowserControlBar(const QString& name, const QString& caption)
    : CMySizingControlBar(name, caption)
    , m_tabs(new QTabWidget)
{
    setWidget(m_tabs);
    m_tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tabs, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { emit ContextMenuRequested(-1, m_tabs->mapToGlobal(point)); });
    connect(m_tabs, &QTabWidget::currentChanged, this, &CFileBrowserControlBar::Refresh);
    connect(this, &CFileBrowserControlBar::BarShown, this, &CFileBrowserControlBar::ApplyPendingFolder);
}

// The lists belong to m_panes, which is destroyed after this body, when Refresh must no longer be
// called.
CFileBrowserControlBar::~CFileBrowserControlBar()
{
    // The tabs change as the lists go.
    m_tabs->disconnect(this);
}

CFileBrowserListCtrl& CFileBrowserControlBar::AddPane(const QString& title, const QStringList& extensions)
{
    // The pane is stored before addTab, because the first tab becomes current at once and the
    // signal leads to Refresh.
    m_panes.push_back({std::make_unique<CFileBrowserListCtrl>(m_fileInfo, extensions), {}});
    CFileBrowserListCtrl& list = *m_panes.back().list;
    list.setObjectName(title);
    m_tabs->addTab(&list, title);
    connect(&list, &CFileBrowserListCtrl::ContextMenuRequested, this,
            &CFileBrowserControlBar::ContextMenuRequested);
    return list;
}

void CFileBrowserControlBar::SelectPane(int pane)
{
    m_tabs->setCurrentIndex(pane);
}

int CFileBrowserControlBar::GetCurrentPane() const
{
    return m_tabs->currentIndex();
}

void CFileBrowserControlBar::SetFolder(int pane, const QString& folder)
{
    // A second folder set before the pane is shown replaces the first, which is then never read.
    m_panes[pane].pendingFolder = folder;
    Refresh();
}

void CFileBrowserControlBar::ApplyPendingFolder()
{
    CPane& pane = m_panes[GetCurrentPane()];
    // Taking the name out makes each one load once. No value means nothing to do, while an empty
    // name means the drives.
    if (const std::optional<QString> folder = std::exchange(pane.pendingFolder, std::nullopt))
        pane.list->SetFolder(*folder);
}
