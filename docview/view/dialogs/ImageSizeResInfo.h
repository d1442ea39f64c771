#pragma once

/// In the order of the dialog's lists; the numbers are also stored in the settings.
enum class SizeUnit { Pixels, Inches, Centimetres };
enum class ResolutionUnit { PixelsPerInch, PixelsPerCentimetre };

/// An image's size in pixels or on paper, and the resolution that links the two. Any thread.
struct tagIMAGE_SIZE_RES_INFO {
    float width = 0;
    SizeUnit widthUnit = SizeUnit::Pixels;
    float height = 0;
    SizeUnit heightUnit = SizeUnit::Pixels;
    float resolution = 0;
    ResolutionUnit resolutionUnit = ResolutionUnit::PixelsPerInch;
    int pixelWidth = 0;  ///< As UpdatePixelSize left it: 0 when an int cannot hold it.
    int pixelHeight = 0;

    static float ToPixelsPerInch(float value, ResolutionUnit unit);
    float GetPixelsPerInch() const { return ToPixelsPerInch(resolution, resolutionUnit); }
    void UpdatePixelSize();

    /// These convert the values, so the image stays as large as it is. They need a resolution above 0.
    void SetSizeUnits(SizeUnit newWidthUnit, SizeUnit newHeightUnit);
    void SetResolutionUnit(ResolutionUnit unit);

    bool operator==(const tagIMAGE_SIZE_RES_INFO&) const = default;
};
