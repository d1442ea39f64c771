#pragma once

#include "controls/command/CommandTable.h"
#include "controls/dialogs/ToolDlg.h"
#include "perform/jobs/JobTable.h"

#include <functional>
#include <vector>

class CDragVirtualListCtrl;
class CJobQueue;
class QLabel;
class QMenuBar;
class QProgressBar;

/// Shows the job queue, and lets the user edit and run it. When a run completes and the user has asked for
/// that, it posts UWM_SHUTDOWNREQUEST to the main window. UI thread only.
class CJobControlDlg : public CToolDlg {
    Q_OBJECT

public:
    /// The queue must outlive it.
    CJobControlDlg(CJobQueue& queue, QWidget* mainWindow);

    /// Of the running job.
    void SetProgress(int percent);

    /// Of its menus.
    CCommandTable& GetCommandTable() { return m_commandTable; }

private:
    void AddCommands();
    QMenuBar* CreateMenuBar();
    void CreateList();
    QLayout* CreateButtons();
    QLayout* CreateProgress();
    /// Has UpdateCtrls keep a button enabled while the condition holds.
    template <class Control>
    Control* EnableWhen(Control* control, std::function<bool()> condition);
    void UpdateCtrls();

    int GetSelection() const;  ///< -1 for none.
    bool CanSkip() const;
    bool HasError(int index) const;
    void MoveJob(int to);
    void ViewError(int index);
    void OnDoubleClick(const QModelIndex& index);
    void OnLoad();
    void OnSave();
    void OnRunCompleted();

    CJobQueue& m_queue;
    CJobTable m_table;
    QString m_folder;
    std::vector<std::function<void()>> m_updaters;
    CDragVirtualListCtrl* m_list;
    QProgressBar* m_bar;
    QLabel* m_percent;
    CCommandTarget m_commands;
    CCommandTable m_commandTable{m_commands};
};
