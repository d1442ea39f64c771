/*
 * Translates error codes, pixel formats and frame rates between the graph and FFmpeg, and refuses
 * video that the codecs or the multiplexer could not take.
 */
#include "avi/graph/filters/Ffmpeg.h"

extern "C" {
#include <libavutil/imgutils.h>
}

namespace {

constexpr int MaxRationalTerm = 0xFFFF;
constexpr float MinFrameRate = 1.0f / MaxRationalTerm;
// The multiplexer takes anything faster for a mistake, and would write another rate without a word.
constexpr float MaxFrameRate = 1000;

}  // namespace

Result ResultFromFfmpeg(int code)
{
    if (code >= 0)
        return Result::Ok;
    return code == AVERROR(ENOMEM) ? Result::OutOfMemory : Result::CodecFailed;
}

AVPixelFormat GetPixelFormat(MediaType::Subtype subtype)
{
    switch (subtype) {
    case MediaType::Subtype::Rgb555:
        return AV_PIX_FMT_RGB555LE;
    case MediaType::Subtype::Rgb24:
        return AV_PIX_FMT_BGR24;
    case MediaType::Subtype::Rgb32:
        return AV_PIX_FMT_BGRA;
    default:
        return AV_PIX_FMT_NONE;
    }
}

Result CheckVideo(const MediaType& type)
{
    if (type.major != MediaType::Major::Video || !type.format ||
        av_image_check_size(type.format->width, type.format->height, 0, nullptr) < 0)
        return Result::TypeNotAccepted;
    const float rate = type.format->frameRate;
    // A rate that is not a number fails both comparisons, and so is refused too.
    return rate >= MinFrameRate && rate <= MaxFrameRate ? Result::Ok : Result::FrameRateNotAccepted;
}

AVRational GetTimeBase(const VideoInfo& video)
{
    // The rate becomes a fraction first and is then turned over: 25 frames a second give 1/25.
    // CheckVideo's lower limit keeps the rate from rounding to zero, which has no inverse.
    return av_inv_q(av_d2q(video.frameRate, MaxRationalTerm));
}
