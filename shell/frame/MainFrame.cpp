/*
 * Builds the main window from its services and features, restores its layout and takes it down in
 * order. Show() places the window before its bars are loaded and its tool windows appear. Closing
 * and logging out both go through PrepareToClose, but closeEvent alone goes on to save the layout
 * and close the documents. The destructor removes the documents before the features.
 */
#include "shell/frame/MainFrame.h"

#include "controls/dialogs/WindowPlacement.h"
#include "platform/Settings.h"
#include "shell/features/ColorFeature.h"
#include "shell/features/DemoFeature.h"
#include "shell/features/FilesFeature.h"
#include "shell/features/HelpFeature.h"
#include "shell/features/HistoryFeature.h"
#include "shell/features/JobsFeature.h"
#include "shell/features/MidiFeature.h"
#include "shell/features/MixerFeature.h"
#include "shell/features/PosterFeature.h"
#include "shell/features/PrintFeature.h"
#include "shell/features/RecordFeature.h"
#include "shell/features/ServersFeature.h"
#include "shell/features/ViewBarsFeature.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QWindow>

namespace {

constexpr char PlacementName[] = "MainFrame";
constexpr double DefaultShareOfScreen = 0.8;

}  // namespace

// The order matters: a feature that takes others by reference comes after them, as jobs does after
// record and poster.
void CMainFrame::AddFeatures()
{
    Add<CHelpFeature>();
    Add<CHistoryFeature>();
    CColorFeature& colors = Add<CColorFeature>();
    Add<CFilesFeature>();
    Add<CViewBarsFeature>();
    Add<CPrintFeature>();
    Add<CServersFeature>();
    CRecordFeature& record = Add<CRecordFeature>();
    CPosterFeature& poster = Add<CPosterFeature>();
    Add<CJobsFeature>(record, poster);
    CMixerFeature& mixer = Add<CMixerFeature>();
    Add<CDemoFeature>(mixer);
    Add<CMidiFeature>(mixer, colors);
}

CMainFrame::CMainFrame(CFolders& folders)
    : m_services(*this, folders)
{
    setObjectName(PlacementName);
    AddFeatures();
    // Logging out ends the program without closing its window.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        // Without permission to interact no question may be asked, so the logout goes on.
        if (session.allowsInteraction() && !PrepareToClose())
            session.cancel();
    });
}

CMainFrame::~CMainFrame()
{
    m_services.documents.DestroyAll();
    // Newest first, so that a feature goes before the earlier ones it was given. A vector's own
    // destruction promises no such order.
    while (!m_features.empty())
        m_features.pop_back();
}

void CMainFrame::Show()
{
    if (LoadPlacement()) {
        // The window manager tells the size of its frame only once the window is shown.
        create();
        // create() has made the native window, so its handle exists and the filter is in place
        // before the first expose.
        windowHandle()->installEventFilter(this);
    }
    m_services.bars.LoadBarState();
    show();
    m_services.toolDialogs.ShowRemembered();
}

bool CMainFrame::LoadPlacement()
{
    const QRect available = screen()->availableGeometry();
    // The fallback comes first, since there may be no stored placement: with 1920 x 1040 pixels
    // available it is a centred 1536 x 832.
    setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter,
                                    available.size() * DefaultShareOfScreen, available));
    // Where it was may be on a monitor that is gone.
    return LoadWnd(SettingsSection, *this, PlacementName, LoadWndFlag::NoMinimize) != ShowState::None &&
           PullOnScreen(*this);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        // One expose is enough; after that the window stays where the user puts it.
        watched->removeEventFilter(this);
        if (windowState() == Qt::WindowNoState)
            PullOnScreen(*this, OnScreen::Frame);
    }
    return QMainWindow::eventFilter(watched, event);
}

bool CMainFrame::PrepareToClose()
{
    // Asked before the modes are left, so that a refusal here does not end them.
    if (!m_services.MayClose())
        return false;
    m_services.modes.LeaveAll();
    return m_services.documents.SaveAllModified();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!PrepareToClose())
        return event->ignore();

    emit m_services.Closing();
    m_services.toolDialogs.RememberAndHide();
    m_services.bars.SaveBarState();
    SaveWnd(SettingsSection, *this, PlacementName);
    m_services.documents.CloseAll();
    event->accept();
}
