/*
 * Drives the compressor dialog behind CAviFile::OpenWithDialog and checks what it stores, refuses
 * and reports. A CModalDriver is installed before the call that opens a dialog, since that call
 * returns only after the dialog has closed; its callback plays the user meanwhile. The accepted
 * choice reaches the next dialog through the file at StatePath() and the caller through
 * GetComprState().
 */
#include "avi/AviFile.h"
#include "platform/Folders.h"
#include "tests/support/Support.h"
#include "tests/support/widgets/Dialogs.h"

#include <QComboBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QSlider>
#include <QSpinBox>

using testing::ElementsAre;

namespace {

constexpr tagPICTAVE_PARMS Small{64, 48, 24, 25};

QString StatePath()
{
    return GetAppDataFolder() + "/ComprState.dat";
}

QComboBox& Compressors(const QWidget& dialog)
{
    return Child<QComboBox>(dialog, "Compressor");
}

// Leaves the compressor selected, so the last call decides which one the settings made afterwards
// belong to. Names keep the order of the list below, as ElementsAre needs.
QStringList EnabledControls(const QWidget& dialog, const QString& compressor)
{
    Compressors(dialog).setCurrentText(compressor);
    QStringList names{"Quality",    "DataRate",  "KeyFrameRate", "PFramesPerKey",
                      "WindowSize", "Configure", "About"};
    names.removeIf([&](const QString& name) { return !Child(dialog, name).isEnabled(); });
    return names;
}

}  // namespace

TEST(VideoComprDlg, ChoiceIsStoredAndOfferedInTheNextRun)
{
    {
        const CModalDriver driver([](QWidget& dialog) {
            EXPECT_EQ(Compressors(dialog).currentText(), "Full Frames (Uncompressed)");
            EXPECT_THAT(EnabledControls(dialog, "Full Frames (Uncompressed)"), ElementsAre());
            EXPECT_THAT(EnabledControls(dialog, "Motion JPEG"), ElementsAre("Quality", "About"));
            EXPECT_EQ(EnabledControls(dialog, "H.264").size(), 7);
            Child<QSlider>(dialog, "Quality").setValue(40);
            Child<QSpinBox>(dialog, "DataRate").setValue(1500);
            const CModalDriver configure([](QWidget& box) {
                dynamic_cast<QInputDialog&>(box).setTextValue("fast");
                Click(box, "OK");
            });
            Click(dialog, "Configure");
            Click(dialog, "OK");
        });
        EXPECT_TRUE(CAviFile().OpenWithDialog(Small, HomePath("first.avi")));
    }
    // A length byte and the name come first, then the quality as a little endian double, integers,
    // and a 16 bit length with the text from Configure. The slider's 40 is stored as 0.4 and the
    // spin box's 1500 as 1500000, which is 0x16e360 or 60 e3 16 00; 3c is a key frame rate of 60.
    EXPECT_EQ(ReadBytes(StatePath()),
              "\5H.264" + QByteArray::fromHex("9a9999999999d93f 60e31600 3c000000 00000000 00000000 0400") +
                  "fast");

    const CModalDriver driver([](QWidget& dialog) {
        EXPECT_EQ(Compressors(dialog).currentText(), "H.264");
        EXPECT_EQ(Child<QSlider>(dialog, "Quality").value(), 40);
        Click(dialog, "OK");
    });
    CAviFile file;
    EXPECT_TRUE(file.OpenWithDialog(Small, HomePath("second.avi")));
    EXPECT_EQ(file.GetComprState(), (CVideoComprState{"H.264", "fast", {0.4, 1'500'000, 60}}));
}

TEST(VideoComprDlg, RefusesACompressorThatCannotEncodeTheMovieAndCancelIsNoError)
{
    CAviFile file;
    // Fails on the same object first, so an error text left over from here would show in the check
    // for an empty one below.
    EXPECT_FALSE(file.Open(Small, HomePath("movie.avi"), {"Gone"}));
    const CModalDriver driver([](QWidget& dialog) {
        EXPECT_EQ(Compressors(dialog).currentText(), "Full Frames (Uncompressed)");
        Compressors(dialog).setCurrentText("MPEG-4");
        // Neither this callback nor the outer one closes its box. The refusal still has to go away
        // for the click on OK to return, and the dialog left open ends as a cancel.
        const CModalDriver refusal([](QWidget& box) {
            EXPECT_TRUE(dynamic_cast<QMessageBox&>(box).text().startsWith("Can't connect compressor.\n"));
        });
        Click(dialog, "OK");
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_FALSE(file.OpenWithDialog({9000, 16, 24, 25}, HomePath("movie.avi")));
    EXPECT_EQ(file.GetErrorText(), "");
    EXPECT_FALSE(QFileInfo::exists(HomePath("movie.avi")));
}

TEST(VideoComprDlg, SaysWhichSettingsTheCodecCannotMeet)
{
    const CModalDriver driver([](QWidget& dialog) {
        const struct {
            const char* compressor;
            int keyFrameRate;
            int pFramesPerKey;
            const char* refusal;
        } cases[] = {
            {"H.264", 30, 1,
             "With a key frame every 30 frames, P Frames Per Key must be at least 2, as no more than 16 B "
             "frames "
             "may come in a row."},
            {"MPEG-4", 10, 10,
             "With a key frame every 10 frames, P Frames Per Key can be at most 9, as only 9 frames come "
             "between "
             "two key frames."},
            {"MPEG-4", 601, 0,
             "With these P Frames Per Key, Key Frame Every can be at most 600 for this compressor."},
            {"MPEG-4", 585, 40,
             "With these P Frames Per Key, Key Frame Every can be at most 584 for this compressor."},
        };
        // The rows share one dialog, which stays open because each OK is refused. The limit on the
        // key frame rate moves with the P frames: 600 with 0 of them, 584 with 40.
        for (const auto& [compressor, keyFrameRate, pFramesPerKey, refusal] : cases) {
            Compressors(dialog).setCurrentText(compressor);
            Child<QSpinBox>(dialog, "KeyFrameRate").setValue(keyFrameRate);
            Child<QSpinBox>(dialog, "PFramesPerKey").setValue(pFramesPerKey);
            const CModalDriver warning(
                [&](QWidget& box) { EXPECT_EQ(dynamic_cast<QMessageBox&>(box).text(), refusal); });
            Click(dialog, "OK");
            EXPECT_TRUE(dialog.isVisible()) << compressor;
        }
        // The last row left MPEG-4 and 40 P frames selected, so going from 585 to 584 is enough to
        // be accepted.
        Child<QSpinBox>(dialog, "KeyFrameRate").setValue(584);
        Click(dialog, "OK");
    });
    CAviFile file;
    EXPECT_TRUE(file.OpenWithDialog(Small, HomePath("movie.avi")));
    EXPECT_EQ(file.GetComprState().parms.keyFrameRate, 584);
    EXPECT_EQ(file.GetComprState().parms.pFramesPerKey, 40);
}

TEST(VideoComprDlg, DamagedStateIsReportedOnceAndReplaced)
{
    // The name is whole and the damage lies behind it: the 10 bytes of " cut short" cover the 8
    // byte quality but not the integers.
    WriteBytes(StatePath(), "\5H.264 cut short");
    // The first OK writes a good state over the damaged one, so the second pass has nothing to
    // report.
    for (const int messages : {1, 0}) {
        const CModalDriver driver([](QWidget& dialog) { Click(dialog, "OK"); });
        EXPECT_TRUE(CAviFile().OpenWithDialog(Small, HomePath("movie.avi")));
        EXPECT_EQ(User().TakeMessages().size(), messages);
    }
}
