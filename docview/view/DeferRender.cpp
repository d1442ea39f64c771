#include "docview/view/DeferRender.h"

#include "docview/view/VelmorinView.h"

#include <utility>

CDeferRender::CDeferRender(CRenderCycle& cycle, bool renderOnRelease)
    : m_cycle(cycle)
    , m_wasDeferred(std::exchange(cycle.m_deferred, true))
    , m_renderOnRelease(renderOnRelease)
{
}

CDeferRender::CDeferRender(CVelmorinView& view, bool renderOnRelease)
    : CDeferRender(view.m_cycle, renderOnRelease)
{
}

CDeferRender::~CDeferRender()
{
    m_cycle.m_deferred = m_wasDeferred;
    if (m_renderOnRelease)
        m_cycle.StartRender();
}
