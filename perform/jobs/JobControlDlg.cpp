/*
 * Builds the job window around the queue and turns clicks, menu commands and drops into calls on
 * it. The way back is the queue's Changed signal, which runs UpdateCtrls and with it the condition
 * of each button; a new selection does the same. Menu commands carry their own update handlers,
 * which ask the queue and the selection in the same way. Progress comes from outside through
 * SetProgress and returns to 0 when a job starts.
 */
#include "perform/jobs/JobControlDlg.h"

#include "controls/dialogs/MultiFileDlg.h"
#include "controls/lists/DragVirtualListCtrl.h"
#include "perform/jobs/JobQueue.h"
#include "platform/Folders.h"
#include "platform/Message.h"
#include "platform/Settings.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>

using enum JobStatus;

namespace {

constexpr char ShutdownName[] = "JobShutdown";

// Read from the settings at each use, so the menu's tick and the end of a run go by the same
// stored value.
bool IsShutdownWanted()
{
    return CSettings::GetFlag(SettingsSection, ShutdownName, false);
}

/// In digits, so that they follow the font.
constexpr int ColumnWidths[CJobTable::ColumnCount] = {14, 14, 16, 8, 8, 13};

// Loading and saving share the filter and the extension, so a list saved under the default
// extension shows up when loading.
FilePrompt JobListPrompt(FilePrompt::Mode mode, const QString& caption)
{
    return {.mode = mode,
            .caption = caption,
            .filter = CJobControlDlg::tr("Velmorin Job Files (*.vmj)|*.vmj|All Files (*.*)|*.*||"),
            .defaultExtensions = {".vmj"}};
}

}  // namespace

CJobControlDlg::CJobControlDlg(CJobQueue& queue, QWidget* mainWindow)
    : CToolDlg("JobControlDlg", mainWindow)
    , m_queue(queue)
    , m_table(queue)
    , m_list(new CDragVirtualListCtrl(this))
    , m_bar(new QProgressBar)
    , m_percent(new QLabel)
{
    setWindowTitle(tr("Job Control"));
    AddCommands();
    // Has to come before the first UpdateCtrls: the button conditions ask the list's selection
    // model, which exists once the list has its model.
    CreateList();

    auto* top = new QHBoxLayout;
    top->addWidget(m_list, 1);
    top->addLayout(CreateButtons());
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(CreateMenuBar());
    layout->addLayout(top, 1);
    layout->addLayout(CreateProgress());

    connect(&queue, &CJobQueue::Changed, this, &CJobControlDlg::UpdateCtrls);
    connect(&queue, &CJobQueue::JobStarting, this, [this] { SetProgress(0); });
    connect(&queue, &CJobQueue::RunCompleted, this, &CJobControlDlg::OnRunCompleted);
    SetProgress(0);
    // The queue has not signalled anything yet, so the first state of the buttons is set here.
    UpdateCtrls();
}

template <class Control>
Control* CJobControlDlg::EnableWhen(Control* control, std::function<bool()> condition)
{
    // Holds copies of the pointer and the condition, because it runs long after the caller has
    // returned. A condition must therefore not refer to the caller's local variables.
    m_updaters.push_back([=] { control->setEnabled(condition()); });
    return control;
}

void CJobControlDlg::AddCommands()
{
    using enum CommandId;
    m_commands.Add(JobLoadList, [this] { OnLoad(); });
    m_commands.Add(JobSaveList, [this] { OnSave(); });
    m_commands.Add(JobClearList, [this] { m_queue.Clear(); });
    m_commands.Add(JobDeleteDone, [this] { m_queue.DeleteDoneJobs(); });
    m_commands.Add(JobWaitingToPostponed, [this] { m_queue.ChangeAll(Waiting, Postponed); });
    m_commands.Add(JobPostponedToWaiting, [this] { m_queue.ChangeAll(Postponed, Waiting); });
    m_commands.Add(JobDoneToWaiting, [this] { m_queue.ChangeAll(Done, Waiting); });
    // Covers two states, so it takes one pass over the queue for each.
    m_commands.Add(JobFailedToWaiting, [this] {
        m_queue.ChangeAll(Error, Waiting);
        m_queue.ChangeAll(Aborted, Waiting);
    });
    // Each choice writes the opposite of the stored flag, and the tick is read back from the
    // settings.
    m_commands.Add(
        JobShutdownWhenFinished,
        [] { CSettings::WriteFlag(SettingsSection, ShutdownName, !IsShutdownWanted()); },
        [](CCmdUI& ui) { ui.SetCheck(IsShutdownWanted()); });

    // The selection is looked up when the menu is updated, not when the command is added.
    const auto canEdit = [this](CCmdUI& ui) { ui.Enable(m_queue.CanEdit(GetSelection())); };
    m_commands.Add(
        JobPostpone, [this] { m_queue.TogglePostponed(GetSelection()); },
        [this, canEdit](CCmdUI& ui) {
            canEdit(ui);
            // Null when the queue has no job to give, which leaves the tick off.
            const CJobInfo* job = m_queue.GetJob(GetSelection());
            ui.SetCheck(job && job->status == Postponed);
        });
    m_commands.Add(
        JobDelete, [this] { m_queue.DeleteJob(GetSelection()); }, canEdit);
    m_commands.Add(
        JobSkip, [this] { m_queue.SkipJob(); }, [this](CCmdUI& ui) { ui.Enable(CanSkip()); });
    m_commands.Add(
        JobViewError, [this] { ViewError(GetSelection()); },
        [this](CCmdUI& ui) { ui.Enable(HasError(GetSelection())); });
}

