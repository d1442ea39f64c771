#pragma once

#include <QImage>
#include <QProcess>
#include <QStringList>

#include <cstdint>

/// An X server and a window manager of the test's own, for running the real program with a real keyboard. The
/// program shares the test's home and settings. What goes wrong ends the test.
/// Limits of the system that a program starts under; 0 leaves one as it is.
struct ProcessLimits {
    uint64_t fileSize = 0;
    uint64_t addressSpace = 0;
    uint64_t stack = 0;  ///< Also the size that each thread of the program takes for its stack.
};

class CDesktop {
    Q_DISABLE_COPY_MOVE(CDesktop)

public:
    CDesktop();
    ~CDesktop();

    /// Starts Velmorin, with the offer of the demo switched off unless the settings say otherwise. It meets
    /// a signal as it would when started from a shell.
    void StartProgram(const QStringList& arguments = {}, const ProcessLimits& limits = {});
    /// Waits for the program to end, and returns its exit code; -1 for a crash.
    int WaitForExit();

    /// Waits until the window that has the keyboard bears a title that holds the text.
    void WaitForWindow(const QString& title);
    void Press(const QString& keys);  ///< As xdotool names them: "ctrl+e Return".
    void Type(const QString& text);   ///< Not for line breaks: press Return.
    /// Runs xdotool and returns its output.
    QString Xdotool(const QStringList& arguments) { return Run("xdotool", arguments).trimmed(); }

    /// Makes two monitors, "Left" and "Right", of the halves of the screen.
    void SplitScreen();
    void Unplug(const QString& monitor);
    QImage TakeScreenshot();

private:
    QByteArray Run(const QString& program, const QStringList& arguments);
    void Launch(QProcess& process, const QString& program, const QStringList& arguments,
                const ProcessLimits& limits = {});

    QProcessEnvironment m_environment;
    QProcess m_server;
    QProcess m_windowManager;
    QProcess m_program;
};
