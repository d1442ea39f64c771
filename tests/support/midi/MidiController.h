#pragma once

#include <QProcess>

#include <memory>
#include <vector>

class RtMidiOut;

/// A MIDI controller on a JACK server of the test's own, which is the only one that this process sees while
/// the controller lives. What goes wrong ends the test. The test must run ALONE: all of a user's JACK servers
/// and clients share their sockets' names and a database, and hang when they get in each other's way.
class CMidiController {
    Q_DISABLE_COPY_MOVE(CMidiController)

public:
    static constexpr char Name[] = "Controller:Out";

    CMidiController();
    ~CMidiController();

    void Plug();  ///< It is plugged in at first.
    void Unplug();
    /// Waits until the server passes its messages to a port that was just opened.
    void WaitForListener();
    void Send(const std::vector<unsigned char>& bytes);

private:
    QProcess m_server;
    std::unique_ptr<RtMidiOut> m_output;
};
