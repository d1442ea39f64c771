#pragma once

#include "core/snapshot/Snapshot.h"
#include "core/util/Benchmark.h"
#include "core/util/OptionsInfo.h"
#include "docview/history/UndoCode.h"
#include "docview/view/TweenEngine.h"
#include "docview/view/ViewContext.h"

#include <QObject>
#include <QRectF>

#include <cstdint>
#include <optional>
#include <vector>

/// The units of the plane that the image's height spans at zoom 1.
inline constexpr double PlaneHeight = 3;

enum class RenderState { Idle, Full, ColorPass };

/// What becomes of a change of colors.
enum class Remember {
    No,        ///< Neither a history item nor an undo step.
    Item,      ///< Both.
    Coalesce,  ///< Both, in place of those of the last edit when that was of the same kind.
};

/// What memory could not hold for new parameters.
enum class Shortfall { None, Frame, Colors };

/// The history item that a render is to make.
struct PendingItem {
    UndoCode code = UndoCode::None;
    bool coalesce = false;
};

/// A view's parameters and its engine: turns changes into render requests, of which only the last counts, and
/// tells of their completion. UI thread only.
class CRenderCycle : public QObject {
    Q_OBJECT

public:
    CRenderCycle(const ViewContext& context, const COptionsInfo& options);

    /// Gives the engine the threads and kernels that the options ask for. A running render starts over.
    bool ConfigureEngine();

    const CSnapshot& GetSnapshot() const { return m_snapshot; }
    /// Takes the parameters, and suspends a running render: a new request or Abandon must follow. Changes
    /// nothing when they are not valid (a shortfall of the frame) or memory cannot hold them.
    Shortfall SetSnapshot(const CSnapshot& snapshot);
    /// Whether memory can hold a render of the snapshot, and the history item that it makes.
    static bool HasMemoryFor(const CSnapshot& snapshot, const COptionsInfo& options);
    /// For the place and the colors; a render or a recoloring follows.
    CSnapshot& EditSnapshot() { return m_snapshot; }
    CTweenEngine& GetEngine() { return m_engine; }
    const CDib& GetFrame() const { return m_engine.GetFrame(); }
    RenderState GetState() const { return m_state; }
    bool IsDeferred() const { return m_deferred; }
    /// Whether the engine's frame, and its escape times, are those of the snapshot.
    bool HasImage() const { return m_imageValid; }
    bool HasEscTimes() const { return m_escTimesValid; }
    double GetRenderTime() const { return m_renderTime; }

    /// Renders the snapshot and makes a history item of it. Does nothing under a CDeferRender.
    void StartRender();
    /// Shows the snapshot's colors: through the running render, else from the escape times, else by
    /// rendering. False when memory cannot hold the colors.
    bool Recolor(Remember remember, UndoCode code);
    /// Stops the render, and forgets what it was for.
    void Abandon(bool wait = true);
    /// Stops the engine, and keeps the request for Resume. A new request also ends the suspension.
    void Suspend();
    void Resume();
    void NotifyParamsChanged() { emit ParamsChanged(); }

    // What the running render is for.
    bool WillAddItem() const { return m_pending.has_value(); }
    void SetPendingUndo(UndoCode code, bool coalesce = false);
    void SkipHistoryItem() { m_pending.reset(); }
    /// Ask before the edit starts its render.
    bool CanCoalesce(UndoCode code) const;
    /// The render is of this history item, whose thumbnail stands in for it and which then caches the image.
    void SetShownSnapshot(CRefPtr<CSnapshot> snapshot);
    const CSnapshot* GetShownSnapshot() const { return m_shown.Get(); }
    /// While on, renders make no history items and show no progress.
    void SetContinuous(bool on);
    /// Makes an item of the snapshot, as soon as its image is there.
    void AddHistoryItem(UndoCode code);

    /// The part of the last image that the coming one will show, with the whole image as the unit square.
    const std::optional<QRectF>& GetPreview() const { return m_preview; }
    void SetPreview(std::optional<QRectF> preview) { m_preview = preview; }

    /// These take the place of a render. What does not have the frame's size is refused.
    bool SetImage(const CDib& image);
    void SetEscTimes(const CRefEscTimeArray& escTimes);
    /// Maps the escape times through the engine's colors, here and now.
    void RedrawFrame();

    bool HasProgress() const;
    double GetProgress() const;  ///< From 0 to 1.
    /// How many samples have each escape time below the quality. The counts end with the last that is not 0.
    bool GetHistogram(std::vector<uint32_t>& counts, uint32_t& maxCount) const;

signals:
    void ParamsChanged();
    void StateChanged();
    void ImageChanged();
    void EscTimesChanged();
    /// The image is to become a history item. `zoomedInto` is its place in the image before it.
    void ItemDue(PendingItem item, std::optional<QRectF> zoomedInto);
    /// The image is that of this history item.
    void ShownRendered(CSnapshot& snapshot);
    void FrameRendered();

protected:
    void customEvent(QEvent* event) override;

private:
    friend class CDeferRender;

    bool SetColors(const CSnapshot& snapshot);
    void Begin(RenderState state);
    void Launch();
    void OnRenderDone();
    void EndRender();

    ViewContext m_context;
    const COptionsInfo& m_options;
    CSnapshot m_snapshot;
    CTweenEngine m_engine;
    RenderState m_state = RenderState::Idle;
    int m_renderId = 0;  ///< A message that carries another is stale.
    bool m_inStrips = false;
    bool m_imageValid = false;
    bool m_escTimesValid = false;
    bool m_deferred = false;
    bool m_suspended = false;
    bool m_continuous = false;
    std::optional<PendingItem> m_pending;
    CRefPtr<CSnapshot> m_shown;
    std::optional<QRectF> m_preview;
    CBenchmark m_clock;
    double m_renderTime = 0;
};

/// A part of the unit square as the same part of `whole`.
inline QRectF MapFromUnitSquare(const QRectF& part, const QRectF& whole)
{
    return {whole.x() + part.x() * whole.width(), whole.y() + part.y() * whole.height(),
            part.width() * whole.width(), part.height() * whole.height()};
}
