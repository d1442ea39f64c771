/*
 * Sets up the process, runs the event loop and shuts down. The order matters: the file-size signal
 * is dealt with first, the thread guard spans the start, and the prompts and the power switch are
 * declared before the program object so that they outlive it.
 */
#include "controls/dialogs/DialogPrompts.h"
#include "platform/Folders.h"
#include "platform/Limits.h"
#include "platform/LogindPower.h"
#include "shell/app/VelmorinApp.h"

#include <QApplication>

#include <cstdlib>
#include <optional>

int main(int argc, char** argv)
{
    LetWritesFailAtFileSizeLimit();
    std::optional<CThreadsAtStart> starting(std::in_place);
    QApplication::setApplicationName(ProgramName);
    QApplication::setDesktopFileName("velmorin");
    const QApplication application(argc, argv);
    StartDrawingThreads();
    CDialogPrompts prompts;
    InstallPrompts(&prompts);
    CLogindPower power;
    InstallPower(&power);

    CVelmorinApp program;
    const bool started = program.InitInstance(QApplication::arguments());
    starting.reset();
    const int result = started ? QApplication::exec() : EXIT_FAILURE;
    // Runs after a failed start too.
    const int status = program.ExitInstance();
    return result != EXIT_SUCCESS ? result : status;
}
