// What two pins agree on, and what then passes between them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

struct AVCodecParameters;

struct VideoInfo {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitCount = 0;
    float frameRate = 0;

    /// Uncompressed rows run bottom-up, each padded to 32 bits.
    int64_t GetStride() const { return (int64_t{width} * bitCount + 31) / 32 * 4; }
    int64_t GetImageSize() const { return GetStride() * height; }
};

struct MediaType {
    enum class Major { Video, Stream };
    enum class Subtype { None, Palettized, Rgb555, Rgb565, Rgb24, Rgb32, Compressed, Avi };

    Major major = Major::Video;
    Subtype subtype = Subtype::None;
    bool fixedSizeSamples = false;
    std::optional<VideoInfo> format = {};
    /// Describes compressed video. It belongs to the pin that offers the type.
    const AVCodecParameters* codec = nullptr;
};

/// The bytes are lent for the length of the call that delivers them.
struct MediaSample {
    std::span<const uint8_t> data;
    int64_t start = 0;  ///< Video: in units of 100 ns. A stream: the offset of the first byte.
    int64_t stop = 0;
    bool syncPoint = false;
};
