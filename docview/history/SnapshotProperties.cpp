/*
 * Formats a snapshot's parameters as one translated text of tabbed lines and hands it to a
 * modeless message box. The box gets only the finished text, so the snapshot needs to live no
 * longer than the call.
 */
#include "docview/history/SnapshotProperties.h"

#include "controls/dialogs/MessageBoxes.h"
#include "core/snapshot/Snapshot.h"
#include "docview/bars/SnapshotParam.h"

#include <QCoreApplication>

namespace {

// A class rather than a free function because tr needs a translation context, which the macro
// supplies.
class CPropertiesBox {
    Q_DECLARE_TR_FUNCTIONS(CPropertiesBox)

public:
    static void Show(const CSnapshot& snapshot)
    {
        constexpr int Digits = 6;
        const auto param = [&snapshot](ParamRow row) { return SnapshotParams()[row].Format(snapshot); };
        const auto yesNo = [](bool yes) { return yes ? tr("Yes") : tr("No"); };
        const QString palette = snapshot.palette.name.isEmpty() ? tr("Untitled") : snapshot.palette.name;
        // The arguments must keep the order of the numbers. Passing them all to one arg call
        // replaces the places in a single pass, so a palette named "%1" appears as it is.
        const QString text =
            tr("Fractal:\t%1\nRe(c):\t%2\nIm(c):\t%3\nZoom:\t%4\nWidth:\t%5\nHeight:\t%6\nQuality:\t%7\n"
               "Antialiasing:\t%8x\nCycle Length:\t%9\nColor Offset:\t%10\nMath Precision:\t%11\n"
               "Deep Zoom:\t%12\nExponent:\t%13\nPalette:\t%14\nImage Cached:\t%15\nEscape Times:\t%16")
                .arg(param(FracTypeRow), snapshot.center.x.ToString(Digits),
                     snapshot.center.y.ToString(Digits), snapshot.zoom.ToString(Digits), param(ImgWidthRow),
                     param(ImgHeightRow), param(QualityRow), param(AntialiasRow), param(CycleLenRow),
                     param(ColorOfsRow), param(MathPrecRow), param(DeepZoomRow), param(ExponentRow), palette,
                     yesNo(bool(snapshot.cachedImage)), yesNo(bool(snapshot.escTimes)));
        ModelessMessageBox(text, tr("Properties"), MessageIcon::Information);
    }
};

}  // namespace

void ShowSnapshotProperties(const CSnapshot& snapshot)
{
    CPropertiesBox::Show(snapshot);
}
