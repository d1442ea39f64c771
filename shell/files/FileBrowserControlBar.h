#pragma once

#include "controls/bars/MySizingControlBar.h"
#include "shell/files/FileBrowserListCtrl.h"
#include "shell/files/FileInfoCache.h"

#include <memory>
#include <optional>
#include <vector>

class QTabWidget;

/// A docking bar with tabbed file lists. A list reads its folder only when it comes into sight. UI thread
/// only.
class CFileBrowserControlBar : public CMySizingControlBar {
    Q_OBJECT

public:
    CFileBrowserControlBar(const QString& name, const QString& caption);
    ~CFileBrowserControlBar() override;

    /// With extensions, the pane lists only files that have one of them.
    CFileBrowserListCtrl& AddPane(const QString& title, const QStringList& extensions);
    void SelectPane(int pane);
    int GetPaneCount() const { return int(m_panes.size()); }
    int GetCurrentPane() const;
    CFileBrowserListCtrl& GetList(int pane) const { return *m_panes[pane].list; }
    CFileBrowserListCtrl& GetCurrentList() const { return GetList(GetCurrentPane()); }

    void SetFolder(int pane, const QString& folder);

    CFileBrowserListCtrl::State GetPaneState(int pane) const { return GetList(pane).GetState(); }
    void ApplyPaneState(int pane, const CFileBrowserListCtrl::State& state)
    {
        GetList(pane).ApplyState(state);
    }

signals:
    /// For the current list. `index` is -1 beside its entries, and on the tabs.
    void ContextMenuRequested(int index, const QPoint& screenPoint);

private:
    struct CPane {
        std::unique_ptr<CFileBrowserListCtrl> list;
        std::optional<QString> pendingFolder;
    };

    void ApplyPendingFolder();

    CFileInfoCache m_fileInfo;
    QTabWidget* m_tabs;
    std::vector<CPane> m_panes;
};
