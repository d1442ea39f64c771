#include "core/image/ColorTable.h"

#include "core/palette/GradientIter.h"
#include "core/palette/Palette.h"
#include "platform/Memory.h"

#include <cmath>

namespace {

/// Up to here a lookup needs no division, and repeating the period still takes only microseconds.
constexpr uint32_t AlwaysStored = 1 << 16;
/// A palette's period beyond this is not stored: filling it would take longer than a step of colour cycling
/// may, and a picture of a usual size looks up fewer colours than that.
constexpr uint32_t LongestStoredPeriod = 1 << 18;

uint32_t PeriodOf(uint32_t count, int64_t period)
{
    return period > 0 && period < count ? static_cast<uint32_t>(period) : count;
}

/// The entries before the background of a table whose period is stored.
size_t GetStoredCount(uint32_t count, uint32_t period)
{
    return std::clamp(AlwaysStored, period, count);
}

}  // namespace

uint64_t CColorTable::GetSize(const DPalette& palette, int count, int cycleLength)
{
    const uint32_t colors = std::max(count, 0);
    const uint32_t period = PeriodOf(colors, cycleLength);
    if (period > LongestStoredPeriod)
        return sizeof(ColorRef) + sizeof(DPalette) +
               static_cast<uint64_t>(palette.size()) * sizeof(CGradientPt);
    return (GetStoredCount(colors, period) + 1) * sizeof(ColorRef);
}

bool CColorTable::Create(const DPalette& palette, int count, int cycleLength, double colorOffset)
{
    const uint32_t newCount = std::max(count, 0);
    const uint32_t newPeriod = PeriodOf(newCount, cycleLength);
    if (newPeriod <= LongestStoredPeriod) {
        return Create(count, cycleLength, palette.background, [&](std::span<ColorRef> period) {
            palette.MakeColorTable(period.data(), static_cast<int>(period.size()), 0, colorOffset);
        });
    }

    // Cycling asks for the same palette at every step, and a copy of it would be the only allocation.
    std::shared_ptr<const DPalette> copy = m_palette;
    if (!copy || !(*copy == palette)) {
        if (!TryAllocate(sizeof(DPalette), [&] { copy = std::make_shared<const DPalette>(palette); }))
            return false;
    }
    m_count = newCount;
    m_period = newPeriod;
    m_colors.resize(1);
    m_colors.back() = palette.background;
    m_palette = std::move(copy);
    m_colorOffset = colorOffset;
    return true;
}

bool CColorTable::Create(int count, int64_t period, ColorRef background,
                         const std::function<void(std::span<ColorRef>)>& fill)
{
    const uint32_t newCount = std::max(count, 0);
    const uint32_t newPeriod = PeriodOf(newCount, period);
    const size_t stored = GetStoredCount(newCount, newPeriod);
    const size_t growth = stored < m_colors.capacity() ? 0 : (stored + 1) * sizeof(ColorRef);
    if (!TryAllocate(growth, [&] { m_colors.resize(stored + 1); }))
        return false;

    m_count = newCount;
    m_period = newPeriod;
    m_palette.reset();
    if (m_period > 0)
        fill({m_colors.data(), m_period});
    for (size_t filled = m_period; filled < stored; filled *= 2)
        std::copy_n(m_colors.data(), std::min(filled, stored - filled), m_colors.data() + filled);
    m_colors.back() = background;
    return true;
}

ColorRef CColorTable::WorkOut(uint32_t index) const
{
    // As DPalette::MakeColorTable has it for an entry of the period.
    const auto period = static_cast<int>(m_period);
    double step = std::fmod(static_cast<int>(index) + period * m_colorOffset, period);
    if (step < 0)
        step += period;
    return CGradientIter(*m_palette).GetColor(step / period).ToColorRef();
}

std::span<const ColorRef> CColorTable::GetWholeTable() const
{
    return m_colors.size() > m_count ? m_colors : std::span<const ColorRef>();
}
