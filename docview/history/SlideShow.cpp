/*
 * Plays snapshots taken from a history's selection, one per timer tick or per call. Starting to
 * play builds the list; each step first checks that the history still holds every listed snapshot,
 * then advances in sequence or by the shuffle and has the history show the item as a change that
 * can't be undone. The timer runs only in the playing state with no hold alive. A step that finds
 * nothing left stops the show and drops the list, so the next start builds a new one.
 */
#include "docview/history/SlideShow.h"

#include "core/util/Persist.h"
#include "docview/history/History.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

constexpr char IntervalName[] = "SlideInterval";
constexpr char OrderName[] = "SlideOrder";
constexpr char LoopName[] = "SlideLoop";
constexpr double DefaultInterval = 5;
constexpr double MsPerSecond = 1000;

}  // namespace

CSlideShow::CHold::CHold(CSlideShow& show)
    : m_show(show)
{
    // Counted, so that holds may overlap: the timer resumes only when the last one is gone.
    ++m_show.m_holds;
    m_show.UpdateTimer();
}

CSlideShow::CHold::~CHold()
{
    --m_show.m_holds;
    m_show.UpdateTimer();
}

CSlideShow::CSlideShow(CHistory& history)
    : m_history(history)
    , m_order(Order(CSettings::GetInt(SettingsSection, OrderName, 0, 0, int(Order::Random))))
    , m_loop(CSettings::GetFlag(SettingsSection, LoopName, false))
{
    m_timer.Create(0, false, [this] { ShowNext(); });
    // The setter clamps whatever was stored: 0.02 becomes 0.1 seconds, a period of 100 ms. The
    // upper limit gives 1e9 ms, which still fits an int.
    SetInterval(CPersist::GetDouble(SettingsSection, IntervalName, DefaultInterval));
}

CSlideShow::~CSlideShow()
{
    CPersist::WriteDouble(SettingsSection, IntervalName, m_interval);
    CSettings::WriteInt(SettingsSection, OrderName, int(m_order));
    CSettings::WriteFlag(SettingsSection, LoopName, m_loop);
}

void CSlideShow::SetInterval(double seconds)
{
    m_interval = std::clamp(seconds, IntervalLimits.min, IntervalLimits.max);
    m_timer.SetPeriod(int(std::lround(m_interval * MsPerSecond)));
    emit Changed();
}

void CSlideShow::SetOrder(Order order)
{
    m_order = order;
    emit Changed();
}

void CSlideShow::SetLoop(bool loop)
{
    m_loop = loop;
    emit Changed();
}

bool CSlideShow::SetState(State state)
{
    if (state == m_state)
        return true;
    if (state == State::Playing && !m_started) {
        BuildItemList();
        m_position = -1;
    }
    // The step comes before the new state, because a failing ShowNext has already stopped the
    // show, and entering Playing after it would start the timer on an empty list.
    if (state == State::Playing && !ShowNext())
        return false;
    EnterState(state);
    return true;
}

void CSlideShow::EnterState(State state)
{
    m_state = state;
    if (state == State::Stopped) {
        m_started = false;
        m_items.clear();
        m_position = -1;
    }
    UpdateTimer();
    emit Changed();
}

void CSlideShow::UpdateTimer()
{
    m_timer.Run(m_state == State::Playing && m_holds == 0);
}

bool CSlideShow::ShowNext()
{
    if (HasLostItems())
        RebuildItemList();
    if (!Advance()) {
        EnterState(State::Stopped);
        return false;
    }
    m_started = true;
    m_history.ShowItem(m_history.Find(m_items[m_position]), CHistory::Undoable::No);
    emit Changed();
    return true;
}

bool CSlideShow::Advance()
{
    const bool roundIsOver =
        m_order == Order::Random ? m_shuffle.GetRemaining() == 0 : m_position + 1 == GetItemCount();
    // The test for an empty list also guards the modulo below against a zero count. Of 3 items in
    // sequence, position 2 ends the round; looping goes on at (2 + 1) % 3 = 0.
    if (m_items.empty() || (roundIsOver && !m_loop))
        return false;
    m_position = m_order == Order::Random ? m_shuffle.GetNext() : (m_position + 1) % GetItemCount();
    return true;
}

void CSlideShow::BuildItemList()
{
    if (!m_history.HasSelection())
        m_history.SelectAll();
    m_items.clear();
    for (int index : m_history.GetSelection())
        m_items.push_back(m_history.GetSnapshot(index));
    m_shuffle.Init(GetItemCount());
}

void CSlideShow::RebuildItemList()
{
    // In sequence, the position ends up just before the first item not yet passed, where Advance
    // will step. With A, B, C, D at position 1 and C deleted, a new list of A, B, D gives position
    // 1 again, and D follows.
    const std::vector<CRefPtr<CSnapshot>> passed(m_items.begin(), m_items.begin() + m_position + 1);
    BuildItemList();
    const auto next = std::ranges::find_if(m_items, [&passed](const CRefPtr<CSnapshot>& item) {
        return std::ranges::find(passed, item) == passed.end();
    });
    m_position = int(next - m_items.begin()) - 1;
}

bool CSlideShow::HasLostItems() const
{
    // Compared by address: an equal snapshot elsewhere in the history doesn't stand in for a
    // removed one.
    std::unordered_set<const CSnapshot*> present;
    for (const CHistoryItem& item : m_history.GetItems())
        present.insert(item.snapshot.Get());
    return std::ranges::any_of(
        m_items, [&present](const CRefPtr<CSnapshot>& item) { return !present.contains(item.Get()); });
}
