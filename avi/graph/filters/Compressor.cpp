#include "avi/graph/filters/Compressor.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>

// Between two key frames come the P frames, each after a run of B frames. Where B frames may look ahead to
// the next key frame, that key frame ends a run too; where they may not, a P frame comes just before it. The
// runs are spread as evenly as they go, so that no two differ by more than a frame, and every count of P
// frames that keeps them within the limit is met.
CCompressor::FrameRuns::FrameRuns(const Parms& parms, bool closedGops)
    : keyFrameRate(parms.keyFrameRate)
    , span(closedGops ? keyFrameRate - 1 : keyFrameRate)
    , anchors(closedGops ? parms.pFramesPerKey : parms.pFramesPerKey + 1)
{
}

int CCompressor::FrameRuns::CountLongest() const
{
    return static_cast<int>((span - 1) / anchors);
}

bool CCompressor::FrameRuns::AreEqual() const
{
    return span % anchors == 0;
}

AVPictureType CCompressor::FrameRuns::GetType(int64_t number) const
{
    const int64_t offset = number % keyFrameRate;
    if (offset == 0)
        return AV_PICTURE_TYPE_I;
    // A frame ends a run where the share of the anchors that the frames up to it take grows by one.
    return offset * anchors / span > (offset - 1) * anchors / span ? AV_PICTURE_TYPE_P : AV_PICTURE_TYPE_B;
}

namespace {

// Widens 5-bit channels by repeating their top bits below them, so that 31 becomes 255, as players show
// such pictures.
void WidenRgb555(const uint8_t* row, int width, uint8_t* wide)
{
    const auto widen = [](unsigned value) { return static_cast<uint8_t>(value << 3 | value >> 2); };
    for (int x = 0; x < width; ++x, row += 2) {
        const unsigned pixel = row[0] | row[1] << 8;
        *wide++ = widen(pixel & 0x1F);
        *wide++ = widen(pixel >> 5 & 0x1F);
        *wide++ = widen(pixel >> 10 & 0x1F);
    }
}

}  // namespace

CCompressor::CCompressor(const Codec& codec)
    : m_codec(codec)
    , m_parms(codec.defaults)
{
}

Result CCompressor::SetQuality(double quality)
{
    if (!Can(CompressionCap::Quality))
        return Result::NotImplemented;
    if (!(quality >= 0 && quality <= 1))
        return Result::InvalidArg;
    m_parms.quality = quality;
    return Result::Ok;
}

Result CCompressor::SetCount(CompressionCap cap, int32_t Parms::*setting, int32_t value)
{
    if (!Can(cap))
        return Result::NotImplemented;
    if (value < 0)
        return Result::InvalidArg;
    m_parms.*setting = value;
    return Result::Ok;
}

int CCompressor::GetFewestPFramesPerKey() const
{
    // The least number for which the longest run stays within the limit.
    const int32_t keyFrameRate = m_parms.keyFrameRate;
    if (!Can(CompressionCap::BFrame) || keyFrameRate <= 0)
        return 0;
    return m_codec.closedGops ? (keyFrameRate - 2) / (MaxBFrames + 1) + 1
                              : (keyFrameRate - 1) / (MaxBFrames + 1);
}

int CCompressor::GetLongestKeyFrameRate() const
{
    if (m_codec.longestGop <= 0)
        return 0;
    // B frames look ahead, by a run at most, and the encoder counts those frames too.
    return HasBFrames() && !m_codec.closedGops ? m_codec.longestGop - MaxBFrames : m_codec.longestGop;
}

bool CCompressor::HasBFrames() const
{
    return m_parms.pFramesPerKey > 0 && m_parms.pFramesPerKey < m_parms.keyFrameRate - 1;
}

Result CCompressor::CheckSettings() const
{
    const int32_t keyFrameRate = m_parms.keyFrameRate;
    const int32_t pFrames = m_parms.pFramesPerKey;
    if (pFrames > 0 && pFrames < GetFewestPFramesPerKey())
        return Result::TooManyBFrames;
    if (pFrames > 0 && keyFrameRate > 0 && pFrames >= keyFrameRate)
        return Result::TooManyPFrames;
    if (const int longest = GetLongestKeyFrameRate(); longest > 0 && keyFrameRate > longest)
        return Result::KeyFramesTooFarApart;
    return Result::Ok;
}

Result CCompressor::SetState(const QByteArray& state)
{
    const auto isState = [&](const char* value) { return state == QByteArray(value); };
    if (!state.isEmpty() && !(m_codec.choice && std::ranges::any_of(m_codec.choice->values, isState)))
        return Result::BadCompressorState;
    m_state = state;
    return Result::Ok;
}

