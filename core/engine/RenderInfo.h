#pragma once

#include <cstdint>
#include <limits>

/// The numbers are stored in files and packets. Any other value is legal, and renders nothing.
enum class FracType : int32_t {
    Mandelbrot = 0,
    Newton = 1,
    Mandelbar = 2,
    ColorOnly = std::numeric_limits<int32_t>::max(),  ///< Colours the escape times that are there.
};

inline constexpr int MinExponent = 2;
inline constexpr int MaxExponent = 13;

/// A request to the engine.
struct RENDER_INFO {
    uint32_t* escTimes = nullptr;  ///< Gets width x height counts, row 0 first. Strips bring their own.
    FracType fracType = FracType::Mandelbrot;
    int width = 0;     ///< In samples; at least 2.
    int height = 0;    ///< In samples; at least 2.
    int renderId = 0;  ///< Comes back in the messages, so that stale ones can be told.
    int maxIterations = 0;
    bool deepZoom = false;  ///< Iterate in big floats. Exponent 2 only.
    uint8_t exponent = 0;   ///< Outside MinExponent to MaxExponent nothing is rendered. Newton has none.
};
