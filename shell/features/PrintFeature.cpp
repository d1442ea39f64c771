/*
 * Joins the print commands and the print request to one image printer. The commands print the
 * current view and are enabled only while it has a picture. A request instead names its view,
 * waits for the render to end, prints and closes the window, leaving a failed print in the exit
 * code.
 */
#include "shell/features/PrintFeature.h"

#include "controls/dialogs/ProgressDlg.h"
#include "core/util/PathStr.h"
#include "docview/view/VelmorinView.h"
#include "shell/frame/FrameServices.h"

#include <QMainWindow>
#include <QTimer>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int ProgressSteps = 1000;
constexpr int ProgressPeriodMs = 100;

PrintPage MakePage(const CVelmorinView& view)
{
    return {GetPathTitle(view.GetDocument().GetTitle()), view.GetPicture(), view.IsFitInWindow()};
}

}  // namespace

CPrintFeature::CPrintFeature(CFrameServices& services)
    : m_services(services)
    , m_printer(services.window)
{
    const CDocumentManager& documents = services.documents;
    // The page is made when a command runs, not here, so it shows the view that is current by
    // then.
    const auto currentPage = [&documents] { return MakePage(*documents.GetCurrentView()); };
    const auto needsImage = [&documents](CCmdUI& ui) {
        const CVelmorinView* view = documents.GetCurrentView();
        ui.Enable(view && !view->GetPicture().isNull());
    };
    CCommandTarget& target = services.target;
    target.Add(
        CommandId::FilePrint, [=, this] { m_printer.Print(currentPage()); }, needsImage);
    target.Add(
        CommandId::FilePrintPreview, [=, this] { m_printer.PrintPreview(currentPage()); }, needsImage);
    target.Add(CommandId::FilePrintSetup, [this] { m_printer.PrintSetup(); });

    // From the event loop, which closing the window is to end.
    connect(&services, &CFrameServices::PrintRequested, this,
            [this](CVelmorinView& view, const QString& printer) {
                QTimer::singleShot(0, &view, [this, &view, printer] { PrintAndExit(view, printer); });
            });
}

void CPrintFeature::PrintAndExit(CVelmorinView& view, const QString& printerName)
{
    // A cancelled wait prints nothing and leaves the exit code alone. The window is told to close
    // in either case.
    if (WaitForImage(view)) {
        const bool printed = printerName.isEmpty() ? m_printer.Print(MakePage(view))
                                                   : m_printer.PrintTo(MakePage(view), printerName);
        if (!printed)
            m_services.exitCode = EXIT_FAILURE;
    }
    m_services.window.close();
}

// Returns false only after a cancel, even if the render ended in the same pass. The messages
// pumped in the loop are what let the Cancel button work meanwhile.
bool CPrintFeature::WaitForImage(CVelmorinView& view)
{
    if (!view.IsRendering())
        return true;
    CProgressDlg progress(&m_services.window);
    progress.setWindowTitle(tr("Rendering..."));
    progress.SetRange(0, ProgressSteps);
    progress.Create();
    while (view.IsRendering() && !progress.IsCanceled()) {
        progress.PumpMessages(ProgressPeriodMs);
        // Scales the progress to the range set above: 0.25 becomes position 250.
        progress.SetPos(std::lround(view.GetRenderProgress() * ProgressSteps));
    }
    return !progress.IsCanceled();
}
