/*
 * Registers three bars with the main window and passes each change of the current view on to them.
 * Changed view parameters refresh the Parameters bar alone.
 */
#include "shell/features/ViewBarsFeature.h"

#include "docview/view/VelmorinView.h"
#include "perform/slideshow/SlideShowDlg.h"
#include "shell/frame/FrameServices.h"

// The dialog must stay declared before the bar, whose constructor takes the pointer.
CViewBarsFeature::CViewBarsFeature(CFrameServices& services)
    : m_slideShowDlg(new CSlideShowDlg)
    , m_slideShowBar("SlideShowBar", tr("Slide Show"), m_slideShowDlg)
{
    services.bars.Add(Bar::Levels, m_levelsBar);
    services.bars.Add(Bar::Parameters, m_paramsBar);
    services.bars.Add(Bar::SlideShow, m_slideShowBar);

    connect(&services.documents, &CDocumentManager::CurrentViewChanged, this, [this](CVelmorinView* view) {
        m_paramsBar.GetGrid().SetView(view);
        m_levelsBar.SetView(view);
        m_slideShowDlg->SetView(view);
    });
    connect(&services.documents, &CDocumentManager::ViewParamsChanged, &m_paramsBar, &CParamsBar::Refresh);
}