Result CCompressor::ReceiveConnection(const MediaType& type)
{
    if (const Result result = CheckVideo(type); Failed(result))
        return result;
    AVPixelFormat inputFormat = GetPixelFormat(type.subtype);
    if (inputFormat == AV_PIX_FMT_NONE)
        return Result::TypeNotAccepted;
    if (const Result result = CheckSettings(); Failed(result))
        return result;
    m_video = *type.format;
    m_widen = inputFormat == AV_PIX_FMT_RGB555LE;
    if (m_widen)
        inputFormat = AV_PIX_FMT_BGR24;
    const Result result = OpenEncoder(inputFormat);
    if (Failed(result))
        BreakConnection();
    return result;
}

Result CCompressor::OpenEncoder(AVPixelFormat inputFormat)
{
    const int width = m_video.width;
    const int height = m_video.height;
    const bool oddSize = (width % 2 != 0 || height % 2 != 0) && m_codec.oddSizeFormat != AV_PIX_FMT_NONE;
    const AVPixelFormat format = oddSize ? m_codec.oddSizeFormat : m_codec.pixelFormat;

    m_encoder.reset(avcodec_alloc_context3(avcodec_find_encoder_by_name(m_codec.encoder)));
    m_description.reset(avcodec_parameters_alloc());
    m_frame.reset(av_frame_alloc());
    m_packet.reset(av_packet_alloc());
    if (!m_encoder || !m_description || !m_frame || !m_packet)
        return Result::OutOfMemory;

    m_encoder->width = m_frame->width = width;
    m_encoder->height = m_frame->height = height;
    m_frame->format = m_encoder->pix_fmt = format;
    m_encoder->time_base = GetTimeBase(m_video);
    m_encoder->framerate = av_inv_q(m_encoder->time_base);
    m_encoder->thread_count = 1;  // The processors are busy rendering.
    // Players guess another matrix than the converter's for large pictures, unless they are told.
    if (m_codec.pixelFormat == AV_PIX_FMT_YUV420P)
        m_encoder->colorspace = AVCOL_SPC_SMPTE170M;
    ApplySettings();

    // Colour at half the width or height pairs the columns or rows. At an odd size the last one is paired
    // with a copy of itself, so that each pair, and the colour of each pixel, is as at the even size one
    // larger.
    const AVPixFmtDescriptor& layout = *av_pix_fmt_desc_get(format);
    const int convertedWidth = width % 2 != 0 && layout.log2_chroma_w > 0 ? width + 1 : width;
    const int convertedHeight = height % 2 != 0 && layout.log2_chroma_h > 0 ? height + 1 : height;
    const bool pairLast = convertedWidth != width || convertedHeight != height;
    m_rows.clear();
    m_pixelSize = av_get_padded_bits_per_pixel(av_pix_fmt_desc_get(inputFormat)) / 8;
    if (m_widen || pairLast) {
        // The converter reads whole vectors, and so a little past the last pixel.
        constexpr size_t Slack = 64;
        m_rows.resize(static_cast<size_t>(convertedWidth) * m_pixelSize * convertedHeight + Slack);
    }
    m_evenFrame.reset();
    if (pairLast) {
        m_evenFrame.reset(av_frame_alloc());
        if (!m_evenFrame)
            return Result::OutOfMemory;
        m_evenFrame->width = convertedWidth;
        m_evenFrame->height = convertedHeight;
        m_evenFrame->format = format;
        if (const int code = av_frame_get_buffer(m_evenFrame.get(), 0); code < 0)
            return ResultFromFfmpeg(code);
    }
    // Colour is taken from every pixel before it is halved, not from every other one.
    m_converter.reset(
        sws_getContext(convertedWidth, convertedHeight, inputFormat, convertedWidth, convertedHeight, format,
                       SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, nullptr, nullptr, nullptr));
    if (!m_converter || avcodec_open2(m_encoder.get(), nullptr, nullptr) < 0)
        return Result::TypeNotAccepted;
    if (const int code = avcodec_parameters_from_context(m_description.get(), m_encoder.get()); code < 0)
        return ResultFromFfmpeg(code);
    return ResultFromFfmpeg(av_frame_get_buffer(m_frame.get(), 0));
}

