/*
 * Turns lent bitmaps into time-stamped samples and pushes them downstream on the caller's thread.
 * SetParms sets the format, connecting the pin then allocates a buffer for the agreed type, and
 * between Run and Stop each AddFrame fills that buffer and delivers it. The methods here take the
 * mutex themselves, except FillFrame, which counts on AddFrame holding it. The mutex is not
 * recursive, so none of the others may be called with it held.
 */
#include "avi/filter/PictaveStream.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

using Subtype = MediaType::Subtype;

constexpr long double UnitsPerSecond = 10'000'000;
// Colour converters read whole vectors, and so a little past the last pixel.
constexpr size_t BufferSlack = 64;

// Depths up to 8 and unknown ones get a subtype that CheckMediaType refuses, so connecting fails
// for them.
Subtype GetSubtype(int bitCount)
{
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
        return Subtype::Palettized;
    case 16:
        return Subtype::Rgb555;
    case 24:
        return Subtype::Rgb24;
    case 32:
        return Subtype::Rgb32;
    default:
        return Subtype::None;
    }
}

}  // namespace

void CPictaveStream::SetParms(const tagPICTAVE_PARMS& parms)
{
    const std::lock_guard guard(m_lock);
    m_video = {parms.width, parms.height, parms.bitCount, parms.frameRate};
}

Result CPictaveStream::GetMediaType(int position, MediaType& type)
{
    const std::lock_guard guard(m_lock);
    return OfferOnly({.subtype = GetSubtype(m_video.bitCount), .fixedSizeSamples = true, .format = m_video},
                     position, type);
}

Result CPictaveStream::CheckMediaType(const MediaType& type)
{
    const std::lock_guard guard(m_lock);
    const bool directColor = type.subtype == Subtype::Rgb565 || type.subtype == Subtype::Rgb555 ||
                             type.subtype == Subtype::Rgb24 || type.subtype == Subtype::Rgb32;
    const bool fits = type.major == MediaType::Major::Video && type.fixedSizeSamples && directColor &&
                      type.format && type.format->width == m_video.width &&
                      type.format->height == m_video.height;
    return fits ? Result::Ok : Result::InvalidArg;
}

Result CPictaveStream::DecideBufferSize(const MediaType& type)
{
    const std::lock_guard guard(m_lock);
    // The size follows the agreed type, not m_video, and FillFrame evens out a difference between
    // the two.
    m_sampleSize = static_cast<size_t>(type.format->GetImageSize());
    m_buffer.reset(new (std::nothrow) uint8_t[m_sampleSize + BufferSlack]());
    return m_buffer ? Result::Ok : Result::OutOfMemory;
}

Result CPictaveStream::Run()
{
    const std::lock_guard guard(m_lock);
    if (!IsConnected())
        return Result::NotConnected;
    m_frameCounter = 0;
    m_running = true;
    return Result::Ok;
}

Result CPictaveStream::Stop()
{
    const std::lock_guard guard(m_lock);
    // The exchange lets the end of the stream go out once per run; a second Stop just answers Ok.
    return std::exchange(m_running, false) ? DeliverEndOfStream() : Result::Ok;
}

Result CPictaveStream::AddFrame(const tagPICTAVE_BITMAP* bitmap)
{
    const std::lock_guard guard(m_lock);
    if (!m_running)
        return Result::NotRunning;
    MediaSample sample;
    const Result result = FillFrame(sample, bitmap);
    return Failed(result) ? result : Deliver(sample);
}

Result CPictaveStream::FillFrame(MediaSample& sample, const tagPICTAVE_BITMAP* bitmap)
{
    if (!bitmap || !bitmap->bits || bitmap->width != m_video.width || bitmap->height != m_video.height ||
        bitmap->bitCount != m_video.bitCount)
        return Result::InvalidArg;

    // At 320 x 240 and 24 bits both sizes are 960 * 240 = 230400 and the whole image is copied.
    // Where they differ, the smaller one bounds the copy and zeros fill the rest of the sample, so
    // no bytes of an earlier frame remain.
    const size_t size = std::min(static_cast<size_t>(m_video.GetImageSize()), m_sampleSize);
    uint8_t* const end = std::copy_n(static_cast<const uint8_t*>(bitmap->bits), size, m_buffer.get());
    std::fill_n(end, m_sampleSize - size, 0);

    // At 25 frames per second this is 400000, so the third frame runs from 800000 to 1200000. A
    // fraction is cut off: 30 frames per second give 333333.
    const auto duration = static_cast<int64_t>(UnitsPerSecond / m_video.frameRate);
    sample.data = {m_buffer.get(), m_sampleSize};
    sample.start = m_frameCounter * duration;
    // Counts the frame as well, so it must follow the line for the start. Each stop equals the
    // next start.
    sample.stop = ++m_frameCounter * duration;
    sample.syncPoint = true;
    return Result::Ok;
}
