/*
 * Starts the program and ends it again. InitInstance checks the processor and the command line
 * before it builds anything, then shows the frame and lets ProcessShellCommand open the first
 * document. ExitInstance takes things down in the opposite order and has to run even after a
 * failed start, since it supplies the exit status.
 */
#include "shell/app/VelmorinApp.h"

#include "controls/icons/Icons.h"
#include "core/engine/Engine.h"
#include "platform/Folders.h"
#include "platform/Prompts.h"
#include "platform/Settings.h"
#include "shell/app/CommandLineInfo.h"
#include "shell/frame/MainFrame.h"

#include <QApplication>

#include <cstdlib>

CVelmorinApp::CVelmorinApp() = default;
// Defined here because destroying the unique_ptr needs the complete CMainFrame, which the header
// only declares.
CVelmorinApp::~CVelmorinApp() = default;

bool CVelmorinApp::InitInstance(const QStringList& arguments)
{
    CreateFolder(GetAppDataFolder());
    if (!CEngine::IsSSE2Supported()) {
        ShowMessage(tr("CPU doesn't support SSE2."));
        return false;
    }
    const std::optional<CCommandLineInfo> command = CCommandLineInfo::Parse(arguments.mid(1));
    if (!command) {
        ShowMessage(CCommandLineInfo::GetUsage(), MessageIcon::Information);
        return false;
    }

    QApplication::setWindowIcon(LoadIcon(ProgramIconName));
    m_folders.Read();
    m_frame = std::make_unique<CMainFrame>(m_folders);
    m_shutdown.Watch(*m_frame);
    // First the window, so that a document gets its true size, and a large one is not read in the dark.
    m_frame->Show();
    return ProcessShellCommand(*command);
}

bool CVelmorinApp::ProcessShellCommand(const CCommandLineInfo& command)
{
    CFrameServices& services = m_frame->GetServices();
    CDocumentManager& documents = services.documents;
    CVelmorinView* view =
        command.path.isEmpty() ? documents.NewDocument() : documents.OpenDocumentFile(command.path);
    if (!view)
        return false;
    // A printing run does not emit Started, so the demo offer, the job queue and the MIDI input
    // stay out of it.
    if (command.print)
        emit services.PrintRequested(*view, command.printer);
    else
        emit services.Started();
    return true;
}

int CVelmorinApp::ExitInstance()
{
    // There is no frame when InitInstance gave up before making one.
    if (!m_frame)
        return EXIT_FAILURE;
    // Read before the reset, because the services are reached through the frame.
    const int exitCode = m_frame->GetServices().exitCode;
    m_frame.reset();
    m_folders.Write();
    if (!CSettings::Close())
        ShowMessage(tr("Can't save the settings in %1.").arg(GetSettingsPath()));
    m_shutdown.PowerOffIfArmed();
    return exitCode;
}
