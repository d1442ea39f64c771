#pragma once

#include "core/image/ColorTable.h"
#include "docview/view/ColorFade.h"
#include "docview/view/MixerOutput.h"
#include "net/engine/NetEngine.h"

#include <QPoint>

/// A view's engine. Beside the colours of its own picture it keeps those of the mixer's output, which cycle
/// by themselves and, while the output is live, fade to new colours instead of jumping. What runs once per
/// output frame allocates nothing. An operation that returns false found no memory for the colours, and has
/// changed nothing. UI thread only.
class CTweenEngine : public CNetEngine {
public:
    /// Both must outlive the engine.
    CTweenEngine(IServerPool& servers, const IMixerOutput& mixer);
    ~CTweenEngine() override;

    /// New colours for the picture and for the output. A new `colorCount` cancels the render.
    [[nodiscard]] bool SetColors(const DPalette& palette, int colorCount, int cycleLength,
                                 double colorOffset);
    /// Cycles the picture's colours, without a fade.
    bool SetColorOffset(const DPalette& palette, int cycleLength, double colorOffset);
    /// Cycles the output's colours, also during a fade, and leaves the picture's.
    bool SetOutputColorOffset(const DPalette& palette, int cycleLength, double colorOffset);

    /// Off ends a fade and gives the output the picture's colours. On leaves a fade running.
    void SetTweening(bool on);
    bool IsTweening() const { return m_fade.IsRunning(); }
    void TweenStep();
    const CColorTable& GetOutputColors() const { return m_hasOwnOutput ? m_output : GetColorTable(); }

    /// Makes one output frame, of 24 or 32 bits, from the escape times as they are, also during a render;
    /// a fade moves on by a step. The bitmap has the picture's size or, when `windowed`, shows the part that
    /// starts at column (its own width - origin.x) and row origin.y, kept within the picture.
    /// False, with the bitmap untouched, when there are no escape times for a bitmap of that size.
    bool MapToDib(CDib& dib, bool windowed = false, QPoint origin = {});

private:
    const IMixerOutput& m_mixer;
    CColorFade m_fade;
    CColorTable m_output;
    bool m_hasOwnOutput = false;  ///< Until it cycles or fades, the output uses the picture's table.
    int m_cycleLength = 0;        ///< Of the output's colours.
};
