// Colours as they are stored (ColorRef) and as they are blended (DRGB, DHLS). Any thread.
#pragma once

#include <cstdint>

/// 0x00BBGGRR.
using ColorRef = uint32_t;

constexpr ColorRef MakeColorRef(uint8_t red, uint8_t green, uint8_t blue)
{
    return red | ColorRef{green} << 8 | ColorRef{blue} << 16;
}

constexpr uint8_t GetRed(ColorRef color)
{
    return static_cast<uint8_t>(color);
}

constexpr uint8_t GetGreen(ColorRef color)
{
    return static_cast<uint8_t>(color >> 8);
}

constexpr uint8_t GetBlue(ColorRef color)
{
    return static_cast<uint8_t>(color >> 16);
}

class QColor;
QColor ToQColor(ColorRef color);
ColorRef ToColorRef(const QColor& color);

inline constexpr double DegreesPerTurn = 360;

/// Red, green and blue, each from 0 to 1.
struct DRGB {
    double r = 0;
    double g = 0;
    double b = 0;

    static DRGB FromColorRef(ColorRef color);
    ColorRef ToColorRef() const;
    void Invert();
    void RotateHue(double turns);
    bool operator==(const DRGB&) const = default;
};

/// Hue in turns, of any size; lightness and saturation from 0 to 1.
struct DHLS {
    double h = 0;
    double l = 0;
    double s = 0;

    void Invert();
    void RotateHue(double turns);
    bool operator==(const DHLS&) const = default;
};

DRGB HLSToRGB(const DHLS& color);
DHLS RGBToHLS(const DRGB& color);

/// The same conversions with the hue in degrees, from 0 to 360.
DRGB HLSToRGBDeg(double hue, double lightness, double saturation);
DHLS RGBToHLSDeg(double red, double green, double blue);
