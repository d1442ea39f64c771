/*
 * Joins the recorder to the main window and acts as its host. The recorder calls back here for a
 * scratch view and for switching the recording mode, which in turn disables the record dialog's
 * controls. Closing the window or the recorded view first asks through ConfirmStop; once either
 * really goes, Shutdown ends the recorder's work.
 */
#include "shell/features/RecordFeature.h"

#include "docview/view/VelmorinView.h"
#include "shell/frame/FrameServices.h"

#include <QMainWindow>

// The dialog takes the recorder, so the recorder must stay declared before it: it is then built
// first and destroyed last.
CRecordFeature::CRecordFeature(CFrameServices& services)
    : m_services(services)
    , m_recorder(*this, services.host.GetServers(), services.folders, &services.window)
    , m_recordDlg(m_recorder, &services.window)
{
    services.toolDialogs.Add(ToolDialog::Record, m_recordDlg);
    services.toolDialogs.Add(ToolDialog::RecordStatus, m_recorder.GetStatusDlg());
    services.host.SetRecordList(&m_recordDlg);
    AddCommands();

    services.AddCloseGuard([this] { return m_recorder.ConfirmStop(); });
    services.documents.AddCloseGuard([this](const CVelmorinView& view) {
        // Views other than the recorded one pass without a question.
        return &view != m_recorder.GetRecordedView() || m_recorder.ConfirmStop();
    });
    connect(&services, &CFrameServices::Closing, &m_recorder, &CRecorder::Shutdown);
    connect(&services.documents, &CDocumentManager::ViewRemoved, this, [this](const CVelmorinView& view) {
        if (&view == m_recorder.GetRecordedView())
            m_recorder.Shutdown();
    });
    connect(&services.documents, &CDocumentManager::CurrentViewChanged, &m_recordDlg, &CRecordDlg::SetView);
    connect(&services.modes, &CDisplayModes::RecordingModeChanged, this,
            [this](bool on) { m_recordDlg.EnableCtrls(!on); });
}

void CRecordFeature::AddCommands()
{
    const auto recordOrStop = [this] {
        if (m_recorder.IsRecording())
            m_recorder.ConfirmStop();
        else
            m_recordDlg.ShowAndFocus();
    };
    m_services.target.Add(CommandId::FileRecord, recordOrStop, [this](CCmdUI& ui) {
        // Stays enabled during a recording even without a current view, since the same command
        // then stops it.
        ui.Enable(m_recorder.IsRecording() || m_services.documents.GetCurrentView());
        ui.SetCheck(m_recorder.IsRecording());
    });
    m_services.target.Add(
        CommandId::FileStopRecording, [this] { m_recorder.ConfirmStop(); },
        [this](CCmdUI& ui) { ui.Enable(m_recorder.IsRecording()); });
}

CVelmorinView* CRecordFeature::OpenScratchView()
{
    return m_services.documents.NewDocument();
}

void CRecordFeature::CloseScratchView(CVelmorinView& view)
{
    // The render is cancelled and the modified flag cleared before the close. The close is queued,
    // so the view outlives the call that asked for it, and it is dropped if the view is destroyed
    // first.
    view.CancelRender();
    view.GetDocument().SetModifiedFlag(false);
    QMetaObject::invokeMethod(
        &view, [this, &view] { m_services.documents.Close(view); }, Qt::QueuedConnection);
}

void CRecordFeature::SetRecordingMode(bool on)
{
    m_services.host.SetRecording(on);
    m_services.modes.SetRecordingMode(on);
}
