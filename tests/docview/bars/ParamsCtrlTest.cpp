/*
 * Checks the parameter grid on its own, without a view: texts typed into cells must reach the
 * right snapshot fields, come back as the same texts, or be refused with a message. The last test
 * covers the property list, which shows the same parameters as one message. EditParam opens a
 * cell, enters the text and commits it, so each check after it sees the finished edit.
 */
#include "docview/bars/ParamsCtrl.h"

#include "docview/history/SnapshotProperties.h"
#include "tests/docview/bars/ParamsGrid.h"
#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"

using testing::ElementsAre;

TEST(ParamsCtrl, EveryRowSetsItsOwnField)
{
    // Under a locale with a decimal comma the grid must still read and show "0.25" with a point.
    const CDecimalComma german;
    CParamsCtrl grid;
    grid.SetSnapshot(SampleSnapshot());
    // The texts stand in row order, so index and row must stay in step. Each has to differ from
    // the sample's value, or a row that sets nothing would go unnoticed.
    const QStringList texts = {"Mandelbar", "100", "50", "1", "16", "0", "0.25", "1048576", "Yes", "13"};
    for (int row = 0; row < ParamRowCount; ++row)
        EditParam(grid, ParamRow(row), texts[row]);

    CSnapshot expected = SampleSnapshot({100, 50});
    expected.fracType = FracType::Mandelbar;
    expected.quality = 1;
    expected.antialias = 16;
    expected.cycleLen = 0;
    expected.colorOfs = 0.25;
    expected.SetMathPrec(1048576);
    expected.deepZoom = true;
    expected.exponent = 13;
    EXPECT_EQ(grid.GetSnapshot(), expected);
    // The precision has to reach the coordinates themselves and not just the number shown in the
    // row.
    EXPECT_GE(grid.GetSnapshot().center.x.GetPrecision(), 1048576u);

    // Clearing first makes sure that the texts compared below come from the snapshot and are not
    // left over from typing.
    grid.ClearValues();
    grid.SetSnapshot(expected);
    for (int row = 0; row < ParamRowCount; ++row)
        EXPECT_EQ(grid.GetItemText(row, CParamsCtrl::ValueColumn), texts[row]);
}

TEST(ParamsCtrl, KeepsTheEditorOpenOnABadValue)
{
    const struct {
        ParamRow row;
        const char* text;
        const char* message;
    } cases[] = {
        {ExponentRow, "14", "Please enter an integer between 2 and 13."},
        {AntialiasRow, "17", "Please enter an integer between 1 and 16."},
        {MathPrecRow, "1048577", "Please enter an integer between 64 and 1048576."},
        {ImgWidthRow, "", "Please enter an integer between 2 and 2147483647."},
        {QualityRow, "1.5", "Please enter an integer between 1 and 2147483647."},
        {ColorOfsRow, "nan", "Please enter a number between 0 and 1."},
    };
    // A new grid for each case keeps the editor that stays open after a refusal out of the next
    // one. The empty width is refused because AllowEmptyValues was not called.
    for (const auto& [row, text, message] : cases) {
        SCOPED_TRACE(text);
        CParamsCtrl grid;
        grid.SetSnapshot(SampleSnapshot());
        EditParam(grid, row, text);
        EXPECT_THAT(User().TakeMessages(), ElementsAre(message));
        EXPECT_TRUE(grid.GetEditor());
        EXPECT_EQ(grid.GetSnapshot(), SampleSnapshot());
    }
}

TEST(ParamsCtrl, AnOptionalValueCanBeTakenBack)
{
    CParamsCtrl grid;
    grid.AllowEmptyValues();
    for (const auto& [row, text] : {std::pair(QualityRow, "5"), {DeepZoomRow, "No"}}) {
        // The pairs cover both kinds of editor that EnterCell handles, a typed number and a choice
        // from a list.
        EditParam(grid, row, text);
        EXPECT_TRUE(grid.HasValue(row));
        EditParam(grid, row, "");
        EXPECT_FALSE(grid.HasValue(row));
    }
}

TEST(SnapshotProperties, ListsTheParameters)
{
    CSnapshot snapshot = SampleSnapshot({32, 24}, 1234.56789);
    snapshot.center.x = -0.75;
    snapshot.colorOfs = 0.5;
    // The "%1" must come out unchanged, which would fail if the name were put into a text whose
    // place markers are filled in afterwards.
    snapshot.palette.name = "100%1";
    // The array is empty, yet the list says "Yes": what counts is that the snapshot holds one. The
    // zoom 1234.56789 is shown with six significant digits as 1234.57.
    snapshot.escTimes = MakeRef<CRefEscTimeArray>();
    ShowSnapshotProperties(snapshot);
    EXPECT_THAT(User().TakeMessages(),
                ElementsAre("Fractal:\tMandelbrot\nRe(c):\t-0.75\nIm(c):\t0\nZoom:\t1234.57\nWidth:\t32\n"
                            "Height:\t24\nQuality:\t64\nAntialiasing:\t1x\nCycle Length:\t16\n"
                            "Color Offset:\t0.5\nMath Precision:\t256\nDeep Zoom:\tNo\nExponent:\t2\n"
                            "Palette:\t100%1\nImage Cached:\tNo\nEscape Times:\tYes"));
}
