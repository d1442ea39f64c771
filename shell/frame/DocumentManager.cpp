#include "shell/frame/DocumentManager.h"

#include "controls/command/CommandTarget.h"
#include "controls/dialogs/MultiFileDlg.h"
#include "core/util/Folders.h"
#include "docview/view/VelmorinView.h"
#include "platform/Folders.h"
#include "shell/frame/ChildFrame.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QScopedValueRollback>

#include <algorithm>

CDocumentManager::CDocumentManager(QMainWindow& window, const ViewContext& context, CCommandTarget& target)
    : m_window(window)
    , m_context(context)
    , m_recentFiles("Recent File List", "File%d", CommandId::FileRecentLast - CommandId::FileRecentFirst + 1,
                    CRecentItemList::Kind::Files)
{
    m_recentFiles.ReadList();
    m_area.setActivationOrder(QMdiArea::ActivationHistoryOrder);
    window.setCentralWidget(&m_area);
    // The area also reports no window whenever the program is not the active one.
    connect(&m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        if (const auto found = std::ranges::find(m_frames, active); found != m_frames.end())
            SetCurrentView(&(*found)->GetView());
    });
    AddCommands(target);
    UpdateTitle();
}

CDocumentManager::~CDocumentManager()
{
    m_area.disconnect(this);
    m_recentFiles.WriteList();
}

void CDocumentManager::AddCommands(CCommandTarget& target)
{
    using enum CommandId;
    target.Add(FileNew, [this] { NewDocument(); });
    target.Add(FileOpen, [this] { OnFileOpen(); });
    target.AddRange(
        FileRecentFirst, FileRecentLast, [this](int index) { OnOpenRecent(index); },
        [this](CCmdUI& ui) { m_recentFiles.UpdateMenu(ui); });

    const auto withView = [this](CCmdUI& ui) { ui.Enable(m_currentView); };
    const auto save = [this] {
        CVelmorinDoc& document = m_currentView->GetDocument();
        document.DoSave(document.GetPathName());
    };
    target.Add(FileSave, save, withView);
    target.Add(
        FileSaveAs, [this] { m_currentView->GetDocument().DoSave(); }, withView);
    target.Add(
        FileClose, [this] { Close(*m_currentView); }, withView);

    const auto arrangeable = [this](CCmdUI& ui) { ui.Enable(m_currentView && !m_fullScreen); };
    target.Add(
        WindowCascade, [this] { m_area.cascadeSubWindows(); }, arrangeable);
    target.Add(
        WindowTile, [this] { m_area.tileSubWindows(); }, arrangeable);
}

CVelmorinView* CDocumentManager::NewDocument()
{
    const bool isFirst = !m_hadDocument;
    auto document = std::make_unique<CVelmorinDoc>(m_context);
    document->OnNewDocument(ProgramName + QString::number(++m_untitledCount));
    CVelmorinView* view = AddFrame(std::move(document));
    if (isFirst)
        m_startupFrame = FindFrame(view);
    return view;
}

CVelmorinView* CDocumentManager::OpenDocumentFile(const QString& path)
{
    if (CChildFrame* open = FindFrame(path)) {
        Activate(open->GetView());
        return &open->GetView();
    }

    CVelmorinView* view = OpenAside(path);
    if (!view)
        return nullptr;
    m_recentFiles.Add(view->GetDocument().GetPathName());
    // Not while it is recording, which takes a view's input away.
    if (m_startupFrame && !m_startupFrame->GetDocument().IsModified() &&
        m_startupFrame->GetView().isEnabled())
        m_startupFrame->close();
    return view;
}

void CDocumentManager::OnFileOpen()
{
    CMultiFileDlg dialog({.filter = tr("Velmorin Files (*.vmp, *.vms)|*.vmp;*.vms|"
                                       "Velmorin Projects (*.vmp)|*.vmp|"
                                       "Velmorin Snapshots (*.vms)|*.vms|"
                                       "All Files (*.*)|*.*||"),
                          .filterIndex = m_openFilterIndex},
                         &m_context.folders.docFolder);
    if (!dialog.DoModal())
        return;
    OpenDocumentFile(dialog.GetPathName());
    emit FileChosen(dialog.GetPathName());
    m_openFilterIndex = dialog.GetFilterIndex();
}

void CDocumentManager::OnOpenRecent(int index)
{
    if (!OpenDocumentFile(m_recentFiles.Items().value(index)))
        m_recentFiles.Remove(index);
}

CVelmorinView* CDocumentManager::OpenAside(const QString& path)
{
    auto document = std::make_unique<CVelmorinDoc>(m_context);
    return document->OnOpenDocument(path) ? AddFrame(std::move(document)) : nullptr;
}

CVelmorinView* CDocumentManager::AddFrame(std::unique_ptr<CVelmorinDoc> document)
{
    auto* frame =
        new CChildFrame(std::move(document), [this](CVelmorinView& view) { return MayClose(view); });
    CVelmorinView* view = &frame->GetView();
    m_area.addSubWindow(frame);
    m_frames.push_back(frame);
    m_hadDocument = true;

    connect(frame, &CChildFrame::Closed, this, [this, frame] { OnFrameClosed(*frame); });
    // Queued, because Qt has its own way with the title while a window changes its state.
    connect(frame, &CChildFrame::windowStateChanged, this, &CDocumentManager::UpdateTitle,
            Qt::QueuedConnection);
    connect(view, &CVelmorinView::ParamsChanged, this, [this, view] {
        if (view == m_currentView)
            emit ViewParamsChanged(*view);
    });
    connect(&frame->GetDocument(), &CVelmorinDoc::PathChanged, this, [this, frame](const QString& path) {
        if (frame == m_startupFrame)
            m_startupFrame.clear();
        m_recentFiles.Add(path);
        UpdateTitle();
        emit TitleChanged(frame->GetView());
    });

    emit ViewAdded(*view);
    if (!view->OnInitialUpdate()) {
        OnFrameClosed(*frame);
        delete frame;
        return nullptr;
    }
    frame->SetFrameless(m_fullScreen);
    frame->ActivateFrame(m_frames.size() == 1);
    Activate(*view);
    return view;
}

