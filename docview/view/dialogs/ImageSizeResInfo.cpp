/*
 * Converts an image's size between pixels, inches and centimetres by way of its resolution in
 * pixels per inch. Paper sizes keep their fractions; only pixelWidth and pixelHeight are rounded.
 */
#include "docview/view/dialogs/ImageSizeResInfo.h"

#include <climits>
#include <cmath>

namespace {

constexpr double CentimetresPerInch = 2.54;

// A pixel size gets the factor 1, whatever the resolution is.
double PixelsPerUnit(SizeUnit unit, double pixelsPerInch)
{
    if (unit == SizeUnit::Pixels)
        return 1;
    return unit == SizeUnit::Inches ? pixelsPerInch : pixelsPerInch / CentimetresPerInch;
}

}  // namespace

float tagIMAGE_SIZE_RES_INFO::ToPixelsPerInch(float value, ResolutionUnit unit)
{
    return unit == ResolutionUnit::PixelsPerCentimetre ? static_cast<float>(value * CentimetresPerInch)
                                                       : value;
}

void tagIMAGE_SIZE_RES_INFO::UpdatePixelSize()
{
    const auto toPixels = [this](float size, SizeUnit unit) {
        const double pixels = std::rint(size * PixelsPerUnit(unit, GetPixelsPerInch()));
        // Converting a double that an int cannot hold is undefined, so such a size becomes 0, and
        // so does NaN, which fails the comparison. 10 cm at 72 pixels per inch is 283.46, hence
        // 283.
        return std::abs(pixels) <= INT_MAX ? static_cast<int>(pixels) : 0;
    };
    pixelWidth = toPixels(width, widthUnit);
    pixelHeight = toPixels(height, heightUnit);
}

void tagIMAGE_SIZE_RES_INFO::SetSizeUnits(SizeUnit newWidthUnit, SizeUnit newHeightUnit)
{
    const auto convert = [this](float& size, SizeUnit& unit, SizeUnit newUnit) {
        // The pixels stay unrounded, so that changing units to and fro does not shift the size.
        const double pixels = size * PixelsPerUnit(unit, GetPixelsPerInch());
        size = static_cast<float>(pixels / PixelsPerUnit(newUnit, GetPixelsPerInch()));
        unit = newUnit;
    };
    convert(width, widthUnit, newWidthUnit);
    convert(height, heightUnit, newHeightUnit);
    UpdatePixelSize();
}

void tagIMAGE_SIZE_RES_INFO::SetResolutionUnit(ResolutionUnit unit)
{
    const double divisor = unit == ResolutionUnit::PixelsPerCentimetre ? CentimetresPerInch : 1;
    // GetPixelsPerInch reads the old unit, so the new one is set afterwards. 300 per inch becomes
    // 118.11 per cm.
    resolution = static_cast<float>(GetPixelsPerInch() / divisor);
    resolutionUnit = unit;
}
