#pragma once

#include <QtGlobal>

class CRenderCycle;
class CVelmorinView;

/// While it lives, the view's edits start no render. With `renderOnRelease` the outermost guard starts one as
/// it ends; without, that is left to its owner. UI thread only.
class CDeferRender {
    Q_DISABLE_COPY_MOVE(CDeferRender)

public:
    CDeferRender(CRenderCycle& cycle, bool renderOnRelease);
    CDeferRender(CVelmorinView& view, bool renderOnRelease);
    ~CDeferRender();

private:
    CRenderCycle& m_cycle;
    bool m_wasDeferred;
    bool m_renderOnRelease;
};
