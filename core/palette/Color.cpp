/*
 * Converts colours between the packed form, RGB fractions and HLS, and inverts them or turns their
 * hue. Turning an RGB colour goes through HLS and back. The conversions in turns wrap those in
 * degrees, which hold the arithmetic; HLSToRGBDeg samples one curve, HLSValue, three times, a
 * third of a turn apart.
 */
#include "core/palette/Color.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

constexpr double ChannelMax = 255;
constexpr double DegreesPerSector = 60;
// A gradient may run through red, from hue 0.9 to 1.1, so stored hues wrap only after two turns.
constexpr double StoredHueRange = 2;

// The component must lie in 0 to 1, as the cast keeps just the low byte. Rounding to nearest
// brings a stored byte back unchanged from its fraction.
uint8_t ToChannel(double component)
{
    return static_cast<uint8_t>(std::lrint(component * ChannelMax));
}

/// One channel: it rises from m1 to m2 over a sector, stays for two, and falls over the fourth.
double HLSValue(double hue, double m1, double m2)
{
    // The caller shifts a hue of 0 to 360 by up to 120 degrees either way, so one turn is enough
    // to bring it back.
    if (hue < 0)
        hue += DegreesPerTurn;
    else if (hue > DegreesPerTurn)
        hue -= DegreesPerTurn;

    if (hue < DegreesPerSector)
        return m1 + (m2 - m1) * hue / DegreesPerSector;
    if (hue < 3 * DegreesPerSector)
        return m2;
    if (hue < 4 * DegreesPerSector)
        return m1 + (m2 - m1) * (4 * DegreesPerSector - hue) / DegreesPerSector;
    return m1;
}

}  // namespace

QColor ToQColor(ColorRef color)
{
    return {GetRed(color), GetGreen(color), GetBlue(color)};
}

ColorRef ToColorRef(const QColor& color)
{
    return MakeColorRef(color.red(), color.green(), color.blue());
}

DRGB DRGB::FromColorRef(ColorRef color)
{
    return {GetRed(color) / ChannelMax, GetGreen(color) / ChannelMax, GetBlue(color) / ChannelMax};
}

ColorRef DRGB::ToColorRef() const
{
    return MakeColorRef(ToChannel(r), ToChannel(g), ToChannel(b));
}

void DRGB::Invert()
{
    *this = {1 - r, 1 - g, 1 - b};
}

void DRGB::RotateHue(double turns)
{
    DHLS color = RGBToHLS(*this);
    color.RotateHue(turns);
    *this = HLSToRGB(color);
}

void DHLS::Invert()
{
    // Half a turn and the mirrored lightness match 1 - x on each RGB channel: red (0, 0.5, 1)
    // becomes cyan (0.5, 0.5, 1).
    RotateHue(0.5);
    l = 1 - l;
}

void DHLS::RotateHue(double turns)
{
    h = std::fmod(h + turns, StoredHueRange);
}

DRGB HLSToRGB(const DHLS& color)
{
    double hue = std::fmod(color.h, 1);
    if (hue < 0)
        hue += 1;
    return HLSToRGBDeg(hue * DegreesPerTurn, color.l, color.s);
}

DHLS RGBToHLS(const DRGB& color)
{
    DHLS result = RGBToHLSDeg(color.r, color.g, color.b);
    result.h /= DegreesPerTurn;
    return result;
}

DRGB HLSToRGBDeg(double hue, double lightness, double saturation)
{
    const double m2 =
        lightness <= 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double m1 = 2 * lightness - m2;
    constexpr double Third = DegreesPerTurn / 3;
    return {HLSValue(hue + Third, m1, m2), HLSValue(hue, m1, m2), HLSValue(hue - Third, m1, m2)};
}

DHLS RGBToHLSDeg(double red, double green, double blue)
{
    const auto [min, max] = std::minmax({red, green, blue});
    const double lightness = (max + min) / 2;
    if (max == min)
        return {0, lightness, 0};

    // Greys have returned above, so neither divisor is zero: max + min is 0 only for black, 2 -
    // max - min only for white.
    const double range = max - min;
    const double saturation = lightness <= 0.5 ? range / (max + min) : range / (2 - max - min);
    // Hues are measured from the largest channel: red at sector 0, green at 2, blue at 4. (1, 0,
    // 0.5) gives -0.5, or -30 degrees, which ends as 330.
    double sector = 4 + (red - green) / range;
    if (red == max)
        sector = (green - blue) / range;
    else if (green == max)
        sector = 2 + (blue - red) / range;
    const double hue = sector * DegreesPerSector;
    return {hue < 0 ? hue + DegreesPerTurn : hue, lightness, saturation};
}
