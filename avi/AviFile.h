#pragma once

#include "avi/library/Pictave.h"

#include <QCoreApplication>

class CDib;

/// The program's handle of the AVI writer library, for one file after the other. One thread at a time.
class CAviFile {
    Q_DISABLE_COPY_MOVE(CAviFile)

public:
    CAviFile();
    ~CAviFile();

    /// Opens the file with the given compressor and asks nothing. A state without a name stands for no
    /// compression, whichever compressor the last file had.
    bool Open(const tagPICTAVE_PARMS& parms, const QString& path, const CVideoComprState& compressor);
    /// Lets the user choose the compressor, offering the last choice, and remembers the new one. False with
    /// no error text when the user cancels. UI thread only.
    bool OpenWithDialog(const tagPICTAVE_PARMS& parms, const QString& path);
    bool AddFrame(const CDib& frame);
    bool Close();
    /// Whether the open file, or the last one, has a compressor.
    bool IsCompressed() const;

    CVideoComprState GetComprState() const;
    /// What failed and why, on two lines; empty when nothing has since the last open or close began.
    QString GetErrorText() const;

private:
    void SetComprState(const CVideoComprState& state);

    CPictaveHandle m_handle;
};

/// Whether the file begins as an AVI file: a RIFF form of type "AVI " that is as long as the file, or that
/// the first of the further forms of a large movie follows. A length of 0 is that of a movie that was never
/// completed.
bool IsAviFile(const QString& path);
