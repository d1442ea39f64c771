/*
 * Wraps FFmpeg's AVI muxer as a filter: video samples come in, and pieces of the file go out,
 * stamped with their offsets. Connecting builds the format context, Run attaches an output whose
 * callbacks lead to Write and Seek, and the header, packets and trailer are then written through
 * it. A callback can hand FFmpeg no more than an error code, so the Result from downstream is kept
 * in m_writeResult until the next Run.
 */
#include "avi/graph/filters/AviMux.h"

#include <cstdio>

namespace {

constexpr int BufferSize = 1 << 20;

}  // namespace

Result CAviMux::ReceiveConnection(const MediaType& type)
{
    if (const Result result = CheckVideo(type); Failed(result))
        return result;
    // Compressed video brings its own codec parameters; raw video needs a pixel format that FFmpeg
    // knows.
    if (!type.codec && GetPixelFormat(type.subtype) == AV_PIX_FMT_NONE)
        return Result::TypeNotAccepted;
    const Result result = AddStream(type);
    // AddStream may stop halfway, and this drops what it has built.
    if (Failed(result))
        BreakConnection();
    return result;
}

Result CAviMux::AddStream(const MediaType& type)
{
    AVFormatContext* format = nullptr;
    if (const int code = avformat_alloc_output_context2(&format, nullptr, "avi", nullptr); code < 0)
        return ResultFromFfmpeg(code);
    // Owned from here on, so the early returns below leak nothing.
    m_format.reset(format);
    m_packet.reset(av_packet_alloc());
    AVStream* stream = avformat_new_stream(format, nullptr);
    if (!stream || !m_packet)
        return Result::OutOfMemory;

    stream->time_base = GetTimeBase(*type.format);
    // The frame rate is the inverse of the time base, so one tick is one frame. Receive counts its
    // time stamps accordingly.
    stream->avg_frame_rate = av_inv_q(stream->time_base);
    AVCodecParameters& codec = *stream->codecpar;
    if (type.codec)
        return ResultFromFfmpeg(avcodec_parameters_copy(&codec, type.codec));

    codec.codec_type = AVMEDIA_TYPE_VIDEO;
    codec.codec_id = AV_CODEC_ID_RAWVIDEO;
    codec.format = GetPixelFormat(type.subtype);
    codec.width = type.format->width;
    codec.height = type.format->height;
    codec.bits_per_coded_sample = type.format->bitCount;
    // Bottom-up rows, as they come: the form that every player reads.
    return ResultFromFfmpeg(av_opt_set_int(format->priv_data, "flipped_raw_rgb", 1, 0));
}

void CAviMux::BreakConnection()
{
    // The context goes first, as its pb points to the output.
    m_format.reset();
    m_output.reset();
    m_packet.reset();
}

Result CAviMux::GetMediaType(int position, MediaType& type)
{
    return OfferOnly({.major = MediaType::Major::Stream, .subtype = MediaType::Subtype::Avi}, position, type);
}

Result CAviMux::Run()
{
    if (!m_format)
        return Result::NotConnected;
    m_frames = 0;
    m_position = 0;
    m_writeResult = Result::Ok;

    // Whether the bytes are const depends on the version of the library.
    const auto write = [](void* self, auto* bytes, int size) {
        return static_cast<CAviMux*>(self)->Write({bytes, static_cast<size_t>(size)});
    };
    const auto seek = [](void* self, int64_t offset, int whence) {
        return static_cast<CAviMux*>(self)->Seek(offset, whence);
    };
    auto* buffer = static_cast<uint8_t*>(av_malloc(BufferSize));
    m_output.reset(buffer ? avio_alloc_context(buffer, BufferSize, 1, this, nullptr, write, seek) : nullptr);
    if (!m_output) {
        // The output takes over the buffer only when its allocation succeeds; until then it must
        // be freed here.
        av_free(buffer);
        return Result::OutOfMemory;
    }
    m_format->pb = m_output.get();
    return Flush(avformat_write_header(m_format.get(), nullptr));
}

Result CAviMux::Receive(const MediaSample& sample)
{
    if (!m_output)
        return Result::NotRunning;
    // The packet borrows the bytes for this call. av_write_frame takes no ownership and keeps no
    // queue for interleaving, unlike av_interleaved_write_frame.
    m_packet->data = const_cast<uint8_t*>(sample.data.data());
    m_packet->size = static_cast<int>(sample.data.size());
    m_packet->flags = sample.syncPoint ? AV_PKT_FLAG_KEY : 0;
    // An AVI file knows no times but the place of a frame in the order of decoding.
    m_packet->pts = m_packet->dts = m_frames++;
    m_packet->duration = 1;
    return Flush(av_write_frame(m_format.get(), m_packet.get()));
}

Result CAviMux::EndOfStream()
{
    if (!m_output)
        return Result::NotRunning;
    const Result completed = Flush(av_write_trailer(m_format.get()));
    // The end is passed on even if the trailer failed, so that the filters downstream can finish.
    // The earlier failure is the one returned.
    const Result ended = DeliverEndOfStream();
    return Failed(completed) ? completed : ended;
}

Result CAviMux::Flush(int code)
{
    // Empties FFmpeg's buffer, so that a failure downstream shows in the call that caused it and
    // not in a later one. Its own Result says more than FFmpeg's code and goes first.
    avio_flush(m_output.get());
    return Failed(m_writeResult) ? m_writeResult : ResultFromFfmpeg(code);
}

int CAviMux::Write(std::span<const uint8_t> bytes)
{
    const int64_t stop = m_position + std::ssize(bytes);
    // After a first failure nothing more is delivered until the next Run.
    if (!Failed(m_writeResult))
        m_writeResult = Deliver({.data = bytes, .start = m_position, .stop = stop});
    m_position = stop;
    return Failed(m_writeResult) ? AVERROR(EIO) : static_cast<int>(bytes.size());
}

int64_t CAviMux::Seek(int64_t offset, int whence)
{
    // Absolute positions are enough for the muxer to go back and fill in sizes. Other requests,
    // such as FFmpeg's query for the file size, are refused.
    if (whence != SEEK_SET)
        return AVERROR(ENOSYS);
    // Nothing is sent downstream here; the next sample simply starts at the new offset, which may
    // lie before bytes already delivered.
    return m_position = offset;
}
