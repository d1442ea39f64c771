/*
 * Edits a centre and a zoom through CBigNumDlg rows bound to the dialog's own copies, and closes
 * only with a zoom above 0.
 */
#include "docview/view/dialogs/CoordsDlg.h"

#include "controls/dialogs/FieldValidation.h"

#include <QLineEdit>

CCoordsDlg::CCoordsDlg(const CSnapshot& snapshot, QWidget* parent)
    : CBigNumDlg("CoordsDlg", tr("Coordinates"), parent)
    , m_center(snapshot.center)
    , m_zoom(snapshot.zoom)
{
    const QString invalid = tr("Invalid coordinates.");
    AddField("x", tr("&X:"), m_center.x, invalid);
    AddField("y", tr("&Y:"), m_center.y, invalid);
    m_zoomEdit = &AddField("z", tr("&Z:"), m_zoom, tr("Invalid zoom."));
}

void CCoordsDlg::accept()
{
    if (!ReadFields())
        return;
    // ReadFields takes any number, so 0 or -1 gets past it and is stopped here.
    if (m_zoom <= 0.0)
        return FailField(*m_zoomEdit, tr("Invalid zoom."));
    CBigNumDlg::accept();
}
