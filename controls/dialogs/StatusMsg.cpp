/*
 * Swaps the status text through an installed function and puts the old text back on destruction,
 * so nested messages unwind in order.
 */
#include "controls/dialogs/StatusMsg.h"

#include <utility>

namespace {

CStatusMsg::Display g_display;

}  // namespace

void CStatusMsg::InstallDisplay(Display display)
{
    g_display = std::move(display);
}

CStatusMsg::CStatusMsg(const QString& text, bool wait)
{
    if (!g_display)
        return;
    m_saved = g_display(text);
    if (wait)
        m_waitCursor.emplace();
}

CStatusMsg::~CStatusMsg()
{
    // The display may have been removed, or first installed, since the constructor ran.
    if (g_display && m_saved)
        g_display(*m_saved);
}
