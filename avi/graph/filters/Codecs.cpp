/*
 * Describes the codecs in a constant table and hands out those whose encoder FFmpeg has. A lossy
 * codec points to one of two functions that turn a quality from 0 to 1, and a data rate if set,
 * into encoder settings. CCompressor calls it between allocating the context and opening it, when
 * the encoder reads them.
 */
#include "avi/graph/filters/Codecs.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

using Parms = CVideoComprState::tagPARMS;
using enum CompressionCap;

constexpr double WorstRateFactor = 51;
constexpr double BestRateFactor = 6;
constexpr double WorstQuantizer = 31;
constexpr double BestQuantizer = 1;
constexpr double DefaultWindowSeconds = 2;

// The data rate is a ceiling on the average over the window.
void LimitDataRate(AVCodecContext& context, const Parms& parms)
{
    // The time base is the length of one frame, so the window counts frames: 50 of them at 25 a
    // second last 2 seconds. Without a window, the default grows to hold at least one frame.
    const double seconds = av_q2d(context.time_base);
    const double window =
        parms.windowSize > 0 ? parms.windowSize * seconds : std::max(DefaultWindowSeconds, seconds);
    context.rc_max_rate = parms.dataRate;
    // In bits: 1000000 a second over 2 seconds gives 2000001. The cap comes before the cast, as an
    // int cannot hold every such product.
    context.rc_buffer_size = static_cast<int>(std::min<double>(parms.dataRate * window + 1, INT_MAX / 4));
}

void SetRateFactor(AVCodecContext& context, const Parms& parms)
{
    // A lower factor means a better picture, so quality 0.75 gives 51 - 0.75 * 45 = 17.25.
    av_opt_set_double(context.priv_data, "crf", std::lerp(WorstRateFactor, BestRateFactor, parms.quality), 0);
    if (parms.dataRate > 0)
        LimitDataRate(context, parms);
}

void SetQuantizer(AVCodecContext& context, const Parms& parms)
{
    // Equal ratios of the quantizer look like equal steps.
    const double quantizer = WorstQuantizer * std::pow(BestQuantizer / WorstQuantizer, parms.quality);
    // Quality 0.75 gives 31 to the power 0.25, about 2.36, rounded to 2. Under a data rate this is
    // a floor: the encoder may go coarser to keep the rate, but not finer.
    context.qmin = static_cast<int>(std::lround(quantizer));
    if (parms.dataRate > 0) {
        LimitDataRate(context, parms);
        context.bit_rate = parms.dataRate;
        context.bit_rate_tolerance = std::max(context.bit_rate_tolerance, context.rc_buffer_size);
    } else {
        // Fixes the quantizer for the whole movie. CCompressor::Receive copies global_quality into
        // each frame, so both must stay in lambda units.
        context.flags |= AV_CODEC_FLAG_QSCALE;
        context.global_quality = context.qmin * FF_QP2LAMBDA;
    }
}

constexpr const char* Presets[] = {"ultrafast", "superfast", "veryfast", "faster",  "fast",
                                   "medium",    "slow",      "slower",   "veryslow"};
constexpr CodecChoice Speed{
    "preset", QT_TRANSLATE_NOOP("Codec", "Encoding &speed (slower gives smaller files):"), Presets, "medium"};

constexpr CompressionCaps AllCaps = Quality | Crunch | KeyFrame | BFrame | Window;

constexpr Codec Codecs[] = {
    {.name = "H.264",
     .encoder = "libx264",
     .description = QT_TRANSLATE_NOOP("Codec", "Lossy. The smallest files, which play almost anywhere."),
     .pixelFormat = AV_PIX_FMT_YUV420P,
     .oddSizeFormat = AV_PIX_FMT_YUV444P,
     .closedGops = true,
     .noSceneCuts = "0",
     .caps = AllCaps,
     .defaults = {.quality = 0.75, .keyFrameRate = 60},
     .setRateControl = SetRateFactor,
     .choice = &Speed},
    {.name = "MPEG-4",
     .encoder = "mpeg4",
     .description = QT_TRANSLATE_NOOP("Codec", "Lossy. Quick to encode, and plays on older devices."),
     .pixelFormat = AV_PIX_FMT_YUV420P,
     .noSceneCuts = "1000000000",
     .longestGop = 600,
     .caps = AllCaps,
     .defaults = {.quality = 0.75, .keyFrameRate = 15},
     .setRateControl = SetQuantizer},
    {.name = "Motion JPEG",
     .encoder = "mjpeg",
     .description = QT_TRANSLATE_NOOP("Codec", "Lossy. Every frame stands alone, which suits editing."),
     .pixelFormat = AV_PIX_FMT_YUVJ420P,
     .caps = Quality,
     .defaults = {.quality = 0.75},
     .setRateControl = SetQuantizer},
    {.name = "FFV1 (Lossless)",
     .encoder = "ffv1",
     .description = QT_TRANSLATE_NOOP("Codec", "Lossless. The smallest exact files, for archiving."),
     .pixelFormat = AV_PIX_FMT_BGR0,
     .caps = KeyFrame,
     .defaults = {.keyFrameRate = 12}},
    {.name = "HuffYUV (Lossless)",
     .encoder = "huffyuv",
     .description = QT_TRANSLATE_NOOP("Codec", "Lossless. Very quick, with large files."),
     .pixelFormat = AV_PIX_FMT_RGB24},
    {.name = "Ut Video (Lossless)",
     .encoder = "utvideo",
     .description = QT_TRANSLATE_NOOP("Codec", "Lossless. Quick to decode, which suits editing."),
     .pixelFormat = AV_PIX_FMT_GBRP},
};

}  // namespace

std::vector<const Codec*> GetInstalledCodecs()
{
    std::vector<const Codec*> installed;
    for (const Codec& codec : Codecs) {
        // The name is looked up because a build of FFmpeg may lack an encoder. CCompressor looks
        // up the same name again. The pointers refer to the constant table, so they stay valid and
        // keep its order.
        if (avcodec_find_encoder_by_name(codec.encoder))
            installed.push_back(&codec);
    }
    return installed;
}
