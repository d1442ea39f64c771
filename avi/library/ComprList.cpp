/*
 * Keeps one compressor object per installed codec and passes settings on to the selected one.
 * Enumerate has to come first, since names, compressors and the selected index all depend on the
 * order it sets up. The setters and the trial report through Check, which overwrites the last
 * result on failure and never resets it, so that result means something only after a call has
 * returned false.
 */
#include "avi/library/ComprList.h"

#include "avi/graph/FilterGraph.h"

namespace {

using Parms = CCompressor::Parms;

}  // namespace

void CComprList::Enumerate()
{
    if (!m_names.isEmpty())
        return;
    for (const Codec* codec : GetInstalledCodecs()) {
        m_names.append(codec->name);
        m_compressors.push_back(std::make_unique<CCompressor>(*codec));
    }
    m_names.append(CVideoComprState::UncompressedName);
    Select(static_cast<int>(m_compressors.size()));
}

CCompressor* CComprList::GetSelected() const
{
    // With three codecs the indexes 0 to 2 are compressors, and 3 is the uncompressed entry.
    // Before Enumerate, index 0 is not below a size of 0, so this gives null as well.
    return m_selected < std::ssize(m_compressors) ? m_compressors[m_selected].get() : nullptr;
}

void CComprList::Attach(CFilterGraph& graph, IFilter& mux)
{
    m_graph = &graph;
    m_mux = &mux;
}

bool CComprList::TrialConnect()
{
    CCompressor* compressor = GetSelected();
    if (!compressor)
        return true;
    const bool connected = Check(m_graph->Append(*compressor)) && Check(m_graph->Append(*m_mux));
    // Disconnects after a failed trial too, so that the graph is back to its source alone for the
    // next trial or the real connection.
    m_graph->Disconnect();
    return connected;
}

bool CComprList::SetQuality(double quality)
{
    CCompressor* compressor = GetSelected();
    return Check(compressor ? compressor->SetQuality(quality) : Result::NotImplemented);
}

bool CComprList::SetDataRate(int bitsPerSecond)
{
    return SetCount(CompressionCap::Crunch, &Parms::dataRate, bitsPerSecond);
}

bool CComprList::SetKeyFrameRate(int frames)
{
    return SetCount(CompressionCap::KeyFrame, &Parms::keyFrameRate, frames);
}

bool CComprList::SetPFramesPerKey(int frames)
{
    return SetCount(CompressionCap::BFrame, &Parms::pFramesPerKey, frames);
}

bool CComprList::SetWindowSize(int frames)
{
    return SetCount(CompressionCap::Window, &Parms::windowSize, frames);
}

bool CComprList::SetCount(CompressionCap cap, int32_t Parms::*setting, int value)
{
    CCompressor* compressor = GetSelected();
    return Check(compressor ? compressor->SetCount(cap, setting, value) : Result::NotImplemented);
}

CVideoComprState CComprList::GetState() const
{
    if (const CCompressor* compressor = GetSelected())
        return {m_names[m_selected], compressor->GetState(), compressor->GetParms()};
    return {CVideoComprState::UncompressedName};
}

bool CComprList::SetState(const CVideoComprState& state)
{
    const qsizetype index = m_names.indexOf(state.name);
    // An unknown name leaves the selection untouched.
    if (index < 0)
        return Check(Result::CompressorNotFound);
    Select(static_cast<int>(index));
    CCompressor* compressor = GetSelected();
    if (!compressor)
        return true;
    // The results of these five calls are dropped; only the name and the codec's own state decide
    // what is returned.
    SetQuality(state.parms.quality);
    SetDataRate(state.parms.dataRate);
    SetKeyFrameRate(state.parms.keyFrameRate);
    SetPFramesPerKey(state.parms.pFramesPerKey);
    SetWindowSize(state.parms.windowSize);
    return Check(compressor->SetState(state.codecState));
}

bool CComprList::Check(Result result)
{
    if (Failed(result))
        m_lastResult = result;
    return !Failed(result);
}
