/*
 * Prints to PDF files instead of paper, then takes the pictures out again and compares them with
 * the view's. One test calls the page painter directly, one goes through the print command, and
 * one runs the whole program with print arguments and checks its exit status.
 */
#include "docview/view/print/ImagePrinter.h"
#include "tests/support/shell/FrameTest.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>

using testing::ElementsAre;

namespace {

/// Bypasses the dialog's own choice, which could be a real printer.
void PrintToFile(QWidget& dialog)
{
    auto& printDialog = dynamic_cast<QPrintDialog&>(dialog);
    printDialog.printer()->setOutputFileName(HomePath("page.pdf"));
    // The qualified call skips the override in QPrintDialog and closes the dialog as accepted.
    printDialog.QDialog::done(QDialog::Accepted);
}

/// The pictures in the file, each as it is stored.
QList<QImage> ReadPdfImages()
{
    // Needs the pdfimages tool on the path.
    EXPECT_EQ(QProcess::execute("pdfimages", {"-png", HomePath("page.pdf"), HomePath("image")}), 0);
    QList<QImage> images;
    for (const QFileInfo& file : QDir(HomePath()).entryInfoList({"image*"}))
        images << QImage(file.filePath()).convertToFormat(QImage::Format_RGB32);
    return images;
}

class Printing : public CFrameTest {};

}  // namespace

TEST(PrintPage, IsFittedOrHasADotToAPixel)
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Fitted, 4 x 2 grows tenfold to 40 x 20 and is centred in the height: (60 - 20) / 2 = 20.
    // Otherwise the scale of 3 gives 12 x 6 in the corner.
    for (const auto& [fit, expected] : {std::pair(true, QRect(0, 20, 40, 20)), {false, QRect(0, 0, 12, 6)}}) {
        QImage paper(40, 60, QImage::Format_RGB32);
        paper.fill(Qt::white);
        ASSERT_TRUE(CImagePrinter::OnPrint({{}, image, fit}, paper, 3));
        QRect inked;
        for (int y = 0; y < paper.height(); ++y) {
            for (int x = 0; x < paper.width(); ++x)
                inked |= paper.pixelColor(x, y) == Qt::red ? QRect(x, y, 1, 1) : QRect();
        }
        EXPECT_EQ(inked, expected);
    }
}

TEST_F(Printing, AFileHoldsTheExactImageAndSurvivesAFailedPrint)
{
    Start({WriteSnapshot("a.vms")});
    {
        CModalDriver driver(PrintToFile);
        Execute(CommandId::FilePrint);
    }
    {
        // The second print goes to the same file and fails, and the first one's picture must still
        // be there.
        const CFullDisk full;
        CModalDriver driver(PrintToFile);
        Execute(CommandId::FilePrint);
    }
    EXPECT_EQ(User().TakeMessages().size(), 1);
    EXPECT_THAT(ReadPdfImages(), ElementsAre(View().GetPicture()));
}

TEST_F(Printing, TheCommandLinePrintsTheFinishedImageAndExitsWithItsOutcome)
{
    const QString path = WriteSnapshot("a.vms");
    Start({path});
    const QImage picture = View().GetPicture();
    Quit();

    const struct {
        QStringList arguments;
        QString output;  ///< What the user chooses in the print dialog.
        int status;
    } runs[] = {
        {{"/p", path}, HomePath("page.pdf"), EXIT_SUCCESS},
        {{"/pt", path, "No such printer"}, {}, EXIT_FAILURE},
        {{"-p", path}, HomePath("nowhere/page.pdf"), EXIT_FAILURE},
    };
    QString output;
    QTimer user;
    // Polls, since the dialog opens somewhere inside the program's run. It reads output by
    // reference, so each run sets its own path.
    user.callOnTimeout([&output] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialog->printer()->setOutputFileName(output);
            dialog->QDialog::done(QDialog::Accepted);
        }
    });
    user.start(1);
    for (const auto& run : runs) {
        output = run.output;
        CVelmorinApp app;
        ASSERT_TRUE(app.InitInstance(QStringList{"Velmorin"} + run.arguments));
        // The hidden window is the sign that printing is over.
        EXPECT_TRUE(WaitUntil([&app] { return !app.GetMainFrame().isVisible(); }));
        EXPECT_EQ(app.ExitInstance(), run.status) << run.arguments.join(' ').toStdString();
    }
    // Only the first run succeeds, so the file must still hold its picture.
    EXPECT_THAT(ReadPdfImages(), ElementsAre(picture));
    const QStringList messages = User().TakeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], "Can't find printer No such printer.");
    EXPECT_TRUE(messages[1].contains(HomePath("nowhere"))) << messages[1].toStdString();
}
