// What the program does when the system's limits are reached: a write beyond the file-size limit, and a
// thread that cannot be had.
#pragma once

#include <QtGlobal>

/// A write beyond the process's file-size limit then fails with "File too large", rather than ending the
/// program. Call it first thing; programs that it starts inherit it.
void LetWritesFailAtFileSizeLimit();

/// Qt waits forever for a thread of its own that it could not start: the reader of the X connection, the
/// D-Bus connection's, a share of painting. While this lives, such a failure ends the program at once with a
/// message on the standard error and EXIT_FAILURE, as nothing can be shown. For the start of the program,
/// when nothing is open yet; one at a time.
class CThreadsAtStart {
    Q_DISABLE_COPY_MOVE(CThreadsAtStart)

public:
    CThreadsAtStart();
    ~CThreadsAtStart();
};

/// Qt's painting shares its work among the threads of the global pool and waits for every share, so a share
/// given to a thread that cannot be started never ends. This starts all of the pool's threads and keeps them
/// for the program's life, so that painting needs no thread later. UI thread, while a CThreadsAtStart lives
/// and before anything is painted.
void StartDrawingThreads();
