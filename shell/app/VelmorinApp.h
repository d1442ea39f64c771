#pragma once

#include "core/util/Folders.h"
#include "shell/app/Shutdown.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

class CMainFrame;
struct CCommandLineInfo;

/// One run of the program, from the command line to the last setting that is written. UI thread only.
class CVelmorinApp {
    Q_DECLARE_TR_FUNCTIONS(CVelmorinApp)

public:
    CVelmorinApp();
    ~CVelmorinApp();

    /// Makes and shows the main window. The first argument is the program's name. False, after a message,
    /// when the program cannot run.
    bool InitInstance(const QStringList& arguments);
    /// Destroys the main window, without questions, writes the settings and, when a job run asked for it,
    /// switches the machine off. Returns the status that the program is to end with.
    int ExitInstance();

    /// Between the two calls above.
    CMainFrame& GetMainFrame() const { return *m_frame; }
    CShutdown& GetShutdown() { return m_shutdown; }

private:
    bool ProcessShellCommand(const CCommandLineInfo& command);

    CFolders m_folders;
    CShutdown m_shutdown;
    std::unique_ptr<CMainFrame> m_frame;
};
