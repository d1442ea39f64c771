/*
 * Shrinks the open dialog to half its size and expects no change, so the size at first showing
 * must also be its minimum.
 */
#include "perform/record/SelectImagesDlg.h"

#include "core/snapshot/Snapshot.h"
#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"

TEST(SelectImagesDlg, IsNeverSmallerThanItFirstOpens)
{
    const std::vector<CSnapshot> images(3, SampleSnapshot());
    CSelectImagesDlg dialog(images, QSize(64, 48), "Select Record Points", "RecInsSnapsDlg");
    dialog.show();
    const QSize opened = dialog.size();
    dialog.resize(opened / 2);
    EXPECT_EQ(dialog.size(), opened);
}
