#pragma once

#include "avi/graph/base/Result.h"
#include "avi/library/ComprList.h"
#include "avi/library/Pictave.h"

#include <QCoreApplication>

#include <memory>

/// The object behind a handle of the library: it builds and runs the graph of one file after the other, and
/// keeps the choice of compressor between them. One thread at a time.
class CAviWriter {
    Q_DECLARE_TR_FUNCTIONS(CAviWriter)

public:
    CAviWriter();
    ~CAviWriter();

    bool Open(const tagPICTAVE_PARMS& parms, const QString& path, bool showDialog);
    bool AddFrame(const tagPICTAVE_BITMAP* bitmap);
    bool Close();
    bool IsCompressed() const { return m_list.GetSelected() != nullptr; }

    PictaveError GetLastError() const { return m_lastError; }
    QString GetLastErrorText() const;
    Result GetLastResult() const { return m_lastResult; }

    const CVideoComprState& GetComprState() const { return m_state; }
    void SetComprState(const CVideoComprState& state) { m_state = state; }

private:
    struct OpenFile;

    bool CreateSource(OpenFile& file, const tagPICTAVE_PARMS& parms);
    bool ChooseCompressor(OpenFile& file);
    bool ApplySavedState();
    bool Connect(OpenFile& file);
    /// True unless the result is a failure, which is then kept as that of the step.
    bool Check(Result result, PictaveError step);
    void ForgetError();

    CComprList m_list;
    CVideoComprState m_state;
    std::unique_ptr<OpenFile> m_file;
    PictaveError m_lastError = PictaveError::None;
    Result m_lastResult = Result::Ok;
};
