/*
 * Runs a poster from command to render. The command's handler gets an order from a modal dialog,
 * then passes it on as a signal or starts the progress dialog with it. That dialog also answers
 * the close guard and drives the recording mode, and the command is disabled while that mode is
 * on.
 */
#include "shell/features/PosterFeature.h"

#include "core/util/Folders.h"
#include "docview/view/VelmorinView.h"
#include "perform/poster/PosterDlg.h"
#include "shell/frame/FrameServices.h"

#include <QMainWindow>

CPosterFeature::CPosterFeature(CFrameServices& services)
    : m_services(services)
    , m_progress(services.host.GetServers(), services.options, &services.window)
{
    services.target.Add(
        CommandId::FilePoster, [this] { OnPoster(); },
        [&services](CCmdUI& ui) {
            CVelmorinView* view = services.documents.GetCurrentView();
            ui.Enable(view && view->GetHistory().GetCurSnapshot() && !services.modes.IsRecordingMode());
        });
    services.AddCloseGuard([this] { return m_progress.ConfirmAbort(); });
    connect(&m_progress, &CPosterProgressDlg::RunningChanged, &services.modes,
            &CDisplayModes::SetRecordingMode);
}

void CPosterFeature::OnPoster()
{
    // Needs a current view with a snapshot, the same condition the command's update handler tests.
    CVelmorinView& view = *m_services.documents.GetCurrentView();
    const QString source = view.GetDocument().GetTitle();
    CPosterDlg dialog(*view.GetHistory().GetCurSnapshot(), m_services.folders.exportFolder,
                      &m_services.window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.IsQueued())
        emit PosterQueued(dialog.GetOrder(), source);
    else
        m_progress.Start(dialog.GetOrder());
}
