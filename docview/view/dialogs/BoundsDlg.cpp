/*
 * Edits a rectangle's corners through four CBigNumDlg rows bound straight to m_bounds, and refuses
 * a rectangle without extent.
 */
#include "docview/view/dialogs/BoundsDlg.h"

#include "controls/dialogs/FieldValidation.h"

#include <QLineEdit>

CBoundsDlg::CBoundsDlg(const CSnapshot& snapshot, QWidget* parent)
    : CBigNumDlg("BoundsDlg", tr("Bounds"), parent)
    , m_bounds(snapshot.GetBounds())
{
    const QString invalid = tr("Invalid coordinates.");
    AddField("x1", tr("&X1:"), m_bounds.x1, invalid);
    m_x2Edit = &AddField("x2", tr("X&2:"), m_bounds.x2, invalid);
    AddField("y1", tr("&Y1:"), m_bounds.y1, invalid);
    m_y2Edit = &AddField("y2", tr("Y2:"), m_bounds.y2, invalid);
}

void CBoundsDlg::accept()
{
    if (!ReadFields())
        return;
    // ReadFields has already stored the numbers in m_bounds. With x1 and x2 both 1.5 the extent is
    // 0 and X2 gets the message; X goes first when both are 0.
    const CBigPoint extent = m_bounds.Size();
    if (extent.x == 0.0 || extent.y == 0.0)
        return FailField(extent.x == 0.0 ? *m_x2Edit : *m_y2Edit, tr("Invalid coordinates."));
    CBigNumDlg::accept();
}
