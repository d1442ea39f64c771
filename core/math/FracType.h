#pragma once

#include <cstdint>

/// The numbers are stored in files and sent to render servers. Any other one renders nothing.
enum class FracType : int32_t { Mandelbrot, Newton, Mandelbar };
