#pragma once

#include "shell/frame/KeyboardGrab.h"

#include <QObject>
#include <QRect>

#include <optional>

class CFrameServices;

/// What the other display modes must know of the mixer's output.
class IExclusiveMode {
public:
    virtual ~IExclusiveMode() = default;

    /// Whether the output is on, and covers the main window's own monitor.
    virtual bool IsExclusiveOnMainMonitor() const = 0;
    /// Does nothing while the output is off.
    virtual void LeaveExclusive() = 0;
};

/// The modes that change the main window's look and its keys, and the Cancel command, which leaves them.
/// Going to another program leaves full screen and exclusive mode. UI thread only.
class CDisplayModes : public QObject {
    Q_OBJECT

public:
    explicit CDisplayModes(CFrameServices& services);

    /// For the length of a movie or a poster: fewer menus, buttons and keys, and views that take no input.
    void SetRecordingMode(bool on);
    bool IsRecordingMode() const { return m_recording; }

    void SetFullScreen(bool on);

    /// For the feature that provides it, which also takes it away again.
    void SetExclusiveMode(IExclusiveMode* mode) { m_exclusive = mode; }
    /// Leaves only the keys that make sense while the output hides the main window.
    void SetExclusiveAccelerators(bool on);
    /// Keeps the desktop and its keys out of the performer's way while the output is on another monitor.
    void CoverMonitor(bool cover);
    bool IsExclusiveOnMainMonitor() const { return m_exclusive && m_exclusive->IsExclusiveOnMainMonitor(); }

    /// Leaves exclusive mode, then full screen.
    void LeaveAll();

signals:
    /// Editors disable themselves while it is on.
    void RecordingModeChanged(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCancel();
    bool CanCancel() const;
    void HideBars(bool hide);
    void UpdateWindowState();
    void UpdateAccelerators();

    CFrameServices& m_services;
    IExclusiveMode* m_exclusive = nullptr;
    bool m_recording = false;
    bool m_exclusiveKeys = false;
    bool m_fullScreen = false;
    bool m_hadStatusBar = true;
    std::optional<CKeyboardGrab> m_grab;  ///< For as long as CoverMonitor says.
    QRect m_ownGeometry;                  ///< The window's, while it fills its monitor for either reason.
};