QMenuBar* CJobControlDlg::CreateMenuBar()
{
    using enum CommandId;
    auto* bar = new QMenuBar;
    m_commandTable.FillMenuBar(*bar, {{tr("&File"), {JobLoadList, JobSaveList}},
                                      {tr("&Edit"),
                                       {JobClearList, JobDeleteDone, Separator, JobWaitingToPostponed,
                                        JobPostponedToWaiting, JobDoneToWaiting, JobFailedToWaiting}},
                                      {tr("&Options"), {JobShutdownWhenFinished}}});
    return bar;
}

void CJobControlDlg::CreateList()
{
    m_list->setObjectName("JobList");
    m_list->setAccessibleName(tr("Jobs"));
    // Comes before the connection to the selection model below, since setting a model creates a
    // new selection model. Another model set later would leave that connection on the old one.
    m_list->setModel(&m_table);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // A path that does not fit keeps both its folder and its file name in sight.
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->header()->setSectionsMovable(false);
    const int digit = fontMetrics().horizontalAdvance('0');
    for (int column = 0; column < CJobTable::ColumnCount; ++column)
        m_list->setColumnWidth(column, ColumnWidths[column] * digit);
    // The columns add up to 14 + 14 + 16 + 8 + 8 + 13 = 73 digits, which is 511 pixels at 7 a
    // digit. The frame counts once for each side.
    m_list->setMinimumWidth(m_list->header()->length() + 2 * m_list->frameWidth());

    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CJobControlDlg::UpdateCtrls);
    // A drop ends in MoveJob, as the move buttons do, so both select the row that the queue
    // returns.
    connect(m_list, &CDragVirtualListCtrl::Dropped, this, &CJobControlDlg::MoveJob);
    connect(m_list, &QAbstractItemView::doubleClicked, this, &CJobControlDlg::OnDoubleClick);
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](QPoint point) {
        using enum CommandId;
        // Most of these commands act on the selected job, so without one no menu opens. The point
        // is relative to the viewport and is mapped to the screen from there.
        if (GetSelection() >= 0)
            m_commandTable.PopupMenu({JobPostpone, JobDelete, JobSkip, JobViewError},
                                     m_list->viewport()->mapToGlobal(point), this);
    });
}

QLayout* CJobControlDlg::CreateButtons()
{
    auto* column = new QVBoxLayout;
    // Creates the button, connects its click and registers its condition in one step, so that each
    // button of the column is kept up to date by UpdateCtrls.
    const auto add = [&](const QString& text, auto handler, std::function<bool()> condition) {
        auto* button = new QPushButton(text);
        connect(button, &QPushButton::clicked, this, handler);
        column->addWidget(EnableWhen(button, std::move(condition)));
    };
    const auto addGap = [&] { column->addSpacing(fontMetrics().height() / 2); };
    const auto canEdit = [this] { return m_queue.CanEdit(GetSelection()); };
    const auto canMoveDown = [this] {
        // With 3 jobs, row 1 can move down since 2 < 3, but row 2 cannot. Having no selection
        // needs its own test, because -1 + 1 = 0 would pass the second one.
        return GetSelection() >= 0 && GetSelection() + 1 < m_queue.GetCount();
    };
    // Start and Abort exclude each other: this one needs a queue at rest, Abort a running one.
    const auto canStart = [this] { return !m_queue.IsRunning() && m_queue.FindFirst(Waiting); };

    // clang-format off
    add(tr("OK"), [this] { accept(); }, [] { return true; });
    addGap();
    add(tr("Move &up"), [this] { MoveJob(GetSelection() - 1); }, [this] { return GetSelection() > 0; });
    add(tr("Move d&own"), [this] { MoveJob(GetSelection() + 1); }, canMoveDown);
    add(tr("&Postpone"), [this] { m_queue.TogglePostponed(GetSelection()); }, canEdit);
    add(tr("&Delete"), [this] { m_queue.DeleteJob(GetSelection()); }, canEdit);
    addGap();
    add(tr("Start"), [this] { m_queue.SetRunning(true); }, canStart);
    add(tr("Abort"), [this] { m_queue.SetRunning(false); }, [this] { return m_queue.IsRunning(); });
    add(tr("S&kip"), [this] { m_queue.SkipJob(); }, [this] { return CanSkip(); });
    // clang-format on
    column->addStretch();
    return column;
}

