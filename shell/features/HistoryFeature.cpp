/*
 * Gives the bar the history view of the current view, or null when there is none, so that it lets
 * go of a closed document.
 */
#include "shell/features/HistoryFeature.h"

#include "docview/view/VelmorinView.h"
#include "shell/frame/FrameServices.h"

CHistoryFeature::CHistoryFeature(CFrameServices& services)
{
    services.bars.Add(Bar::History, m_bar);
    connect(&services.documents, &CDocumentManager::CurrentViewChanged, this,
            [this](CVelmorinView* view) { m_bar.SetView(view ? view->GetHistoryView() : nullptr); });
}