std::vector<CVelmorinView*> CDocumentManager::GetViews() const
{
    std::vector<CVelmorinView*> views;
    for (const CChildFrame* frame : m_frames)
        views.push_back(&frame->GetView());
    return views;
}

CVelmorinView* CDocumentManager::GetViewAt(const QPoint& screenPoint) const
{
    const QWidget* hit = m_area.childAt(m_area.mapFromGlobal(screenPoint));
    const auto found =
        std::ranges::find_if(m_frames, [&](const QWidget* frame) { return frame->isAncestorOf(hit); });
    return found == m_frames.end() ? nullptr : &(*found)->GetView();
}

void CDocumentManager::Activate(CVelmorinView& view)
{
    CChildFrame* frame = FindFrame(&view);
    if (m_fullScreen)
        frame->showMaximized();
    else if (frame->isMinimized())
        frame->showNormal();
    m_area.setActiveSubWindow(frame);
    view.setFocus();
    SetCurrentView(&view);
}

bool CDocumentManager::Close(CVelmorinView& view)
{
    CChildFrame* frame = FindFrame(&view);
    return !frame || frame->close();
}

void CDocumentManager::AddCloseGuard(std::function<bool(CVelmorinView&)> mayClose)
{
    m_closeGuards.push_back(std::move(mayClose));
}

bool CDocumentManager::MayClose(CVelmorinView& view)
{
    return m_discarding ||
           (std::ranges::all_of(m_closeGuards, [&](const auto& guard) { return guard(view); }) &&
            view.GetDocument().SaveModified());
}

bool CDocumentManager::SaveAllModified()
{
    // Documents can close while a question is open.
    const QList<QPointer<CChildFrame>> frames(m_frames.begin(), m_frames.end());
    return std::ranges::all_of(
        frames, [](CChildFrame* frame) { return !frame || frame->GetDocument().SaveModified(); });
}

void CDocumentManager::CloseAll()
{
    const QScopedValueRollback discarding(m_discarding, true);
    // The current one is the last to go, so that its state is the one that is remembered.
    std::vector<CChildFrame*> frames = m_frames;
    std::ranges::partition(frames, [this](CChildFrame* frame) { return &frame->GetView() != m_currentView; });
    for (CChildFrame* frame : frames)
        frame->close();
}

void CDocumentManager::DestroyAll()
{
    CloseAll();
    qDeleteAll(m_area.findChildren<CChildFrame*>());
}

void CDocumentManager::OnFrameClosed(CChildFrame& frame)
{
    std::erase(m_frames, &frame);
    m_startupFrame.clear();
    if (m_frames.empty())
        SetCurrentView(nullptr);
    else if (&frame.GetView() == m_currentView)
        Activate(m_frames.back()->GetView());
    emit ViewRemoved(frame.GetView());
}

void CDocumentManager::SetFullScreen(bool on)
{
    m_fullScreen = on;
    CChildFrame* current = FindFrame(m_currentView);
    if (on)
        m_stateBeforeFullScreen = current ? current->windowState() : Qt::WindowNoState;
    // Qt decides where a maximised window's buttons go only as it is maximised.
    if (current)
        current->showNormal();
    for (CChildFrame* frame : m_frames)
        frame->SetFrameless(on);
    if (!current)
        return;
    if (!on && m_stateBeforeFullScreen.testFlag(Qt::WindowMinimized))
        current->showMinimized();
    else if (on || m_stateBeforeFullScreen.testFlag(Qt::WindowMaximized))
        current->showMaximized();
}

void CDocumentManager::SetCurrentView(CVelmorinView* view)
{
    if (view == m_currentView)
        return;
    m_currentView = view;
    UpdateTitle();
    emit CurrentViewChanged(view);
    if (view)
        emit ViewParamsChanged(*view);
}

void CDocumentManager::UpdateTitle()
{
    // Qt itself adds the title of a maximised window.
    const CChildFrame* frame = FindFrame(m_currentView);
    m_window.setWindowTitle(!frame || frame->isMaximized()
                                ? QString(ProgramName)
                                : tr("%1 - %2").arg(ProgramName, frame->GetDocument().GetTitle()));
}

CChildFrame* CDocumentManager::FindFrame(const CVelmorinView* view) const
{
    const auto found =
        std::ranges::find_if(m_frames, [&](CChildFrame* frame) { return &frame->GetView() == view; });
    return found == m_frames.end() ? nullptr : *found;
}

CChildFrame* CDocumentManager::FindFrame(const QString& path) const
{
    const QString file = QFileInfo(path).canonicalFilePath();
    const auto found = std::ranges::find_if(m_frames, [&](CChildFrame* frame) {
        return !file.isEmpty() && QFileInfo(frame->GetDocument().GetPathName()).canonicalFilePath() == file;
    });
    return found == m_frames.end() ? nullptr : *found;
}
