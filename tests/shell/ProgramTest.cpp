// The real program, on a real X server.
#include "platform/Settings.h"
#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/desktop/Desktop.h"

#include <QFile>
#include <QImage>

#include <complex>
#include <utility>

namespace {

int EscapeTime(std::complex<double> c, int limit)
{
    int count = 0;
    for (std::complex z = c; count < limit && std::norm(z) < 4; count++)
        z = z * z + c;
    return count;
}

/// How many pixels are black though they lie outside the set, or the other way round.
int CountWrongPixels(const QImage& image, const CSnapshot& snapshot)
{
    const std::complex center(snapshot.center.x.ToDouble(), snapshot.center.y.ToDouble());
    // The corner pixels lie on the corners of this part of the plane.
    const double height = 3 / snapshot.zoom.ToDouble();
    const double width = height * image.width() / image.height();
    int wrong = 0;
    for (int y = 0; y < image.height(); y++) {
        for (int x = 0; x < image.width(); x++) {
            const std::complex offset(width * (x / (image.width() - 1.0) - 0.5),
                                      height * (0.5 - y / (image.height() - 1.0)));
            const bool inside = EscapeTime(center + offset, snapshot.quality) == snapshot.quality;
            wrong += inside != (image.pixel(x, y) == qRgb(0, 0, 0));
        }
    }
    return wrong;
}

QImage Export(CDesktop& desktop)
{
    const QString path = HomePath("export.bmp");
    QFile::remove(path);
    desktop.Press("ctrl+e");
    desktop.WaitForWindow("Export");
    desktop.Type(path);
    desktop.Press("Return");
    EXPECT_TRUE(WaitUntil([&] { return QFile::exists(path); }));
    desktop.WaitForWindow("set.vms");
    return QImage(path);
}

TEST(Program, OpensASnapshotAndExportsTheRightPixels)
{
    // Off the axis, so that a picture that is upside down is a wrong one.
    CSnapshot snapshot = SampleSnapshot({160, 120}, 2);
    snapshot.center.x = -0.5;
    snapshot.center.y = 0.375;
    ASSERT_TRUE(snapshot.Save(HomePath("set.vms")));

    CDesktop desktop;
    desktop.StartProgram({HomePath("set.vms")});
    desktop.WaitForWindow("set.vms");
    // From outside there is no telling when the render is done. Rounding may move a few pixels of the edge.
    constexpr int Tolerance = 5;
    int wrong = 0;
    EXPECT_TRUE(WaitUntil([&] {
        const QImage image = Export(desktop);
        wrong = CountWrongPixels(image, snapshot);
        return image.size() == snapshot.imgSize && wrong <= Tolerance;
    })) << wrong
        << " pixels are wrong";

    desktop.Press("ctrl+q");
    EXPECT_EQ(desktop.WaitForExit(), 0);
}

TEST(Program, AQuestionAfterAChooserLeavesTheKeyboardWithTheDialogThatAsked)
{
    ASSERT_TRUE(SampleSnapshot({160, 120}, 2).Save(HomePath("set.vms")));
    CDesktop desktop;
    desktop.StartProgram({HomePath("set.vms")});
    desktop.WaitForWindow("set.vms");
    const auto waitForQuestion = [&] {
        EXPECT_TRUE(WaitUntil([&] {
            return desktop.Xdotool({"getwindowfocus", "getwindowname"}) == "Velmorin";
        }));
    };

    // Points of two sizes, so that the Record dialog asks which parameters to use. The second is in the
    // history only once its render is done, which a busy machine can put off past the next keys.
    desktop.Press("ctrl+2");
    EXPECT_TRUE(WaitUntil([&] { return Export(desktop).size() == QSize(640, 480); }));
    desktop.Press("ctrl+r");
    desktop.WaitForWindow("Record");
    desktop.Press("alt+i");
    desktop.WaitForWindow("Select Record Points");
    desktop.Press("ctrl+a Return");
    waitForQuestion();
    desktop.Press("y");
    desktop.WaitForWindow("Record");

    desktop.Press("Escape");
    desktop.WaitForWindow("set.vms");
    desktop.Press("ctrl+q");
    waitForQuestion();
    desktop.Press("n");
    EXPECT_EQ(desktop.WaitForExit(), 0);
}

TEST(Program, TheMenuBarShowsTheTitleThatWaitsForKeys)
{
    ASSERT_TRUE(SampleSnapshot({160, 120}, 2).Save(HomePath("set.vms")));
    CDesktop desktop;
    desktop.StartProgram({HomePath("set.vms")});
    desktop.WaitForWindow("set.vms");
    const auto takeStillScreen = [&] {
        QImage still;
        EXPECT_TRUE(WaitUntil([&] {
            const QImage shot = desktop.TakeScreenshot();
            return std::exchange(still, shot) == shot;
        }));
        return still;
    };

    // Alt alone, and Esc in a menu, leave the menu bar waiting for keys with no menu open. Each key waits for
    // what the one before it showed, as a busy machine can open a menu after the keys meant for it.
    for (const QStringList& keys : {QStringList{"alt"}, {"alt+e", "Escape"}, {"alt+e", "Right", "Escape"}}) {
        SCOPED_TRACE(qPrintable(keys.join(' ')));
        const QImage idle = takeStillScreen();
        QImage shown = idle;
        for (const QString& key : keys) {
            desktop.Press(key);
            EXPECT_TRUE(WaitUntil([&] {
                const QImage shot = desktop.TakeScreenshot();
                return std::exchange(shown, shot) != shot;
            }));
        }
        EXPECT_TRUE(takeStillScreen() != idle);
        desktop.Press("Escape");
        EXPECT_TRUE(WaitUntil([&] { return desktop.TakeScreenshot() == idle; }));
        desktop.Press("shift+c");
        desktop.WaitForWindow("Coordinates");
        desktop.Press("Escape");
        desktop.WaitForWindow("set.vms");
    }

    desktop.Press("ctrl+q");
    EXPECT_EQ(desktop.WaitForExit(), 0);
}

TEST(Program, PerformsOnASecondMonitorUntilThatIsUnplugged)
{
    const QRect projector(640, 0, 640, 1024);
    ASSERT_TRUE(SampleSnapshot(projector.size()).Save(HomePath("set.vms")));
    CSettings::WriteString(SettingsSection, "DisplayName", "Right");
    CDesktop desktop;
    desktop.SplitScreen();
    desktop.Xdotool({"mousemove", "0", "0"});  // The main window opens on the pointer's monitor.
    desktop.StartProgram({HomePath("set.vms")});
    desktop.WaitForWindow("set.vms");
    const auto showsMirror = [&] {
        const QImage shown = desktop.TakeScreenshot().copy(projector);
        const bool hasPicture = shown.copy(0, 0, 640, 512) != shown.copy(0, 512, 640, 512);
        return hasPicture && shown == shown.mirrored(true, false) && shown == shown.mirrored(false, true);
    };
    const auto coversMonitor = [&] {
        return desktop.Xdotool({"getwindowfocus", "getwindowgeometry"}).contains("640x1024");
    };

    desktop.Press("ctrl+F11");
    EXPECT_TRUE(WaitUntil([&] { return showsMirror() && coversMonitor(); }));

    // Neither full screen, nor the desktop's keys, nor a dialog of our own get in the way.
    desktop.Press("F11 F11 alt+Tab ctrl+o");
    desktop.WaitForWindow("Open");
    desktop.Press("Escape");
    desktop.WaitForWindow("set.vms");
    EXPECT_TRUE(WaitUntil([&] { return showsMirror() && coversMonitor(); }));

    desktop.Unplug("Right");
    EXPECT_TRUE(WaitUntil([&] { return !showsMirror() && !coversMonitor(); }));
    desktop.Press("ctrl+q");
    EXPECT_EQ(desktop.WaitForExit(), 0);
}

TEST(Program, AWriteBeyondTheFileSizeLimitFailsAndTheProgramGoesOn)
{
    ASSERT_TRUE(SampleSnapshot({160, 120}, 2).Save(HomePath("set.vms")));
    CDesktop desktop;
    // Room for the settings, not for the bitmap.
    desktop.StartProgram({HomePath("set.vms")}, {.fileSize = 20000});
    desktop.WaitForWindow("set.vms");
    desktop.Press("ctrl+e");
    desktop.WaitForWindow("Export");
    desktop.Type(HomePath("export.bmp"));
    desktop.Press("Return");
    EXPECT_TRUE(WaitUntil([&] {
        return desktop.Xdotool({"getwindowfocus", "getwindowname"}) == "Velmorin";
    }));
    desktop.Press("Return");
    desktop.WaitForWindow("set.vms");
    EXPECT_FALSE(QFile::exists(HomePath("export.bmp")));
    desktop.Press("ctrl+q");
    EXPECT_EQ(desktop.WaitForExit(), 0);
}

TEST(Program, AThreadThatCannotBeHadEndsTheStartWithAFailure)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizers cannot start within such an address space.";
#endif
    // Every thread wants a stack that would fill the address space by itself.
    constexpr uint64_t Size = uint64_t{2} << 30;
    CDesktop desktop;
    desktop.StartProgram({}, {.addressSpace = Size, .stack = Size});
    EXPECT_EQ(desktop.WaitForExit(), EXIT_FAILURE);
}

}  // namespace
