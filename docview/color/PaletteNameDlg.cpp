/*
 * Sets up a text prompt that starts with the present name.
 */
#include "docview/color/PaletteNameDlg.h"

CPaletteNameDlg::CPaletteNameDlg(const QString& name, QWidget* parent)
    : QInputDialog(parent)
{
    setWindowTitle(tr("Palette Name"));
    setLabelText(tr("&Name:"));
    setTextValue(name);
}
