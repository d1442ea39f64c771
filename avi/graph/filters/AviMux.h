#pragma once

#include "avi/graph/base/Filter.h"
#include "avi/graph/filters/Ffmpeg.h"

/// The filter that turns video, compressed or not, into the bytes of an AVI file. One thread at a time.
class CAviMux final : public IFilter, private IInputPin, private COutputPin {
public:
    IInputPin* GetInputPin() override { return this; }
    COutputPin* GetOutputPin() override { return this; }

    /// Delivers the file's header.
    Result Run() override;

private:
    Result ReceiveConnection(const MediaType& type) override;
    void BreakConnection() override;
    Result Receive(const MediaSample& sample) override;
    Result EndOfStream() override;
    Result GetMediaType(int position, MediaType& type) override;

    Result AddStream(const MediaType& type);
    /// Delivers what is buffered, and tells how that and the call that returned `code` went.
    Result Flush(int code);
    int Write(std::span<const uint8_t> bytes);
    int64_t Seek(int64_t offset, int whence);

    FfmpegPtr<AVIOContext> m_output;
    FfmpegPtr<AVFormatContext> m_format;
    FfmpegPtr<AVPacket> m_packet;
    int64_t m_frames = 0;
    int64_t m_position = 0;
    Result m_writeResult = Result::Ok;  ///< The first failure stays: the file has a hole from there on.
};
