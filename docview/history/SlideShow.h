#pragma once

#include "core/snapshot/Snapshot.h"
#include "core/util/ShuffleList.h"
#include "core/util/WndTimer.h"

#include <QObject>

#include <vector>

class CHistory;

/// Shows the selected items of a history in turn. It takes its interval, order and looping from the settings,
/// and leaves them there when it is destroyed. UI thread only.
class CSlideShow : public QObject {
    Q_OBJECT

public:
    enum class State { Stopped, Paused, Playing };
    enum class Order { Sequential, Random };  ///< The numbers are stored in the settings.

    /// In seconds. The longest is what a timer can count.
    static constexpr Limits<double> IntervalLimits = {0.1, 1e6};

    /// While it lives no slide changes, for those who need the view or the selection to stay as they are.
    class CHold {
        Q_DISABLE_COPY_MOVE(CHold)

    public:
        explicit CHold(CSlideShow& show);
        ~CHold();

    private:
        CSlideShow& m_show;
    };

    explicit CSlideShow(CHistory& history);
    ~CSlideShow() override;

    double GetInterval() const { return m_interval; }
    void SetInterval(double seconds);
    Order GetOrder() const { return m_order; }
    void SetOrder(Order order);
    bool IsLooping() const { return m_loop; }
    void SetLoop(bool loop);

    State GetState() const { return m_state; }
    /// Playing shows the next item at once. False, and stopped, when there is none.
    bool SetState(State state);
    /// One step. False when the show has ended, which stops it.
    bool ShowNext();

    /// Whether there is a list of items, of which one was shown.
    bool IsStarted() const { return m_started; }
    int GetPosition() const { return m_position; }
    int GetItemCount() const { return int(m_items.size()); }

signals:
    /// Any of the above.
    void Changed();

private:
    void BuildItemList();
    void RebuildItemList();
    bool HasLostItems() const;
    bool Advance();
    void EnterState(State state);
    void UpdateTimer();

    CHistory& m_history;
    CWndTimer m_timer;
    double m_interval = 0;
    Order m_order;
    bool m_loop;
    bool m_started = false;
    State m_state = State::Stopped;
    std::vector<CRefPtr<CSnapshot>> m_items;  ///< Not indices, which every edit of the history would shift.
    int m_position = -1;
    CShuffleList m_shuffle;
    int m_holds = 0;
};
