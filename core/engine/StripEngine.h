#pragma once

#include "core/engine/DibEngine.h"

#include <memory>
#include <span>

struct StripDone {
    int renderId;
    int renderer;
};
using CStripDoneMsg = CMessage<UWM_STRIPDONE, StripDone>;

/// An engine whose renderers can also be given rows one range at a time. A row has the same counts whether
/// it comes from a strip or from a whole-image render. UI thread only.
class CStripEngine : public CDibEngine {
public:
    enum class StripState { Off, Strips, Coloring };

    ~CStripEngine() override;

    /// Stops the running render, and prepares strips of this one.
    void BeginStrips(const RENDER_INFO& request, const CBigRect& bounds);
    /// Has a renderer fill `buffer` with the rows from `firstRow` up to `endRow`, which may be none; a
    /// CStripDoneMsg follows. Until then, or a waiting cancel, renderer and buffer are not to be touched.
    /// False, and no message, for rows or a renderer that don't exist and after a cancel.
    bool RenderStrip(int renderer, int firstRow, int endRow, uint32_t* buffer);
    /// Copies whole rows into the escape times. False when they don't fit, and after a cancel.
    bool StoreRows(int firstRow, std::span<const uint32_t> counts);
    /// Colours the stored rows on the engine's threads; a CRenderDoneMsg follows.
    void FinishStrips();

    /// A cancel leaves it as it is; a whole-image render turns it off.
    StripState GetStripState() const { return m_stripState; }

    void Render(const RENDER_INFO& request, const CBigRect& bounds) override;
    void Cancel(bool wait) override;

protected:
    void OnRendererDone(CRenderer& renderer) override;

private:
    StripState m_stripState = StripState::Off;
    std::shared_ptr<const CKernel> m_stripKernel;  ///< Null unless strips may be started.
};
