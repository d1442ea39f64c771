/*
 * Plays a CSlideShow over a real CHistory and checks what it asks to have shown, in which order,
 * and when it stops. The fixture notes the zoom of the snapshot in each ShowRequested signal, so a
 * test reads the sequence from `shown`. One test leaves the stepping to the show itself; the
 * others call ShowNext or change the state by hand.
 */
#include "docview/history/SlideShow.h"

#include "docview/history/History.h"
#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using enum CSlideShow::State;

/// Five items, known by their zooms, 1 to 5.
class SlideShow : public testing::Test {
protected:
    SlideShow()
    {
        for (int zoom = 1; zoom <= 5; ++zoom)
            history.AppendItem({MakeRef<CSnapshot>(SampleSnapshot({2, 2}, zoom))});
        history.MarkCurItem(-1);
        // Connected after the list is filled, so that signals from the setup neither land in
        // `shown` nor count as edits.
        QObject::connect(&history, &CHistory::ShowRequested, [this](const CRefPtr<CSnapshot>& item) {
            shown.push_back(int(item->zoom.ToDouble()));
        });
        QObject::connect(&history, &CHistory::Editing, [] { ADD_FAILURE() << "A slide is not an edit."; });
    }

    void StepToEnd()
    {
        // The bound turns a show that would never end into a failed check instead of a hang.
        for (int step = 0; step < 20 && show.ShowNext();)
            ++step;
        EXPECT_EQ(show.GetState(), Stopped);
    }

    CHistory history;
    CSlideShow show{history};
    std::vector<int> shown;
};

}  // namespace

TEST_F(SlideShow, PlaysEverythingByItselfAndStops)
{
    show.SetInterval(0);
    ASSERT_TRUE(show.SetState(Playing));
    EXPECT_THAT(shown, ElementsAre(1));
    ASSERT_TRUE(WaitUntil([this] { return show.GetState() == Stopped; }));
    EXPECT_THAT(shown, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_FALSE(show.IsStarted());
}

TEST_F(SlideShow, LoopsOverTheSelectionAndResumesWithTheNextItem)
{
    // Indexes 1 and 3 hold zooms 2 and 4. Resuming shows 4, not 2 again, and the next step wraps
    // round to 2.
    history.SetSelection({1, 3});
    show.SetLoop(true);
    show.SetState(Playing);
    show.SetState(Paused);
    show.SetState(Playing);
    show.ShowNext();
    EXPECT_THAT(shown, ElementsAre(2, 4, 2));
}

TEST_F(SlideShow, RandomOrderShowsEachItemOnceInARound)
{
    show.SetOrder(CSlideShow::Order::Random);
    show.SetState(Playing);
    StepToEnd();
    EXPECT_THAT(shown, UnorderedElementsAre(1, 2, 3, 4, 5));

    show.SetLoop(true);
    show.SetState(Playing);
    // With the first item, twelve steps show 13 items: two full rounds of five and part of a
    // third.
    for (int step = 0; step < 12; ++step)
        EXPECT_TRUE(show.ShowNext());
}

TEST_F(SlideShow, GoesOnFromWhereItWasWhenItemsAreDeleted)
{
    show.SetState(Playing);
    show.ShowNext();
    // Takes zooms 1 and 4. Item 2 was shown last, so 3 and 5 are left.
    history.TakeItems({0, 3});
    StepToEnd();
    EXPECT_THAT(shown, ElementsAre(1, 2, 3, 5));

    show.SetLoop(true);
    show.SetState(Playing);
    history.TakeItems({0, 1, 2});
    EXPECT_FALSE(show.ShowNext());
    EXPECT_FALSE(show.SetState(Playing));
    EXPECT_EQ(show.GetState(), Stopped);
}

TEST_F(SlideShow, RemembersItsSettings)
{
    EXPECT_EQ(show.GetInterval(), 5);
    {
        CSlideShow other(history);
        other.SetInterval(2.5);
        other.SetOrder(CSlideShow::Order::Random);
        other.SetLoop(true);
    }
    const CSlideShow next(history);
    EXPECT_EQ(next.GetInterval(), 2.5);
    EXPECT_EQ(next.GetOrder(), CSlideShow::Order::Random);
    EXPECT_TRUE(next.IsLooping());
}
