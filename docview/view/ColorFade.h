#pragma once

#include "core/image/ColorTable.h"

/// A fade between two colour tables over a number of frames, during which the colours may go on cycling.
/// Only Start allocates. One thread at a time.
class CColorFade {
public:
    /// The colours that a fade starts from, and how they were built.
    struct Origin {
        const CColorTable& colors;
        int cycleLength;
    };

    /// `colorOffset` is the target's. False, with the fade stopped, when the tables are too long to be
    /// blended for every frame. `output` may be the origin's table; it gets the first frame's colours.
    bool Start(Origin origin, const CColorTable& target, double colorOffset, double frameCount,
               CColorTable& output);
    void Stop() { m_running = false; }
    bool IsRunning() const { return m_running; }

    /// Rebuilds the target at another offset; the old colours are turned by as much.
    bool Cycle(const DPalette& palette, int cycleLength, double colorOffset);
    /// Writes the next frame's colours. The step that writes exactly the target's ends the fade.
    void Step(CColorTable& output);

private:
    bool Blend(int weight, CColorTable& output) const;
    void BlendPeriod(int weight, std::span<ColorRef> colors) const;

    CColorTable m_old;
    CColorTable m_target;
    int m_oldCycle = 0;  ///< The old entries that one cycle of the offset moves the colours by.
    double m_startOffset = 0;
    double m_offset = 0;
    double m_frame = 0;
    double m_frameCount = 0;
    bool m_running = false;
};
