/*
 * Exercises small helpers for shared ownership, sorted insertion, shuffled dealing, number text
 * and path editing. The tests share no state, and their expected results are literals worked out
 * beforehand.
 */
#include "core/util/PathStr.h"
#include "core/util/RefPtr.h"
#include "core/util/ShuffleList.h"
#include "core/util/SortArray.h"
#include "core/util/ValueText.h"
#include "tests/support/Support.h"

#include <set>

using testing::ElementsAre;

TEST(RefPtr, DeletesWithTheLastReferenceEvenWhenAssignedFromItsOwnObject)
{
    struct Node : CRefObj {
        std::shared_ptr<int> alive;
        CRefPtr<Node> next;
    };
    const auto alive = std::make_shared<int>();
    auto head = MakeRef<Node>();
    head->alive = alive;
    head->next.CreateCopy(*head);
    EXPECT_EQ(head->next->GetRefCount(), 1);

    // The right-hand side lives inside the node that this assignment deletes, so the new target
    // has to gain its reference before the old one is let go. The use count falls from 3 to 2: the
    // local pointer and the copied node's.
    head = head->next;
    EXPECT_EQ(alive.use_count(), 2);
    CRefPtr<CRefObj> base = head;
    head.Release();
    EXPECT_EQ(alive.use_count(), 2);
    base = nullptr;
    EXPECT_EQ(alive.use_count(), 1);
}

TEST(SortArray, InsertsInFrontOfEquals)
{
    CSortArray<unsigned> values;
    // With 1, 5, 9 stored, the second 5 goes to index 1, before its equal. ~0u must sort last,
    // which a signed comparison would get wrong.
    for (const auto& [value, index] : {std::pair{5u, 0}, {9u, 1}, {1u, 0}, {5u, 1}, {~0u, 4}})
        EXPECT_EQ(values.InsertSorted(value), index);
    EXPECT_THAT(values, ElementsAre(1, 5, 5, 9, ~0u));
}

TEST(ShuffleList, DealsEveryIndexOncePerRoundInChangingOrders)
{
    CShuffleList list;
    list.Init(3);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 1000; ++i) {
        const std::vector round{list.GetNext(), list.GetNext(), list.GetNext()};
        ASSERT_THAT(round, testing::UnorderedElementsAre(0, 1, 2));
        orders.insert(round);
    }
    // Three indices have 3! = 6 orders.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(ValueText, ParsesWhatFitsAndFormatsWithThePoint)
{
    const CDecimalComma comma;
    const auto reformat = [](const char* text, auto value) {
        const bool parsed = ParseValue(text, value);
        return (parsed ? "" : "kept ") + FormatValue(value);
    };
    EXPECT_EQ(reformat(" -12 px", 7), "-12");
    // 2^32 + 1 would wrap to 1 in 32 bits; it is refused and the old value stays. The uint8_t case
    // below does wrap: 300 - 256 = 44.
    EXPECT_EQ(reformat("4294967297", 7), "kept 7");
    EXPECT_EQ(reformat("4294967295", 7u), "4294967295");
    EXPECT_EQ(reformat("300", uint8_t{7}), "44");
    EXPECT_EQ(reformat("1.23456789", 7.0), "1.23457");
    EXPECT_EQ(reformat("x", 7.5f), "kept 7.5");
    EXPECT_EQ(reformat("1.5 -2", DPoint{}), "1.5 -2");
    EXPECT_EQ(reformat("1.5", DPoint{}), "kept 0 0");
}

TEST(PathStr, TakesOnlyTheLastNamesExtension)
{
    const struct {
        QString path, title, renamed, beside;
    } cases[] = {
        {"/a.b/c.d.vms", "c.d", "/a.b/c.d.bmp", "/a.b/x"},
        {"/a.b/c", "c", "/a.b/c.bmp", "/a.b/x"},
        {"/.hidden", ".hidden", "/.hidden.bmp", "/x"},
        {"No. 5", "No. 5", "No. 5.bmp", "x"},
    };
    // The edits build on each other: the file name dropped by RemoveFileSpec is the one
    // RenameExtension has just made.
    for (const auto& [path, title, renamed, beside] : cases) {
        EXPECT_EQ(GetPathTitle(path), title);
        CPathStr edited(path);
        edited.RenameExtension(".bmp");
        EXPECT_EQ(QString(edited), renamed);
        edited.RemoveFileSpec();
        edited.Append("x");
        EXPECT_EQ(QString(edited), beside);
    }
}
