#include "controls/dialogs/DialogPrompts.h"
#include "platform/Folders.h"
#include "platform/LogindPower.h"
#include "shell/app/VelmorinApp.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication::setApplicationName(ProgramName);
    QApplication::setDesktopFileName("velmorin");
    const QApplication application(argc, argv);
    CDialogPrompts prompts;
    InstallPrompts(&prompts);
    CLogindPower power;
    InstallPower(&power);

    CVelmorinApp program;
    const int result = program.InitInstance(QApplication::arguments()) ? QApplication::exec() : EXIT_FAILURE;
    const int status = program.ExitInstance();
    return result != EXIT_SUCCESS ? result : status;
}
