#pragma once

#include "perform/record/AviFeedThread.h"

#include <QCoreApplication>
#include <QStringList>

class CAviFile;
class CDib;

/// Where the frames of one recording go: into a folder of numbered bitmaps, or into an AVI file. That takes
/// them directly while they come in order, and else by way of a temporary folder and the feed. Failures are
/// thrown as CException. UI thread only.
class CMovieOutput {
    Q_DECLARE_TR_FUNCTIONS(CMovieOutput)

public:
    /// `path` is the folder of the bitmaps, unless there is a `file`, which is open at that path.
    CMovieOutput(const QString& path, CAviFile* file, int firstFrame);

    /// From now on frames may come in any order. `notify` gets CRecordErrorMsg when the feed fails.
    void AllowAnyOrder(QObject* notify);
    void WriteFrame(int frame, const CDib& image);

    /// The frames that the feed can still append.
    int GetPending() const { return m_feed.GetPending(); }
    /// Completes the file with the frames appended so far, and clears the temporary folder away. Returns what
    /// went wrong then or in the feed, or an empty text.
    QString Close();

private:
    void SetupBitmapFolder(const QString& folder);

    QString m_path;
    CAviFile* m_file;
    int m_nextDirectFrame;
    QString m_bitmapFolder;          ///< Empty while frames go straight into the file.
    QStringList m_temporaryFolders;  ///< The innermost first.
    CAviFeedThread m_feed;
};
