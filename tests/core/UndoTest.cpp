/*
 * Tests the undo manager on a single number. The fixture is both the manager and the object being
 * edited, so each change passes from Set through the manager and back into the fixture's own save
 * and restore methods. Replay undoes everything and then redoes it, which shows the steps that
 * were kept.
 */
#include "core/undo/UndoManager.h"
#include "tests/support/Support.h"

#include <vector>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A number whose every change is an edit, also one that an undo makes.
class CUndoTest : public testing::Test, public CUndoable, public CUndoManager {
protected:
    CUndoTest()
        : CUndoManager(this)
    {
        SetUndoManager(this);
    }

    void Set(int value, uint16_t code = 0, UndoFlags flags = {})
    {
        // The notice comes before the change, because SaveUndoState has to find the old value.
        // Undo and redo pass here too, through RestoreUndoState.
        NotifyUndoableEdit(code, flags);
        m_value = value;
    }
    void CountTo(int last)
    {
        while (m_value < last)
            Set(m_value + 1);
    }
    /// Undoes everything, and then lists the values that redoing goes through.
    std::vector<int> Replay()
    {
        while (CanUndo())
            Undo();
        std::vector<int> values{m_value};
        while (CanRedo()) {
            Redo();
            values.push_back(m_value);
        }
        return values;
    }

    void SaveUndoState(CUndoState& state) override { state.value1 = m_value; }
    void RestoreUndoState(const CUndoState& state) override { Set(state.value1); }
    QString GetUndoTitle(const CUndoState& state) override { return QString::number(state.code); }
    void OnModify(bool modified) override { m_modifications.push_back(modified); }

    int m_value = 0;
    std::vector<bool> m_modifications;
};

}  // namespace

TEST_F(CUndoTest, AnEditDropsTheRedoSteps)
{
    Set(1, 11);
    Set(2, 12);
    Undo();
    // The qualifier is needed because the fixture's own GetUndoTitle hides the one without
    // arguments.
    EXPECT_EQ(CUndoManager::GetUndoTitle(), "11");
    EXPECT_EQ(GetRedoTitle(), "12");
    Set(3, 13);
    EXPECT_EQ(CUndoManager::GetUndoTitle(), "13");
    EXPECT_EQ(GetRedoTitle(), "");
    EXPECT_THAT(Replay(), ElementsAre(0, 1, 3));
}

// The edits to 1 and 2 share code 7 and become one step. After the undo of 3, the edit to 4 joins
// that step and still drops the redo. The edit to 5 comes from another control and starts a new
// one.
TEST_F(CUndoTest, CoalescesOnlyWithTheSameKindBelowTheCursor)
{
    Set(1, 7, {.coalesce = true});
    Set(2, 7, {.coalesce = true});
    Set(3, 8, {.coalesce = true});
    Undo();
    Set(4, 7, {.coalesce = true});
    EXPECT_EQ(GetRedoTitle(), "");
    NotifyEdit(this, 1, 7, {.coalesce = true});
    m_value = 5;
    EXPECT_THAT(Replay(), ElementsAre(0, 4, 5));
}

TEST_F(CUndoTest, CountsEditsEvenWhenItKeepsNone)
{
    SetLevels(0);
    // An insignificant edit neither counts nor reports a modification, so the two edits up to 3
    // are the ones counted.
    Set(1, 0, {.insignificant = true});
    EXPECT_THAT(m_modifications, IsEmpty());
    CountTo(3);
    EXPECT_EQ(GetEditCount(), 2);
    EXPECT_FALSE(CanUndo());
    DiscardAllEdits();
    SetLevels(2);
    CountTo(6);
    // Reported once for a run of edits, withdrawn by discarding them, and reported again by the
    // next.
    EXPECT_THAT(m_modifications, ElementsAre(true, false, true));
    EXPECT_THAT(Replay(), ElementsAre(4, 5, 6));
}

TEST_F(CUndoTest, ALowerLimitNeverLeavesAGapInTheSteps)
{
    const struct {
        int position;
        std::vector<int> kept;
    } cases[] = {{10, {7, 8, 9, 10}}, {7, {7, 8, 9, 10}}, {5, {2, 3, 4, 5}}, {3, {0, 1, 2, 3}}, {2, {2}}};
    for (const auto& [position, kept] : cases) {
        SCOPED_TRACE(position);
        DiscardAllEdits();
        SetLevels(-1);
        m_value = 0;
        CountTo(10);
        while (m_value > position)
            Undo();
        // From 7 the three redo steps fit and stay. From 5 and 3 they do not, so redo is dropped
        // and three undo steps remain. From 2 just the current value is left.
        SetLevels(3);
        EXPECT_EQ(Replay(), kept);
    }
}
