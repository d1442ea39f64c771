#pragma once

#include "avi/filter/IPictave.h"
#include "avi/filter/PictaveStream.h"
#include "avi/graph/base/Filter.h"

/// The filter at the head of the graph: it turns the bitmaps that it is given into video. Any thread.
class CPictaveSource final : public IFilter, public IPictave {
public:
    CPictaveSource();
    ~CPictaveSource() override;

    /// Whether any is alive, which keeps the module loaded.
    static bool HasInstances();

    COutputPin* GetOutputPin() override { return &m_pin; }
    void* QueryInterface(const QUuid& id) override;
    Result Run() override { return m_pin.Run(); }
    Result Stop() override { return m_pin.Stop(); }

    Result SetParms(const tagPICTAVE_PARMS* parms) override;
    Result AddFrame(const tagPICTAVE_BITMAP* bitmap) override { return m_pin.AddFrame(bitmap); }

private:
    CPictaveStream m_pin;
};
