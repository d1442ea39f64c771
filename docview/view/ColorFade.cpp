/*
 * Fades one color table into another by building a blended table for each frame. Start keeps both
 * tables and writes the blend at weight 0; each Step then raises the weight until the target
 * itself is written. Cycle may come between steps: it rebuilds the target, and the old colors are
 * turned by the same offset while blending. To save work, only one period of the blend is
 * calculated.
 */
#include "docview/view/ColorFade.h"

#include "docview/view/Crossfade.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Blending more entries than this would take longer than a frame.
constexpr int64_t LongestBlend = 1 << 22;

/// After how many entries a blend of the two repeats.
int64_t GetBlendPeriod(const CColorTable& old, const CColorTable& target)
{
    if (target.GetCount() > old.GetCount())
        return target.GetCount();
    // Periods of 4 and 6 repeat together after 12 entries, or not at all within a shorter table.
    // The 64 bits hold the multiple of two large periods.
    return std::min<int64_t>(std::lcm<int64_t>(old.GetPeriod(), target.GetPeriod()), target.GetCount());
}

ColorRef BlendColors(ColorRef from, ColorRef to, int weight)
{
    const auto blend = [=](auto channel) {
        // From 100 to 200 at weight 128: (100 * 384 + 200 * 128) / 512 = 125.
        return (channel(from) * (FullFadeWeight - weight) + channel(to) * weight) / FullFadeWeight;
    };
    return MakeColorRef(blend(GetRed), blend(GetGreen), blend(GetBlue));
}

}  // namespace

bool CColorFade::Start(Origin origin, const CColorTable& target, double colorOffset, double frameCount,
                       CColorTable& output)
{
    Stop();
    if (!origin.colors.IsStored() || !target.IsStored() || origin.colors.GetPeriod() > LongestBlend ||
        GetBlendPeriod(origin.colors, target) > LongestBlend)
        return false;

    // Kept before Blend writes, because `output` may be the very table that the origin refers to.
    m_old = origin.colors;
    m_target = target;
    // Without a cycle length the whole table counts as one cycle, and a longer one is cut to the
    // table.
    m_oldCycle = origin.cycleLength > 0 ? std::min(origin.cycleLength, m_old.GetCount()) : m_old.GetCount();
    m_startOffset = colorOffset;
    m_offset = colorOffset;
    m_frame = 0;
    m_frameCount = frameCount;
    m_running = Blend(0, output);
    return m_running;
}

bool CColorFade::Cycle(const DPalette& palette, int cycleLength, double colorOffset)
{
    m_offset = colorOffset;
    return m_target.Create(palette, m_target.GetCount(), cycleLength, colorOffset);
}

void CColorFade::Step(CColorTable& output)
{
    // With 4 frames the steps blend at weights 0, 128, 256 and 384, and the fifth writes the
    // target. A count of 0 ends at once, before the division. A failed blend also ends on the
    // target.
    m_running = m_frame < m_frameCount && Blend(ToFadeWeight(m_frame++ / m_frameCount), output);
    if (!m_running)
        output = m_target;
}

bool CColorFade::Blend(int weight, CColorTable& output) const
{
    // In a longer table the old background fades within the entry that follows the old ones, so
    // the background proper is the target's from the start.
    const bool hasGrown = m_target.GetCount() > m_old.GetCount();
    const ColorRef background = hasGrown
                                    ? m_target.GetBackground()
                                    : BlendColors(m_old.GetBackground(), m_target.GetBackground(), weight);
    return output.Create(m_target.GetCount(), GetBlendPeriod(m_old, m_target), background,
                         [this, weight](std::span<ColorRef> colors) { BlendPeriod(weight, colors); });
}

void CColorFade::BlendPeriod(int weight, std::span<ColorRef> colors) const
{
    const double turned = m_offset - m_startOffset;
    // A turn of -0.25 counts as 0.75, which shifts a cycle of 256 entries by 192.
    const auto shift = static_cast<uint32_t>(std::lrint((turned - std::floor(turned)) * m_oldCycle));
    const uint32_t oldCount = m_old.GetCount();
    for (uint32_t i = 0; i < colors.size(); ++i) {
        // What was the background turns into a colour; the entries beyond it have nothing to fade from.
        ColorRef old = m_target[i];
        if (i < oldCount)
            old = m_old[(shift + i) % m_old.GetPeriod()];
        else if (i == oldCount)
            old = m_old.GetBackground();
        colors[i] = BlendColors(old, m_target[i], weight);
    }
}
