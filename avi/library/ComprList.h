#pragma once

#include "avi/graph/filters/Compressor.h"

#include <QStringList>

#include <memory>
#include <vector>

class CFilterGraph;

/// The installed compressors, each with its settings, and which of them is selected. The last entry stands
/// for no compression. An operation that fails keeps its cause as the last result. One thread at a time.
class CComprList {
public:
    /// Fills the list, once, and selects the last entry.
    void Enumerate();
    const QStringList& GetNames() const { return m_names; }

    void Select(int index) { m_selected = index; }
    int GetSelectedIndex() const { return m_selected; }
    /// Null for no compression.
    CCompressor* GetSelected() const;

    /// Names the graph, which holds just its source, and the multiplexer for the trials that follow.
    void Attach(CFilterGraph& graph, IFilter& mux);
    /// Whether the selected compressor, as it is set now, can encode the attached graph's movie.
    bool TrialConnect();

    bool SetQuality(double quality);
    bool SetDataRate(int bitsPerSecond);
    bool SetKeyFrameRate(int frames);
    bool SetPFramesPerKey(int frames);
    bool SetWindowSize(int frames);

    CVideoComprState GetState() const;
    /// Selects the entry of that name. Settings that it refuses keep their values.
    bool SetState(const CVideoComprState& state);

    Result GetLastResult() const { return m_lastResult; }

private:
    bool SetCount(CompressionCap cap, int32_t CCompressor::Parms::*setting, int value);
    bool Check(Result result);

    QStringList m_names;
    std::vector<std::unique_ptr<CCompressor>> m_compressors;  ///< One for each name but the last.
    int m_selected = 0;
    CFilterGraph* m_graph = nullptr;
    IFilter* m_mux = nullptr;
    Result m_lastResult = Result::Ok;
};
