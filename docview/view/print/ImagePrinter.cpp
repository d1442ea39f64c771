/*
 * Draws one image on one page, for a printer, a preview or a PDF file. The public calls share one
 * QPrinter, so settings made in one dialog carry over to the next call. Prepare labels it for the
 * page, Output picks between direct drawing and WritePdf, and both end in OnPrint.
 */
#include "docview/view/print/ImagePrinter.h"

#include "core/image/FitAspectRect.h"
#include "platform/File.h"
#include "platform/Prompts.h"

#include <QBuffer>
#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

/// A file has no dots of its own. It gets those of an exported bitmap.
constexpr int PdfDotsPerInch = 72;

/// Qt draws at a resolution of its own choosing, which is not the printer's.
double GetDotSize(const QPrinter& printer)
{
    // The first resolution that the printer supports counts as its own; if it lists none, Qt's is
    // used and the ratio is 1.
    const int dotsPerInch = printer.outputFormat() == QPrinter::PdfFormat
                                ? PdfDotsPerInch
                                : QPrinterInfo(printer).supportedResolutions().value(0, printer.resolution());
    // A PDF at 1200 units per inch gives 1200 / 72, so a dot is about 16.67 units wide.
    return double(printer.resolution()) / dotsPerInch;
}

}  // namespace

CImagePrinter::CImagePrinter(QWidget& dialogParent)
    : m_dialogParent(dialogParent)
{
}

// It is defined here because the unique_ptr needs the complete QPrinter to delete it.
CImagePrinter::~CImagePrinter() = default;

QPrinter& CImagePrinter::GetPrinter()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

QPrinter& CImagePrinter::Prepare(const PrintPage& page)
{
    // The printer outlives the page, so the title has to be set anew for each one.
    QPrinter& printer = GetPrinter();
    printer.setDocName(page.title);
    printer.setCreator(QCoreApplication::applicationName());
    return printer;
}

bool CImagePrinter::Print(const PrintPage& page)
{
    QPrinter& printer = Prepare(page);
    QPrintDialog dialog(&printer, &m_dialogParent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // A cancelled dialog ends the test early: nothing is drawn, and the result is true.
    return dialog.exec() != QDialog::Accepted || Output(page, printer);
}

bool CImagePrinter::PrintTo(const PrintPage& page, const QString& printerName)
{
    // QPrinter would keep the default printer.
    if (!QPrinterInfo::availablePrinterNames().contains(printerName)) {
        ShowMessage(tr("Can't find printer %1.").arg(printerName));
        return false;
    }
    QPrinter& printer = Prepare(page);
    // The name stays set on the shared printer, so a later Print starts from it.
    printer.setPrinterName(printerName);
    return Output(page, printer);
}

void CImagePrinter::PrintPreview(const PrintPage& page)
{
    QPrintPreviewDialog dialog(&Prepare(page), &m_dialogParent);
    // The signal can come many times, as the preview is redrawn after changes to the page.
    // Capturing the page by reference works because exec() returns only once the dialog has
    // closed.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&page](QPrinter* printer) { Output(page, *printer); });
    dialog.exec();
}

void CImagePrinter::PrintSetup()
{
    QPageSetupDialog dialog(&GetPrinter(), &m_dialogParent);
    dialog.setWindowTitle(tr("Print Setup"));
    dialog.exec();
}

bool CImagePrinter::Output(const PrintPage& page, QPrinter& printer)
{
    // During a preview the printer paints into a picture. It may have an output file name even
    // then, and without this test showing the preview would write that file.
    const bool preview = printer.paintEngine()->type() == QPaintEngine::Picture;
    if (!preview && !printer.outputFileName().isEmpty())
        return WritePdf(page, printer);
    if (OnPrint(page, printer, GetDotSize(printer)))
        return true;
    ShowMessage(tr("Can't print."));
    return false;
}

// QPrinter would write straight over the old file, and not notice a full disk.
bool CImagePrinter::WritePdf(const PrintPage& page, const QPrinter& printer)
{
    // The whole PDF is made in memory, so a drawing that fails returns before the file at the path
    // is touched.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    // The dot size below is computed from the printer, so the writer needs the same resolution,
    // and the same layout for the same printable area.
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    if (!OnPrint(page, writer, GetDotSize(printer))) {
        ShowMessage(tr("Can't print."));
        return false;
    }
    const QString path = printer.outputFileName();
    return ReportErrors([&] {
        SaveFile(path, [&](QIODevice& file) { WriteAll(file, pdf.data().constData(), pdf.size(), path); });
    });
}

bool CImagePrinter::OnPrint(const PrintPage& page, QPaintDevice& device, double dotSize)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect printable(0, 0, device.width(), device.height());
    // Without fit, an image of 600 by 400 pixels at a dot size of 2 covers 1200 by 800 units from
    // the corner. What reaches past the page is clipped, not carried to a second one.
    const QRectF target = page.fit ? QRectF(FitAspectRect(printable, page.image.size()))
                                   : QRectF({}, QSizeF(page.image.size()) * dotSize);
    painter.setClipRect(printable);
    // Without this hint a PDF may store the image with lossy compression.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // Smoothing is only for the scaled image; at a dot to a pixel it would blur the edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, page.fit);
    painter.drawImage(target, page.image);
    // Some failures show only when the page is finished, so the result of end() counts.
    return painter.end();
}
