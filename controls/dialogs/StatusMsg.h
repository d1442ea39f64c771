#pragma once

#include "platform/WaitCursor.h"

#include <QString>

#include <functional>
#include <optional>

/// Shows a text in the status bar while it lives, and the wait cursor if asked. Without a status bar it does
/// nothing. UI thread only.
class CStatusMsg {
    Q_DISABLE_COPY_MOVE(CStatusMsg)

public:
    /// Shows the text at once, without waiting for the event loop, and returns the one it replaces.
    using Display = std::function<QString(const QString& text)>;
    /// The main window installs its message pane, and an empty function before it goes.
    static void InstallDisplay(Display display);

    explicit CStatusMsg(const QString& text, bool wait = false);
    ~CStatusMsg();

private:
    std::optional<QString> m_saved;
    std::optional<CWaitCursor> m_waitCursor;
};
