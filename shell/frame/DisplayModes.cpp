/*
 * Switches the main window between its normal look, full screen, covering the monitor, and
 * recording. Full screen and covering share one window state, which UpdateWindowState derives from
 * both, so the window gets its own geometry back only when neither is on. Recording and the
 * exclusive keys each narrow the accelerators, and UpdateAccelerators combines them. Cancelling,
 * losing the application's activation, or a change by the window manager can end a mode.
 */
#include "shell/frame/DisplayModes.h"

#include "docview/view/VelmorinView.h"
#include "shell/frame/FrameServices.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>

using enum CommandId;

namespace {

constexpr AccelFilterRow RecordingFilter[] = {
    {true, FileRecord},
    {true, ViewFitInWindow},
    {true, ViewColorCycling, ViewServers},
    {true, HelpTopics},
};

constexpr AccelFilterRow ExclusiveFilter[] = {
    {true, EditUndo},       {true, EditRedo},      {true, AntialiasCustom, ImageZoomOut},
    {false, ViewSlideShow}, {true, ViewExclusive},
};

}  // namespace

CDisplayModes::CDisplayModes(CFrameServices& services)
    : m_services(services)
{
    services.target.Add(
        ViewFullScreen, [this] { SetFullScreen(!m_fullScreen); },
        [this](CCmdUI& ui) { ui.SetCheck(m_fullScreen); });
    services.target.Add(
        ImageCancel, [this] { OnCancel(); }, [this](CCmdUI& ui) { ui.Enable(CanCancel()); });

    services.window.installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // Later, because docking a bar again destroys its window, which Qt may be taking the focus from.
        if (state != Qt::ApplicationActive && (m_fullScreen || m_exclusiveKeys || m_grab))
            QMetaObject::invokeMethod(this, &CDisplayModes::LeaveAll, Qt::QueuedConnection);
    });
    // SetRecordingMode reaches only the views that exist when it is called, so one added during a
    // recording is handled here.
    connect(&services.documents, &CDocumentManager::ViewAdded, this, [this](CVelmorinView& view) {
        if (m_recording)
            view.SetInputEnabled(false);
    });
}

void CDisplayModes::SetRecordingMode(bool on)
{
    // A call that changes nothing ends here, so RecordingModeChanged is sent only for a real
    // change.
    if (std::exchange(m_recording, on) == on)
        return;
    // Its keys are about to stop working, and full screen has no menus to leave it by.
    if (on)
        SetFullScreen(false);
    m_services.menus.SetRecordingMode(on);
    UpdateAccelerators();
    for (CVelmorinView* view : m_services.documents.GetViews())
        view->SetInputEnabled(!on);
    if (CVelmorinView* view = m_services.documents.GetCurrentView(); view && !on)
        view->setFocus();
    emit RecordingModeChanged(on);
}

void CDisplayModes::SetExclusiveAccelerators(bool on)
{
    m_exclusiveKeys = on;
    UpdateAccelerators();
}

void CDisplayModes::UpdateAccelerators()
{
    // Starting from the standard table each time lets one mode end while the other's filter stays
    // in force, and brings back the keys that were filtered out.
    CAccelTable table = CAccelTable::Standard();
    if (m_recording)
        table = FilterAccelerators(table, RecordingFilter, false);
    if (m_exclusiveKeys)
        table = FilterAccelerators(table, ExclusiveFilter, false);
    m_services.keys.SetAccelerators(std::move(table));
}

void CDisplayModes::SetFullScreen(bool on)
{
    if (std::exchange(m_fullScreen, on) == on)
        return;
    if (on) {
        HideBars(true);
        UpdateWindowState();
        // The focus may have been in a window that is hidden now.
        m_services.window.activateWindow();
    } else {
        // The reverse of the order on entering: the window gets its own size back first, so that
        // the bars are laid out in that and not in the screen's.
        UpdateWindowState();
        HideBars(false);
    }
    m_services.documents.SetFullScreen(on);
}

void CDisplayModes::CoverMonitor(bool cover)
{
    if (cover == m_grab.has_value())
        return;
    if (cover)
        m_grab.emplace();
    else
        m_grab.reset();
    UpdateWindowState();
}

void CDisplayModes::UpdateWindowState()
{
    QMainWindow& window = m_services.window;
    const bool cover = m_fullScreen || m_grab;
    // Taken only when none is kept. If a window 1200 wide goes full screen and then also covers
    // the monitor, the second call must not replace 1200 with the screen's width.
    if (cover && m_ownGeometry.isNull())
        m_ownGeometry = window.geometry();
    window.setWindowState(window.windowState().setFlag(Qt::WindowFullScreen, cover));
    if (cover)
        return;
    // The window manager will do the same, but the bars, and a window that is closing, need it now.
    if (!window.isMaximized())
        window.setGeometry(m_ownGeometry);
    m_ownGeometry = {};
}

void CDisplayModes::HideBars(bool hide)
{
    if (hide) {
        // isHidden tells whether the bar itself was hidden, whatever its parent's state, so a
        // status bar that was off stays off afterwards.
        m_hadStatusBar = !m_services.statusBar.isHidden();
        m_services.toolDialogs.RememberAndHide();
    } else {
        m_services.toolDialogs.ShowRemembered();
    }
    m_services.window.menuBar()->setVisible(!hide);
    m_services.statusBar.setVisible(!hide && m_hadStatusBar);
    m_services.bars.HideBars(hide);
}

void CDisplayModes::LeaveAll()
{
    if (m_exclusive)
        m_exclusive->LeaveExclusive();
    SetFullScreen(false);
}

bool CDisplayModes::eventFilter(QObject*, QEvent* event)
{
    // The window manager has keys of its own for full screen.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous() &&
        !m_services.window.isFullScreen())
        SetFullScreen(false);
    // The event is only watched, and the window must still handle it.
    return false;
}

void CDisplayModes::OnCancel()
{
    // One step for each call: with full screen on and a render running, the first leaves full
    // screen and the next can cancel the render.
    if (m_fullScreen)
        SetFullScreen(false);
    else if (IsExclusiveOnMainMonitor())
        m_exclusive->LeaveExclusive();
    else
        m_services.documents.GetCurrentView()->CancelRender();
}

bool CDisplayModes::CanCancel() const
{
    const CVelmorinView* view = m_services.documents.GetCurrentView();
    // These are the cases of OnCancel, whose last branch needs a current view, so the two must
    // change together.
    return m_fullScreen || IsExclusiveOnMainMonitor() || (view && view->IsRendering());
}
