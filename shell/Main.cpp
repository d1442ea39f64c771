#include "controls/dialogs/DialogPrompts.h"
#include "platform/Folders.h"
#include "shell/app/VelmorinApp.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication::setApplicationName(ProgramName);
    const QApplication application(argc, argv);
    CDialogPrompts prompts;
    InstallPrompts(&prompts);

    CVelmorinApp program;
    const int result = program.InitInstance(QApplication::arguments()) ? QApplication::exec() : EXIT_FAILURE;
    program.ExitInstance();
    return result;
}
