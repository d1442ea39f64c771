/*
 * Links filters into a chain and runs and stops them as one. The source stays the first entry for
 * good, so the list is never empty.
 */
#include "avi/graph/FilterGraph.h"

CFilterGraph::CFilterGraph(IFilter& source)
    : m_filters{&source}
{
}

CFilterGraph::~CFilterGraph()
{
    Disconnect();
}

Result CFilterGraph::Append(IFilter& filter)
{
    COutputPin* output = m_filters.back()->GetOutputPin();
    IInputPin* input = filter.GetInputPin();
    if (!output || !input)
        return Result::NotConnected;
    const Result result = output->Connect(*input);
    // A filter joins only once connected, so neighbours in the list are linked, which Disconnect
    // relies on.
    if (!Failed(result))
        m_filters.push_back(&filter);
    return result;
}

void CFilterGraph::Disconnect()
{
    while (m_filters.size() > 1) {
        // After the removal, the last entry is the upstream neighbour, whose output pin holds the
        // link.
        m_filters.pop_back();
        m_filters.back()->GetOutputPin()->Disconnect();
    }
}

Result CFilterGraph::Run()
{
    // Downstream first, so that a filter which already delivers while it starts finds a running
    // receiver.
    for (auto filter = m_filters.rbegin(); filter != m_filters.rend(); ++filter) {
        if (const Result result = (*filter)->Run(); Failed(result))
            return result;
    }
    return Result::Ok;
}

Result CFilterGraph::Stop()
{
    Result first = Result::Ok;
    for (IFilter* filter : m_filters) {
        const Result result = filter->Stop();
        // A failure does not end the loop, so the filters further down are stopped too.
        if (!Failed(first))
            first = result;
    }
    return first;
}
