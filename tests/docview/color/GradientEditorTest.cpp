/*
 * Tests the gradient editor without any window: where points are inserted, how one point or a
 * block moves, how positions rotate and how even spacing is kept. Points are stored by position,
 * so an edit can change their indices. Load therefore marks each point in its red component, and
 * Order reads the marks back to tell which point went where, also when two share a position.
 */
#include "docview/color/GradientEditor.h"

#include "tests/support/Support.h"

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

namespace {

class GradientEditor : public testing::Test {
protected:
    /// Each point's red is a tenth of its first index, by which Order knows it later.
    void Load(std::initializer_list<double> positions, std::initializer_list<int> selection = {})
    {
        CGradient gradient;
        // The size is read before the point is added, so the marks are 0, 0.1, 0.2 and so on;
        // Order multiplies by 10 and rounds.
        for (const double pos : positions)
            gradient.push_back({pos, {gradient.size() / 10.0, 0.5, 1}});
        editor.SetGradient(gradient);
        for (const int index : selection)
            editor.SetSelected(index, true);
    }

    std::vector<int> Order() const
    {
        std::vector<int> order;
        for (const CGradientPt& point : editor.GetGradient())
            order.push_back(qRound(point.color[0] * 10));
        return order;
    }

    void ExpectAt(const std::vector<double>& expected) const
    {
        std::vector<double> positions;
        for (const CGradientPt& point : editor.GetGradient())
            positions.push_back(point.pos);
        EXPECT_THAT(positions, Pointwise(DoubleNear(1e-12), expected));
    }

    void Insert(double pos = CGradientEditor::AnyPosition) { editor.InsertPoint({pos, {}}); }

    CGradientEditor editor;
};

}  // namespace

TEST_F(GradientEditor, ChoosesWhereANewPointGoes)
{
    Insert(0.3);
    // The first two points of an empty gradient go to 0 and 1 whatever position is asked for,
    // which is why no 0.3 appears below.
    Insert(0.3);
    Insert();  // The last point is current: half way back.
    editor.Select(0);
    Insert();
    Insert(0.9);
    ExpectAt({0, 0.25, 0.5, 0.9, 1});
    EXPECT_THAT(editor.GetSelection(), ElementsAre(3));

    Load({0.2, 0.4});
    Insert();
    // An insert selects its point, and the next would go beside it. Without a current point the
    // free ends 0 and 1 are filled instead.
    editor.DeselectAll();
    Insert();
    ExpectAt({0, 0.2, 0.4, 1});
}

TEST_F(GradientEditor, APointPassesItsNeighborsButStopsShortOfOneInItsPlace)
{
    Load({0, 0.3, 0.6, 0.9}, {0});
    editor.MoveSelection(0.6);
    // Point 0 passes 1 but stays before 2, which already sits at 0.6. Coming back from 1 it stops
    // on the other side, after 2; the positions are equal both times and only the order differs.
    EXPECT_THAT(Order(), ElementsAre(1, 0, 2, 3));
    editor.MoveSelection(1);
    editor.MoveSelection(0.6);
    EXPECT_THAT(Order(), ElementsAre(1, 2, 0, 3));
    EXPECT_THAT(editor.GetSelection(), ElementsAre(2));
    EXPECT_EQ(editor.GetCurrent(), 2);

    Load({0.5}, {0});
    editor.MoveSelection(0.1);
    ExpectAt({0.1});
}

TEST_F(GradientEditor, ABlockKeepsItsSpacingAndStopsAtTheEnds)
{
    Load({0.1, 0.2, 0.4, 0.8}, {2, 0, 1});
    editor.MoveSelection(1);
    // Moving the current point from 0.2 to 1 would push 0.4 past the end, so the block moves by
    // 0.6 only. One of the two 0.8 is the unselected point, which stays.
    ExpectAt({0.7, 0.8, 0.8, 1});
    editor.MoveSelection(0.75);
    EXPECT_THAT(Order(), ElementsAre(0, 1, 3, 2));
    EXPECT_THAT(editor.GetSelection(), ElementsAre(0, 1, 3));
    EXPECT_EQ(editor.GetCurrent(), 1);

    editor.ToggleSelect(1);  // Still current, but the first selected point leads now.
    editor.MoveSelection(0);
    // The selected points were at 0.65 and 0.95. The first one goes to 0 and the other keeps its
    // distance of 0.3, while 0.75 and 0.8 stay.
    ExpectAt({0, 0.3, 0.75, 0.8});
}

TEST_F(GradientEditor, RotatingKeepsTheOrderRoundTheCircle)
{
    Load({0, 0.5, 0.8, 1});
    editor.RotatePositions(0.3);
    // 0.8 and 1 pass the end and become 0.1 and 0.3. Point 3 must stand before point 0, which also
    // lands on 0.3, because it comes before it on the circle.
    ExpectAt({0.1, 0.3, 0.3, 0.8});
    EXPECT_THAT(Order(), ElementsAre(2, 3, 0, 1));
    for (int step = 0; step < 40; step++)
        editor.RotatePositions(-0.01);
    // The forty steps add up to -0.4, and their rounding errors must neither split the pair at 0.9
    // nor change its order.
    ExpectAt({0.4, 0.7, 0.9, 0.9});
    EXPECT_THAT(Order(), ElementsAre(1, 2, 3, 0));
}

TEST_F(GradientEditor, StaysEvenlySpacedThroughInsertAndDelete)
{
    Load({0, 0.1, 0.2}, {1});
    editor.SetSpaceEvenly(true);
    Insert();
    ExpectAt({0, 0.25, 0.5, 0.75});
    editor.ToggleSelect(0);
    editor.DeleteSelected();
    // The selection held index 0 and the new point at index 2. The two points left are spread
    // again as 0 / 2 and 1 / 2.
    ExpectAt({0, 0.5});
    EXPECT_THAT(Order(), ElementsAre(1, 2));
    EXPECT_EQ(editor.GetCurrent(), CGradientEditor::NoPoint);
}

TEST_F(GradientEditor, ChangingTheModelKeepsTheColorsAndReverseTurnsTheOtherWay)
{
    Load({0, 0.5}, {0});
    const ColorRef before = editor.GetColor(0).ToColorRef();
    editor.SetColorModel(ColorModel::HLS);
    EXPECT_EQ(editor.GetColor(0).ToColorRef(), before);

    editor.SetSelectionColor({0.1, 0.5, 1});
    // Hues a whole turn apart are the same color, so 0.1 becomes -0.9 and then 0.1 again: only the
    // way round to the next color changes.
    for (const double hue : {-0.9, 0.1}) {
        editor.ReverseSelectionCycle();
        EXPECT_NEAR(editor.GetGradient()[0].color[0], hue, 1e-12);
    }
}
