/*
 * Builds the page for the thread count, which can follow the CPUs, and the SSE2 switch.
 */
#include "shell/options/OptsEngineDlg.h"

COptsEngineDlg::COptsEngineDlg()
    : COptionsPage("Engine", tr("Engine"))
{
    // Read once, from a default-constructed record, and used both as automatic value and as
    // proposal.
    const int cpuCount = COptionsInfo().GetThreadCount();
    AddAutoInt("ThreadCount", tr("&Threads:"),
               {.value = &COptionsInfo::threadCount,
                .limits = COptionsInfo::ThreadCountLimits,
                .isAuto = &COptionsInfo::threadCountAuto,
                .checkText = tr("One per CPU"),
                .autoValue = cpuCount,
                .proposal = cpuCount});
    AddCheck("UseSSE2", tr("Use &SSE2"), &COptionsInfo::useSSE2);
}
