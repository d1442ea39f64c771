/*
 * Works small controls with the mouse and checks the signals they send or the pixels they paint.
 * The rubber band and the link are judged by what they report after a gesture, the picture and the
 * icon button by an image grabbed from the widget. The link tests put an object of their own in
 * the browser's place, so nothing leaves the test.
 */
#include "controls/edits/Hyperlink.h"
#include "controls/edits/IconButton.h"
#include "controls/edits/PictureCtrl.h"
#include "controls/edits/RectTrackerEx.h"
#include "tests/support/Support.h"
#include "tests/support/widgets/Input.h"

#include <QDesktopServices>
#include <QFileDialog>

using testing::ElementsAre;

namespace {

// RGB32 has no transparency, so a painted pixel has exactly the given colour.
QImage Filled(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Just starts the band. The moves, the release and Escape aren't handled here, so the tracker has
// to pick them up itself.
class CCanvas : public QWidget {
public:
    CRectTrackerEx tracker{this};

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            tracker.TrackRubberBand(event->pos());
    }
};

}  // namespace

TEST(RectTracker, ReportsTheBandButNotAShakyClickOrACancelledDrag)
{
    CCanvas canvas;
    canvas.resize(200, 200);
    ShowActive(canvas);
    std::vector<QRect> bands;
    QObject::connect(&canvas.tracker, &CRectTrackerEx::Finished, [&](QRect band) { bands.push_back(band); });

    Drag(canvas, {100, 80}, {40, 120});
    Drag(canvas, {100, 80}, {150, 80});
    Drag(canvas, {100, 80}, {101, 82});
    Press(canvas, {10, 10});
    MoveTo(canvas, {90, 90});
    PressKey(Qt::Key_Escape);
    Release(canvas, {90, 90});
    // Every gesture reports once. The first was dragged to the left and comes out with its corners
    // in order; the second has no height and gets 8. The shaky click and the drag ended by Escape
    // give an empty rectangle, and the release after Escape adds no fifth report.
    EXPECT_THAT(bands, ElementsAre(QRect(40, 80, 60, 40), QRect(100, 80, 50, 8), QRect(), QRect()));
}

TEST(Hyperlink, CountsAsVisitedOnlyWhenTheAddressOpened)
{
    QWidget window;
    window.resize(200, 100);
    CHyperlink link("Home page", &window);
    ShowActive(window);
    const auto follow = [&] {
        Click(link);
        // Takes the pointer off the link, so that the colour read isn't one it may have while
        // pointed at.
        MoveTo(window, {190, 90});
        return link.GetTextColor();
    };

    // Any object that has a method which takes a QUrl can play the browser, and one without it a browser
    // that can't be launched.
    QFileDialog browser;
    QUrl opened;
    QObject::connect(&browser, &QFileDialog::urlSelected, [&](const QUrl& url) { opened = url; });
    QDesktopServices::setUrlHandler("https", &browser, "noSuchMethod");
    link.SetUrl("https://example.org/a");
    // The launch failed, so the link keeps the colour of an unvisited one.
    EXPECT_EQ(follow(), link.palette().link().color());
    EXPECT_THAT(User().TakeMessages(), ElementsAre("Can't launch browser."));

    QDesktopServices::setUrlHandler("https", &browser, "urlSelected");
    EXPECT_EQ(follow(), link.palette().linkVisited().color());
    EXPECT_EQ(opened.toString(), "https://example.org/a");
    // The handler is registered for the whole process and would otherwise still apply to later
    // tests.
    QDesktopServices::unsetUrlHandler("https");
}

TEST(Hyperlink, WithoutAnAddressLeavesTheClickToItsOwner)
{
    QWidget window;
    window.resize(200, 100);
    CHyperlink link("Home page", &window);
    int clicks = 0;
    QObject::connect(&link, &CHyperlink::clicked, [&] { ++clicks; });
    ShowActive(window);
    Click(link);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(User().HasMessages());
}

TEST(PictureCtrl, LetterboxesTheChosenPart)
{
    QImage image = Filled({4, 1}, Qt::red);
    image.setPixelColor(2, 0, Qt::blue);
    CPictureCtrl picture;
    picture.resize(100, 50);
    // Selects the one blue pixel. A square part in a 100 x 50 control grows to 50 x 50 and is
    // centred, so it covers the columns 25 to 74: 26 and 73 are blue, and 23 shows the background.
    picture.SetBitmap(image, {2, 0, 1, 1});
    // On a high-resolution screen the grabbed image has more pixels than the widget has units.
    // Scaling it back makes the coordinates below hold there too.
    const QImage shown = picture.grab().toImage().scaled(picture.size());
    EXPECT_EQ(shown.pixelColor(26, 1), Qt::blue);
    EXPECT_EQ(shown.pixelColor(73, 48), Qt::blue);
    EXPECT_EQ(shown.pixelColor(23, 25), picture.palette().window().color());
}

TEST(IconButton, ShowsTheIconOfItsState)
{
    CIconButton button("Play");
    button.SetIcons(QPixmap::fromImage(Filled({16, 16}, Qt::red)),
                    QPixmap::fromImage(Filled({16, 16}, Qt::blue)));
    ShowActive(button);
    // The click at the end of each round switches the state for the next one, so red, blue, red
    // covers the way there and back.
    for (const QColor color : {Qt::red, Qt::blue, Qt::red}) {
        const QImage shown = button.grab().toImage();
        EXPECT_EQ(shown.pixelColor(shown.rect().center()), color);
        Click(button);
    }
}
