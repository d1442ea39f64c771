#pragma once

#include "core/engine/WorkerThread.h"
#include "platform/Message.h"

#include <QCoreApplication>
#include <QString>

#include <mutex>
#include <set>

class CAviFile;

/// Carries the text of the error.
using CRecordErrorMsg = CMessage<UWM_RECORDERROR, QString>;

/// Appends numbered bitmaps to an open AVI file, strictly in order and on a thread of its own, and deletes
/// each once it is in. Nobody else may use the file until Kill. Called on the UI thread only.
class CAviFeedThread {
    Q_DECLARE_TR_FUNCTIONS(CAviFeedThread)

public:
    /// `notify` gets CRecordErrorMsg when the feed fails.
    [[nodiscard]] bool Launch(QObject* notify, int firstFrame, const QString& folder, CAviFile& file);
    bool IsLaunched() const { return m_thread.IsLaunched(); }
    /// Ends the thread after the frame in hand, and deletes the bitmaps that were not appended.
    void Kill();

    /// The frame's bitmap is complete. It waits until all before it have come.
    void Add(int frame);

    /// The number of frames that can be appended and have not been; 0 after a failure.
    int GetPending() const;
    QString GetErrorText() const;

private:
    void Run(QObject* notify, CAviFile& file);
    QString Append(int frame, CAviFile& file) const;

    QString m_folder;
    std::set<int> m_earlyFrames;

    mutable std::mutex m_lock;  ///< For the three values below.
    int m_nextFrame = 0;        ///< The next to be appended.
    int m_nextFeedFrame = 0;    ///< The lowest that has not come.
    QString m_errorText;

    CWorkerThread m_thread;  ///< Last, so that it ends first.
};
