/*
 * Edits a point's components as RGB or HLS, whichever the caller names, and compares points byte
 * by byte.
 */
#include "core/palette/GradientPt.h"

#include <cstring>

// Padding would hold unspecified bytes and upset the memcmp in operator==, so the size must be
// exactly four doubles.
static_assert(sizeof(CGradientPt) == 4 * sizeof(double));

namespace {

template <class Edit>
void EditColor(CGradientPt& point, bool hls, Edit edit)
{
    const auto apply = [&](auto color) {
        edit(color);
        point.Set(color);
    };
    if (hls)
        apply(point.AsHLS());
    else
        apply(point.AsRGB());
}

}  // namespace

void CGradientPt::InvertColor(bool hls)
{
    EditColor(*this, hls, [](auto& components) { components.Invert(); });
}

void CGradientPt::RotateHue(bool hls, double turns)
{
    EditColor(*this, hls, [turns](auto& components) { components.RotateHue(turns); });
}

bool CGradientPt::operator==(const CGradientPt& other) const
{
    // A NaN thus equals itself, while 0.0 and -0.0 differ.
    return std::memcmp(this, &other, sizeof other) == 0;
}
