/*
 * Checks that saving an image fails with a message and leaves no file behind while the first
 * render at a new size is still running.
 */
#include "tests/support/Support.h"
#include "tests/support/view/ViewTest.h"

#include <QFile>

namespace {

class ViewExport : public CViewTest {};

TEST_F(ViewExport, IsRefusedRatherThanBlackWhileANewSizeRenders)
{
    NewView();
    CSnapshot endless = EndlessSnapshot();
    endless.imgSize = View().GetSnapshot().imgSize * 2;
    View().SetSnapshot(endless);
    EXPECT_FALSE(View().SaveImage(HomePath("a.bmp")));
    EXPECT_EQ(User().TakeMessages(), QStringList{"Can't create bitmap."});
    EXPECT_FALSE(QFile::exists(HomePath("a.bmp")));
}

}  // namespace
