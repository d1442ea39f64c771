#include "core/image/ColorTable.h"

#include "core/palette/Palette.h"
#include "platform/Memory.h"

namespace {

/// Up to here a lookup needs no division, and repeating the period still takes only microseconds.
constexpr uint32_t AlwaysStored = 1 << 16;

}  // namespace

bool CColorTable::Create(const DPalette& palette, int count, int cycleLength, double colorOffset)
{
    return Create(count, cycleLength, palette.background, [&](std::span<ColorRef> period) {
        palette.MakeColorTable(period.data(), static_cast<int>(period.size()), 0, colorOffset);
    });
}

bool CColorTable::Create(int count, int64_t period, ColorRef background,
                         const std::function<void(std::span<ColorRef>)>& fill)
{
    const uint32_t newCount = std::max(count, 0);
    const uint32_t newPeriod = period > 0 && period < newCount ? static_cast<uint32_t>(period) : newCount;
    const size_t stored = std::clamp(AlwaysStored, newPeriod, newCount);
    const size_t growth = stored < m_colors.capacity() ? 0 : (stored + 1) * sizeof(ColorRef);
    if (!TryAllocate(growth, [&] { m_colors.resize(stored + 1); }))
        return false;

    m_count = newCount;
    m_period = newPeriod;
    if (m_period > 0)
        fill({m_colors.data(), m_period});
    for (size_t filled = m_period; filled < stored; filled *= 2)
        std::copy_n(m_colors.data(), std::min(filled, stored - filled), m_colors.data() + filled);
    m_colors.back() = background;
    return true;
}

std::span<const ColorRef> CColorTable::GetWholeTable() const
{
    return m_colors.size() > m_count ? m_colors : std::span<const ColorRef>();
}
