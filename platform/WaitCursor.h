#pragma once

#include <QtGlobal>

/// Shows the wait cursor while it lives. Does nothing in a program without windows, or off the UI thread.
class CWaitCursor {
    Q_DISABLE_COPY_MOVE(CWaitCursor)

public:
    CWaitCursor();
    ~CWaitCursor();

private:
    bool m_shown;
};
