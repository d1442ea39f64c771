#pragma once

#include "core/palette/Color.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class DPalette;

/// The colour of every escape time: `count` colours that repeat with some period, and the background for
/// `count` itself and all above. Of a long table only the start is stored, so cost and size follow the
/// period, not the count; and a palette's period that is too long to be stored at all is worked out colour
/// by colour as it is looked up, so that cost follows the picture. A build that fails for want of memory
/// leaves the table as it was; one that needs no more room than the last allocates nothing. Any number of
/// threads may read a table that none changes.
class CColorTable {
public:
    [[nodiscard]] bool Create(const DPalette& palette, int count, int cycleLength, double colorOffset);
    /// `fill` is to write the colours of one period. A period outside 1 to `count` means `count`.
    [[nodiscard]] bool Create(int count, int64_t period, ColorRef background,
                              const std::function<void(std::span<ColorRef>)>& fill);

    /// The most memory that a table of a palette over that many escape times takes.
    static uint64_t GetSize(const DPalette& palette, int count, int cycleLength);

    bool IsEmpty() const { return m_count == 0; }  ///< Then everything is background: black, at first.
    int GetCount() const { return static_cast<int>(m_count); }
    int GetPeriod() const { return static_cast<int>(m_period); }
    ColorRef GetBackground() const { return m_colors.back(); }
    /// Whether every colour is at hand, rather than worked out when it is looked up.
    bool IsStored() const { return !m_palette; }

    ColorRef operator[](uint32_t escTime) const
    {
        if (m_palette)
            return escTime < m_count ? WorkOut(escTime % m_period) : GetBackground();
        const size_t stored = m_colors.size() - 1;
        if (escTime >= stored && escTime < m_count)
            return m_colors[escTime % m_period];
        return m_colors[std::min<size_t>(escTime, stored)];
    }

    /// All count + 1 entries, or none when the table is too long to be stored whole.
    std::span<const ColorRef> GetWholeTable() const;

private:
    ColorRef WorkOut(uint32_t index) const;

    uint32_t m_count = 0;
    uint32_t m_period = 0;
    std::vector<ColorRef> m_colors{0};  ///< At least one period, then the background; or only the background.
    std::shared_ptr<const DPalette> m_palette;  ///< Of a period that is worked out as it is looked up.
    double m_colorOffset = 0;
};