QLayout* CJobControlDlg::CreateProgress()
{
    auto* caption = new QLabel(tr("Current job"));
    // The label beside the bar shows the number instead.
    m_bar->setTextVisible(false);
    m_bar->setAccessibleName(caption->text());
    m_percent->setObjectName("Percent");
    // Room for the longest text, so the bar keeps its width while the label grows from 0% to 100%.
    m_percent->setMinimumWidth(fontMetrics().horizontalAdvance("100%"));
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(m_bar, 1);
    row->addWidget(m_percent);
    return row;
}

void CJobControlDlg::UpdateCtrls()
{
    // Asked before the updates, since disabling the focused button moves the focus on and would
    // hide which one had it.
    QWidget* focused = focusWidget();
    for (const std::function<void()>& update : m_updaters)
        update();
    // Left to itself, the focus goes from Start to Abort, and the next Enter or space ends the run.
    if (focused && !focused->isEnabled())
        m_list->setFocus();
}

void CJobControlDlg::SetProgress(int percent)
{
    // The bar has its default range of 0 to 100 and ignores a value beyond it, while the label
    // would show it. Callers have to keep to that range.
    m_bar->setValue(percent);
    m_percent->setText(QString("%1%").arg(percent));
}

int CJobControlDlg::GetSelection() const
{
    // With nothing selected, value(0) yields an invalid index, whose row is -1.
    return m_list->selectionModel()->selectedRows().value(0).row();
}

bool CJobControlDlg::CanSkip() const
{
    // Shared by the button and the menu command, so the two agree.
    return m_queue.IsRunning() && GetSelection() >= 0;
}

bool CJobControlDlg::HasError(int index) const
{
    const CJobInfo* job = m_queue.GetJob(index);
    return job && !job->errorText.isEmpty();
}

void CJobControlDlg::MoveJob(int to)
{
    // The selection is read before the queue changes, and afterwards the row that the queue
    // returns becomes the current one.
    m_list->setCurrentIndex(m_table.index(m_queue.MoveJob(GetSelection(), to), 0));
}

void CJobControlDlg::ViewError(int index)
{
    // Also covers a missing job, which makes it valid to dereference the pointer below.
    if (!HasError(index))
        return;
    const CJobInfo& job = *m_queue.GetJob(index);
    Prompts().Ask({.text = tr("Job stopped with the following error:\n\n%1").arg(job.errorText),
                   .icon = MessageIcon::Information,
                   .caption = QString("%1 - %2").arg(ProgramName, job.name)});
}

void CJobControlDlg::OnDoubleClick(const QModelIndex& index)
{
    const int row = index.row();
    // The error is shown first, while the job still has that status. ToggleWaiting then runs for
    // the row in either case.
    if (const CJobInfo* job = m_queue.GetJob(row); job && job->status == Error)
        ViewError(row);
    m_queue.ToggleWaiting(row);
}

void CJobControlDlg::OnLoad()
{
    // Loading and saving pass the same m_folder, so the two choosers share one folder. Cancelling
    // leaves the queue as it was.
    CMultiFileDlg chooser(JobListPrompt(FilePrompt::Mode::Open, tr("Load Job List")), &m_folder);
    if (chooser.DoModal())
        m_queue.Load(chooser.GetPathName());
}

void CJobControlDlg::OnSave()
{
    CMultiFileDlg chooser(JobListPrompt(FilePrompt::Mode::Save, tr("Save Job List")), &m_folder);
    if (chooser.DoModal())
        m_queue.Save(chooser.GetPathName());
}

void CJobControlDlg::OnRunCompleted()
{
    // Asked when the run completes, so a change made during the run still counts. The event is
    // posted and not sent, so it is handled after this signal has returned; Qt then deletes it.
    if (IsShutdownWanted())
        QCoreApplication::postEvent(parentWidget(),
                                    new QEvent(static_cast<QEvent::Type>(UWM_SHUTDOWNREQUEST)));
}