void CCompressor::ApplySettings()
{
    if (m_codec.setRateControl)
        m_codec.setRateControl(*m_encoder, m_parms);
    if (m_parms.keyFrameRate > 0) {
        m_encoder->gop_size = m_parms.keyFrameRate;
        // A key frame of the encoder's own at a cut would come between those that were asked for.
        if (m_codec.noSceneCuts)
            av_opt_set(m_encoder->priv_data, "sc_threshold", m_codec.noSceneCuts, 0);
    }
    m_encoder->max_b_frames = 0;
    m_runs.reset();
    if (HasBFrames()) {
        const FrameRuns runs(m_parms, m_codec.closedGops);
        m_encoder->max_b_frames = runs.CountLongest();
        // Left to itself, an encoder would treat the number of B frames as a mere limit.
        av_opt_set_int(m_encoder->priv_data, "b_strategy", 0, 0);
        // It would also make every run as long as the longest, and one whose B frames look ahead past the
        // next key frame would count its way to key frames of its own: there, each frame is told its type.
        if (!m_codec.closedGops || !runs.AreEqual())
            m_runs = runs;
        // Counting the frames that B frames look ahead past, it would reach a key frame of its own first.
        if (!m_codec.closedGops)
            m_encoder->gop_size += MaxBFrames;
    }
    if (!m_state.isEmpty())
        av_opt_set(m_encoder->priv_data, m_codec.choice->option, m_state.constData(), 0);
}

void CCompressor::BreakConnection()
{
    m_encoder.reset();
    m_description.reset();
    m_converter.reset();
    m_evenFrame.reset();
    m_frame.reset();
    m_packet.reset();
}

Result CCompressor::GetMediaType(int position, MediaType& type)
{
    if (!m_encoder)
        return Result::NotConnected;
    return OfferOnly(
        {.subtype = MediaType::Subtype::Compressed, .format = m_video, .codec = m_description.get()},
        position, type);
}

Result CCompressor::Receive(const MediaSample& sample)
{
    if (const int code = av_frame_make_writable(m_frame.get()); code < 0)
        return ResultFromFfmpeg(code);

    const auto stride = static_cast<int>(m_video.GetStride());
    const uint8_t* topRow[AV_NUM_DATA_POINTERS] = {sample.data.last(stride).data()};
    int downwards[AV_NUM_DATA_POINTERS] = {-stride};
    if (!m_rows.empty()) {
        topRow[0] = StageRows(topRow[0], stride);
        downwards[0] = GetConverted().width * m_pixelSize;
    }
    AVFrame& converted = GetConverted();
    if (sws_scale(m_converter.get(), topRow, downwards, 0, converted.height, converted.data,
                  converted.linesize) < 0)
        return Result::CodecFailed;
    if (m_evenFrame)
        av_image_copy(m_frame->data, m_frame->linesize, const_cast<const uint8_t**>(m_evenFrame->data),
                      m_evenFrame->linesize, static_cast<AVPixelFormat>(m_frame->format), m_video.width,
                      m_video.height);

    m_frameDuration = sample.stop - sample.start;
    m_frame->pts = sample.start / m_frameDuration;
    m_frame->quality = m_encoder->global_quality;
    m_frame->pict_type = m_runs ? m_runs->GetType(m_frame->pts) : AV_PICTURE_TYPE_NONE;
    return Encode(m_frame.get());
}

const uint8_t* CCompressor::StageRows(const uint8_t* topRow, int stride)
{
    const int width = m_video.width;
    const int height = m_video.height;
    const AVFrame& converted = GetConverted();
    const size_t rowSize = static_cast<size_t>(converted.width) * m_pixelSize;
    for (int y = 0; y < height; ++y) {
        const uint8_t* source = topRow - ptrdiff_t{y} * stride;
        uint8_t* row = &m_rows[y * rowSize];
        if (m_widen)
            WidenRgb555(source, width, row);
        else
            std::copy_n(source, width * m_pixelSize, row);
        if (converted.width > width)
            std::copy_n(row + (width - 1) * m_pixelSize, m_pixelSize, row + width * m_pixelSize);
    }
    if (converted.height > height)
        std::copy_n(&m_rows[(height - 1) * rowSize], rowSize, &m_rows[height * rowSize]);
    return m_rows.data();
}

Result CCompressor::EndOfStream()
{
    // What has been written is worth an index even when the last frames are lost.
    const Result drained = Encode(nullptr);
    const Result ended = DeliverEndOfStream();
    return Failed(drained) ? drained : ended;
}

Result CCompressor::Encode(const AVFrame* frame)
{
    int code = avcodec_send_frame(m_encoder.get(), frame);
    while (code >= 0) {
        code = avcodec_receive_packet(m_encoder.get(), m_packet.get());
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
            return Result::Ok;
        if (code < 0)
            break;
        const Result result = Deliver({.data = {m_packet->data, static_cast<size_t>(m_packet->size)},
                                       .start = m_packet->pts * m_frameDuration,
                                       .stop = (m_packet->pts + 1) * m_frameDuration,
                                       .syncPoint = (m_packet->flags & AV_PKT_FLAG_KEY) != 0});
        if (Failed(result))
            return result;
    }
    return ResultFromFfmpeg(code);
}
