/*
 * Edits the iteration limit in one CIntegerDlg row, from 1 to CSnapshot's maximum.
 */
#include "docview/view/dialogs/QualityDlg.h"

#include "core/snapshot/Snapshot.h"

CQualityDlg::CQualityDlg(int quality, QWidget* parent)
    : CIntegerDlg("QualityDlg", tr("Quality"), parent)
    , m_quality(quality)
{
    AddField("quality", tr("&Maximum iterations:"), m_quality, {1, CSnapshot::QualityLimits.max});
}
