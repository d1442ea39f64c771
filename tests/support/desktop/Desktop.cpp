/*
 * Builds a private X display and runs the program and the command-line tools on it. The
 * constructor starts the server first, because its display number goes into m_environment, which
 * Launch gives to every process after it. Input and monitor changes go through Run, which waits
 * for a tool to finish, while the program itself keeps running until WaitForExit or the
 * destructor. Failed waits and starts surface as exceptions from Require.
 */
#include "tests/support/desktop/Desktop.h"

#include "platform/Folders.h"
#include "platform/Settings.h"
#include "tests/support/Support.h"

#include <sys/prctl.h>
#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

namespace {

// An exception also leaves constructors and functions that return a value, where a fatal
// GoogleTest assertion can't be used.
void Require(bool condition, const QString& failure)
{
    if (!condition)
        throw std::runtime_error(failure.toStdString());
}

}  // namespace

CDesktop::CDesktop()
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    // The server picks a free display, and writes its number when it is ready.
    Launch(m_server, "Xvfb",
           {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    Require(WaitUntil([this] { return m_server.canReadLine(); }), "Xvfb did not start.");
    // The server writes a bare number and a line break: "99\n" becomes ":99".
    m_environment.insert("DISPLAY", ':' + m_server.readLine().trimmed());
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    // Left in place, these would tie the children to the desktop session that the tests were
    // started from.
    for (const char* name :
         {"WAYLAND_DISPLAY", "SESSION_MANAGER", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME"})
        m_environment.remove(name);

    Launch(m_windowManager, "openbox", {"--startup", "echo ready"});
    Require(WaitUntil([this] { return m_windowManager.readAll().contains("ready"); }),
            "openbox did not start.");
}

CDesktop::~CDesktop()
{
    // The reverse of the order of starting, so the display outlives its clients. A process that
    // was never started passes through without effect.
    for (QProcess* process : {&m_program, &m_windowManager, &m_server}) {
        process->terminate();
        process->waitForFinished();
    }
}

void CDesktop::StartProgram(const QStringList& arguments, const ProcessLimits& limits)
{
    constexpr char DemoOffer[] = "VelmorinViewDemo";
    // Writes back what it reads: a value that the test has set survives, and a missing one becomes
    // false.
    CSettings::WriteFlag(SettingsSection, DemoOffer, CSettings::GetFlag(SettingsSection, DemoOffer, false));
    CSettings::Close();
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    Launch(m_program, GetProgramFolder() + '/' + ProgramName, arguments, limits);
}

int CDesktop::WaitForExit()
{
    Require(WaitUntil([this] { return m_program.state() == QProcess::NotRunning; }),
            "The program did not end.");
    return m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode() : -1;
}

void CDesktop::WaitForWindow(const QString& title)
{
    // Lives outside the condition so that the failure message can name the last title seen.
    QString active;
    const bool found = WaitUntil([&] {
        active = Xdotool({"getwindowfocus", "getwindowname"});
        return active.contains(title);
    });
    Require(found, QString("The keyboard is with \"%1\", not with \"%2\".").arg(active, title));
}

void CDesktop::Press(const QString& keys)
{
    Xdotool(QStringList{"key"} + keys.split(' '));
}

void CDesktop::Type(const QString& text)
{
    // The "--" ends the options, so a text such as "-1.5" is typed and not parsed.
    Xdotool({"type", "--", text});
}

void CDesktop::SplitScreen()
{
    // Pixels/millimetres for width and height, then the offset. The two widths of 640 fill the
    // 1280 pixels of the server's screen. An output belongs to one monitor, so the right one gets
    // "none".
    Run("xrandr", {"--setmonitor", "Left", "640/169x1024/271+0+0", "screen"});
    Run("xrandr", {"--setmonitor", "Right", "640/169x1024/271+640+0", "none"});
}

void CDesktop::Unplug(const QString& monitor)
{
    Run("xrandr", {"--delmonitor", monitor});
}

QImage CDesktop::TakeScreenshot()
{
    // Writes one PPM image to standard output. No argument may contain a space, since the string
    // is split at them.
    const QString arguments = "-v error -f x11grab -draw_mouse 0 -i %1 -frames:v 1 -c:v ppm -f image2pipe -";
    return QImage::fromData(Run("ffmpeg", arguments.arg(m_environment.value("DISPLAY")).split(' ')));
}

QByteArray CDesktop::Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    Launch(process, program, arguments);
    Require(process.waitForFinished(), program + " hangs.");
    return process.readAll();
}

void CDesktop::Launch(QProcess& process, const QString& program, const QStringList& arguments,
                      const ProcessLimits& limits)
{
    process.setProcessEnvironment(m_environment);
    // Runs in the child between fork and exec, so it must keep to plain system calls. The limits
    // are captured by value.
    process.setChildProcessModifier([limits] {
        // Nothing is left behind by a test that crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // An ignored signal stays ignored across exec; the default action has to be restored here.
        std::signal(SIGXFSZ, SIG_DFL);
        for (const auto& [resource, value] :
             {std::pair(RLIMIT_FSIZE, limits.fileSize), std::pair(RLIMIT_AS, limits.addressSpace),
              std::pair(RLIMIT_STACK, limits.stack)}) {
            // Sets the soft and the hard limit alike, so an unprivileged program can't raise its
            // own again.
            if (const rlimit limit{value, value}; value > 0)
                setrlimit(resource, &limit);
        }
    });
    process.start(program, arguments);
    Require(process.waitForStarted(), "Can't start " + program);
}
