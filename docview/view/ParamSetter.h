#pragma once

#include "core/snapshot/Snapshot.h"
#include "docview/view/RenderCycle.h"

#include <QObject>

class CHistory;
class IMixerOutput;

/// Gives a view other parameters: new ones, which are rendered, or those of a history item, whose caches are
/// used where it has any. The operations that return false have shown a message and changed nothing.
/// UI thread only.
class CParamSetter : public QObject {
    Q_OBJECT

public:
    CParamSetter(CRenderCycle& cycle, const CHistory& history, const IMixerOutput& mixer);

    /// Takes every parameter, and renders even when none has changed.
    bool SetSnapshot(const CSnapshot& snapshot);
    bool SetImageSize(QSize size) { return Set(&CSnapshot::imgSize, size); }
    bool SetQuality(int quality) { return Set(&CSnapshot::quality, quality); }
    bool SetAntialias(int antialias) { return Set(&CSnapshot::antialias, antialias); }
    void SetFractalType(FracType type) { Set(&CSnapshot::fracType, type); }
    bool SetMathPrec(int bits);

    void SetPalette(const DPalette& palette, Remember remember);
    void SetCycleLength(int length, Remember remember);
    void SetColorOffset(double offset, Remember remember);

    /// Makes no history item. With `recolorOnly`, the escape times at hand are used if they serve.
    bool ShowHistorySnapshot(const CRefPtr<CSnapshot>& snapshot, bool recolorOnly);
    /// Stops the render and goes back to the current history item.
    void CancelRender(bool wait);

    /// Makes an odd width even, with a message, while the engine needs that.
    void FitImageWidth(CSnapshot& snapshot) const;
    /// False, after a message, for a size that memory cannot hold.
    static bool CheckSize(const CSnapshot& snapshot, const COptionsInfo& options);

signals:
    void PaletteChanged();

private:
    template <class Value>
    bool Set(Value CSnapshot::*field, Value value)
    {
        CSnapshot snapshot = m_cycle.GetSnapshot();
        snapshot.*field = value;
        return snapshot == m_cycle.GetSnapshot() || SetSnapshot(snapshot);
    }

    /// SetSnapshot without the render.
    bool Apply(CSnapshot snapshot);
    /// Shows the caches of the snapshot that was applied last. False when it has no image that serves.
    bool UseCaches(const CSnapshot& snapshot, bool useImage);
    static bool Refuse(Shortfall shortfall = Shortfall::Frame);

    CRenderCycle& m_cycle;
    const CHistory& m_history;
    const IMixerOutput& m_mixer;
};
