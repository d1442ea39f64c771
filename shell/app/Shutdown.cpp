/*
 * Turns a shutdown request into a visible countdown, closes the main window and powers the machine
 * off at the very end. Control enters through the event filter that Watch installs, and warning,
 * check and closing all run inside that one event. Only m_shutdownOnExit carries the outcome to
 * PowerOffIfArmed, which therefore has to be called after the window has closed.
 */
#include "shell/app/Shutdown.h"

#include "controls/dialogs/ProgressDlg.h"
#include "platform/Message.h"
#include "platform/Power.h"
#include "platform/Prompts.h"

#include <QElapsedTimer>
#include <QWidget>

#include <utility>

void CShutdown::Watch(QWidget& mainWindow)
{
    mainWindow.installEventFilter(this);
}

void CShutdown::PowerOffIfArmed()
{
    // Reading the flag also clears it, so a second call does nothing.
    if (std::exchange(m_shutdownOnExit, false))
        Succeeded(Power().PowerOff());
}

bool CShutdown::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != static_cast<QEvent::Type>(UWM_SHUTDOWNREQUEST))
        return false;
    ShutdownCountdown(*static_cast<QWidget*>(watched));
    return true;
}

void CShutdown::ShutdownCountdown(QWidget& mainWindow)
{
    // A user who keeps the window open must not be switched off hours later, on leaving the program.
    m_shutdownOnExit =
        WarningCountdown(mainWindow) && Succeeded(Power().CheckPowerOff()) && mainWindow.close();
}

bool CShutdown::WarningCountdown(QWidget& mainWindow) const
{
    constexpr int TickMilliseconds = 100;
    CProgressDlg dialog(&mainWindow);
    dialog.setWindowTitle(tr("Shutdown Warning"));
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.SetWarning(tr("Velmorin has finished processing and is about to shut down your computer."));
    dialog.SetRange(0, m_warningTime.count());
    dialog.Create();

    QElapsedTimer clock;
    clock.start();
    // The bar follows the clock and not the number of rounds: with the default ten seconds it runs
    // from 0 to 10000, however long a round takes.
    while (!dialog.IsCanceled() && clock.elapsed() < m_warningTime.count()) {
        dialog.SetPos(clock.elapsed());
        dialog.PumpMessages(TickMilliseconds);
    }
    return !dialog.IsCanceled();
}

bool CShutdown::Succeeded(int error)
{
    if (error)
        ShowMessage(tr("Can't shutdown, error %1.").arg(error));
    return !error;
}
