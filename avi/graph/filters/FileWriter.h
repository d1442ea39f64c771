#pragma once

#include "avi/graph/base/Filter.h"

#include <QByteArray>

/// The filter that writes a stream of bytes into a file. The file is written under a temporary name, so that
/// an older one stays until the caller knows that the new one is whole; unless it is given its name, it is
/// removed with the filter. One thread at a time.
class CFileWriter final : public IFilter, private IInputPin {
    Q_DISABLE_COPY_MOVE(CFileWriter)

public:
    CFileWriter() = default;
    ~CFileWriter() override;

    /// Refuses what can't be replaced: a folder, a device, a file that is read-only.
    Result SetFileName(const QString& path);
    /// Gives the file its name, in place of any older file.
    Result ReplaceOldFile();

    IInputPin* GetInputPin() override { return this; }
    Result Run() override;

private:
    Result ReceiveConnection(const MediaType& type) override;
    void BreakConnection() override {}
    Result Receive(const MediaSample& sample) override;
    Result EndOfStream() override;

    QByteArray m_path;
    QByteArray m_temporaryPath;  ///< Empty unless the file lies there.
    int m_file = -1;
};
