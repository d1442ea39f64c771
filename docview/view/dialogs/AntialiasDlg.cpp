/*
 * Edits one antialiasing factor in a single CIntegerDlg row, which checks it against CSnapshot's
 * limits.
 */
#include "docview/view/dialogs/AntialiasDlg.h"

#include "core/snapshot/Snapshot.h"

CAntialiasDlg::CAntialiasDlg(int antialias, QWidget* parent)
    : CIntegerDlg("AntialiasDlg", tr("Antialiasing"), parent)
    , m_antialias(antialias)
{
    AddField("antialias", tr("&Antialiasing factor:"), m_antialias, CSnapshot::AntialiasLimits);
}
