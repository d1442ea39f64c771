// The video codecs that a movie can be compressed with. Any thread.
#pragma once

#include "avi/VideoComprState.h"
#include "avi/graph/filters/Ffmpeg.h"

#include <QFlags>

#include <span>
#include <vector>

enum class CompressionCap { Quality = 0x1, Crunch = 0x2, KeyFrame = 0x4, BFrame = 0x8, Window = 0x10 };
using CompressionCaps = QFlags<CompressionCap>;
Q_DECLARE_OPERATORS_FOR_FLAGS(CompressionCaps)

/// An option of the encoder that the user picks from a list. The value is the codec's state.
struct CodecChoice {
    const char* option;
    const char* label;
    std::span<const char* const> values;
    const char* defaultValue;
};

struct Codec {
    const char* name;  ///< Stored in files and jobs, so never changed or translated.
    const char* encoder;
    const char* description;
    AVPixelFormat pixelFormat;
    AVPixelFormat oddSizeFormat = AV_PIX_FMT_NONE;  ///< For a codec whose usual format needs an even size.
    /// Whether the frame before a key frame is always a P frame, as B frames may not look past the key frame.
    bool closedGops = false;
    /// The value of the encoder's option "sc_threshold" that keeps it from adding key frames at cuts.
    const char* noSceneCuts = nullptr;
    /// The most frames from one key frame to the next that the encoder allows; 0 for no limit.
    int longestGop = 0;
    CompressionCaps caps = {};
    CVideoComprState::tagPARMS defaults = {};
    /// Tells the encoder the quality, and the data rate where there is one.
    void (*setRateControl)(AVCodecContext&, const CVideoComprState::tagPARMS&) = nullptr;
    const CodecChoice* choice = nullptr;
};

/// Those that the installed libraries can encode.
std::vector<const Codec*> GetInstalledCodecs();
