#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <memory>

class QPaintDevice;
class QPrinter;
class QWidget;

/// What goes on the one page.
struct PrintPage {
    QString title;
    QImage image;
    bool fit = false;  ///< As large as the page allows, rather than a dot to a pixel from its corner.
};

/// Prints images, and remembers the printer and the paper in between. Reports its own failures. UI thread
/// only.
class CImagePrinter {
    Q_DECLARE_TR_FUNCTIONS(CImagePrinter)

public:
    explicit CImagePrinter(QWidget& dialogParent);
    ~CImagePrinter();

    // False, after a message, when the page could not be printed. A dialog that the user cancels is no
    // failure.
    bool Print(const PrintPage& page);
    bool PrintTo(const PrintPage& page, const QString& printerName);  ///< Without a dialog.
    void PrintPreview(const PrintPage& page);
    void PrintSetup();

    /// Draws the page on a device that has that many of its units to one of the printer's dots.
    static bool OnPrint(const PrintPage& page, QPaintDevice& device, double dotSize);

private:
    QPrinter& GetPrinter();
    QPrinter& Prepare(const PrintPage& page);
    static bool Output(const PrintPage& page, QPrinter& printer);
    static bool WritePdf(const PrintPage& page, const QPrinter& printer);

    QWidget& m_dialogParent;
    std::unique_ptr<QPrinter> m_printer;  ///< Made on first use, since looking for printers can take seconds.
};
