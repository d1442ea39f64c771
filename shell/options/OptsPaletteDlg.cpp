/*
 * Builds the page for palette import, export and hue rotation, all bound straight to the options
 * record.
 */
#include "shell/options/OptsPaletteDlg.h"

COptsPaletteDlg::COptsPaletteDlg()
    : COptionsPage("Palette", tr("Palette"))
{
    BeginGroup(tr("Import and export"));
    AddCheck("PalFirstBkgnd", tr("&First entry is background color"), &COptionsInfo::palFirstBkgnd);
    AddCheck("PalSmoothWrap", tr("&Smooth wraparound"), &COptionsInfo::palSmoothWrap);
    AddInt("PalExportSize", tr("&Export size:"), &COptionsInfo::palExportSize,
           COptionsInfo::PalExportSizeLimits, tr("entries"));
    // Sends the hue rotation to the page's own rows, outside the import and export group.
    EndGroup();
    AddInt("HueRotation", tr("&Hue rotation:"), &COptionsInfo::hueRotation, COptionsInfo::HueRotationLimits,
           tr("degrees"));
}
