// Threads that cannot be had, as when memory or the system's count of threads has run out.
#pragma once

#include <QtGlobal>

/// While it lives, starting a thread fails with EAGAIN in every part of the process: in this program, in Qt
/// and in the C++ library. The first `spare` starts still succeed. One at a time.
class CThreadShortage {
    Q_DISABLE_COPY_MOVE(CThreadShortage)

public:
    explicit CThreadShortage(int spare = 0);
    ~CThreadShortage();
};
