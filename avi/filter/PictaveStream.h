#pragma once

#include "avi/PictaveTypes.h"
#include "avi/graph/base/Pin.h"

#include <memory>
#include <mutex>

/// The source filter's output pin, with its single buffer. It has no thread of its own: frames and the end of
/// the stream are delivered by whoever calls. Any thread.
class CPictaveStream final : public COutputPin {
public:
    void SetParms(const tagPICTAVE_PARMS& parms);
    Result AddFrame(const tagPICTAVE_BITMAP* bitmap);

    /// Time stamps start from 0 again.
    Result Run();
    Result Stop();

    Result GetMediaType(int position, MediaType& type) override;
    Result CheckMediaType(const MediaType& type) override;

private:
    Result DecideBufferSize(const MediaType& type) override;
    Result FillFrame(MediaSample& sample, const tagPICTAVE_BITMAP* bitmap);

    std::mutex m_lock;  ///< Held through a delivery, so at most one frame is in flight.
    VideoInfo m_video{.width = 320, .height = 240, .bitCount = 24, .frameRate = 25};
    std::unique_ptr<uint8_t[]> m_buffer;
    size_t m_sampleSize = 0;
    int64_t m_frameCounter = 0;
    bool m_running = false;
};
