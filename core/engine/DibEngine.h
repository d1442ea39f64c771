#pragma once

#include "core/engine/Engine.h"
#include "core/image/ColorTable.h"
#include "core/image/Colorize.h"
#include "core/image/Dib.h"
#include "core/util/ArrayEx.h"

#include <QSize>

#include <memory>
#include <mutex>
#include <span>

class DPalette;

/// An engine with a picture: it owns the escape times, the colour table and the frame, which is complete
/// when the CRenderDoneMsg arrives. The renderers colour a second bitmap that becomes the frame only on the
/// UI thread, so the frame may be read, and the colours changed, at any time.
///
/// An operation that returns false has changed nothing. UI thread only.
class CDibEngine : public CEngine {
public:
    ~CDibEngine() override;

    /// Cancels the render and zeroes the escape times. The width is made even while SSE2 is in use; a
    /// frame of the same size keeps its picture. `bitCount` is 24 or 32.
    [[nodiscard]] bool CreateFrame(int width, int height, int bitCount, int antialias);
    /// Cancels the render and takes the bitmap over. The escape times stay, if its size is the frame's.
    [[nodiscard]] bool AttachFrame(CDib&& frame);
    /// Cancels the render and copies a picture of the frame's size and depth into it.
    [[nodiscard]] bool SetFrameBits(const CDib& image);
    /// Lends the frame out until the same call takes it back; nothing else may be called in between.
    /// Lending the escape times too cancels a full render, so ask for them only while they are valid.
    void SwapFrame(CDib& frame, CArrayEx<uint32_t>* escTimes = nullptr);
    void DestroyFrame();
    /// The last finished picture. Its pixels may move with the next call of any operation.
    const CDib& GetFrame() const;

    [[nodiscard]] bool SetAntialias(int antialias);  ///< A new factor cancels the render.
    [[nodiscard]] bool AllocEscTimes();              ///< Cancels the render.
    void FreeEscTimes();                             ///< Cancels the render.
    /// Cancels the render and copies the counts in, if there is one for each sample.
    [[nodiscard]] bool SetEscTimes(std::span<const uint32_t> escTimes);
    QSize GetEscSize() const { return m_escSize; }              ///< In samples.
    uint32_t* GetEscTimeBuffer() { return m_escTimes.data(); }  ///< For RENDER_INFO.
    /// Not to be read during a full render, except by Colorize().
    const CArrayEx<uint32_t>& GetEscTimes() const { return m_escTimes; }
    /// All the escape times, for Colorize().
    SampleWindow GetSamples() const { return {m_escTimes.data(), m_escSize.width(), m_antialias}; }

    /// Cancels the render and builds the table.
    [[nodiscard]] bool SetColorTable(const DPalette& palette, int colorCount, int cycleLength,
                                     double colorOffset);
    /// Leaves the render running: its picture gets the new colours, however far it has come.
    void ReplaceColorTable(CColorTable table);
    const CColorTable& GetColorTable() const { return *m_colorTable; }

    /// Colours the frame from the escape times, here and now.
    void MakeDib();

    void Render(const RENDER_INFO& request, const CBigRect& bounds) override;
    /// Renders with FracType::ColorOnly.
    void RenderColors(int renderId);

protected:
    void OnRendererDone(CRenderer& renderer) override;
    /// Call it between cancelling one render and starting the next, which would paint over its picture.
    /// Returns the colours of the picture that became the frame, or null when none was waiting.
    std::shared_ptr<const CColorTable> TakeFinishedFrame() const;

private:
    bool Reshape(QSize size, int bitCount, int antialias);
    void Settle();
    void Paint(CDib& target, const CColorTable& colors, const CWorkerThread* thread = nullptr) const;

    // These change only while the renderers are idle.
    QSize m_frameSize{0, 0};
    QSize m_escSize{0, 0};
    int m_antialias = 0;
    CArrayEx<uint32_t> m_escTimes;

    mutable CDib m_frame;
    mutable CDib m_nextFrame;  ///< The last renderer's while m_nextColors is null, else the UI thread's.

    mutable std::mutex m_colorMutex;  ///< Guards the two pointers; the tables themselves never change.
    std::shared_ptr<const CColorTable> m_colorTable = std::make_shared<CColorTable>();
    mutable std::shared_ptr<const CColorTable> m_nextColors;  ///< What m_nextFrame was finished in.
};
