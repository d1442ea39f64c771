/*
 * Saves a window's edges and show state as a binary record, restores them, and keeps windows
 * within reach on a screen and above their owner. A record is checked before use, and a missing or
 * unsound one reads as ShowState::None, so that the caller can fall back on another placement.
 * LoadWnd does not look at the present screens; a caller follows it with PullOnScreen for that.
 */
#include "controls/dialogs/WindowPlacement.h"

#include "core/util/Persist.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

namespace {

constexpr int32_t MaxCoordinate = 32767;

// Stored as raw bytes, so the order and size of the fields are the format: eleven slots of four
// bytes make 44. A record of another length is rejected on loading.
struct Placement {
    int32_t length = sizeof(Placement);
    int32_t flags = 0;
    ShowState show = ShowState::None;
    int32_t reserved[4] = {};
    int32_t left = 0;  ///< The edges of the window when it is neither minimised nor maximised.
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};
static_assert(sizeof(Placement) == 44);

QString ValueName(const QString& name)
{
    return name + u"WP"_qs;
}

// Rejects empty and reversed spans. The limits also keep the difference at 65534 or less, so the
// size worked out in LoadWnd cannot overflow.
bool IsSoundSpan(int32_t from, int32_t to)
{
    return -MaxCoordinate <= from && from < to && to <= MaxCoordinate;
}

std::optional<Placement> GetWndPlacement(const QString& section, const QString& name)
{
    Placement saved;
    // GetBinary has to come first, as the later tests read what it filled in.
    const bool sound = CPersist::GetBinary(section, ValueName(name), saved) && saved.length == sizeof saved &&
                       saved.show >= ShowState::Normal && saved.show <= ShowState::Maximized &&
                       IsSoundSpan(saved.left, saved.right) && IsSoundSpan(saved.top, saved.bottom);
    return sound ? std::optional(saved) : std::nullopt;
}

// The position closest to the frame's at which it fits; the right and bottom edges win when it is too large.
QPoint PositionWithin(const QRect& frame, const QRect& area)
{
    // In an area from 0 to 1000, a frame 300 wide at 900 moves to 700, and one at -50 moves to 0.
    return {std::min(std::max(frame.x(), area.x()), area.x() + area.width() - frame.width()),
            std::min(std::max(frame.y(), area.y()), area.y() + area.height() - frame.height())};
}

// The frame that the window manager puts around the window. One that was never shown has none yet, and is
// taken to get the frame of its owner.
QMargins GetFrameMargins(const QWidget& window)
{
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    for (const QWidget* shown = &window; shown;
         shown = shown->parentWidget() ? shown->parentWidget()->window() : nullptr) {
        const QRect frame = shown->frameGeometry();
        const QRect client = shown->geometry();
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                               frame.right() - client.right(), frame.bottom() - client.bottom());
        if (!margins.isNull())
            return margins;
    }
    // No window in the chain has a frame yet, so the client area alone is measured.
    return {};
}

}  // namespace

void SaveWnd(const QString& section, const QWidget& window, const QString& name)
{
    // A maximised or minimised window saves the place it would return to. Where Qt has no valid
    // normal geometry, the present one is used.
    const QRect normal = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    const ShowState show = window.isMinimized()   ? ShowState::Minimized
                           : window.isMaximized() ? ShowState::Maximized
                                                  : ShowState::Normal;
    // The right and bottom edges lie just outside the window: x 100 and width 300 give 400, from
    // which LoadWnd gets 300 back. QRect::right() would give 399.
    CPersist::WriteBinary(section, ValueName(name),
                          Placement{.show = show,
                                    .left = normal.x(),
                                    .top = normal.y(),
                                    .right = normal.x() + normal.width(),
                                    .bottom = normal.y() + normal.height()});
}

ShowState LoadWnd(const QString& section, QWidget& window, const QString& name, LoadWndFlags flags)
{
    const std::optional<Placement> saved = GetWndPlacement(section, name);
    if (!saved)
        return ShowState::None;

    const QSize size(saved->right - saved->left, saved->bottom - saved->top);
    // Set before the state, so that a maximised window has this place to return to.
    window.setGeometry(
        {{saved->left, saved->top}, flags.testFlag(LoadWndFlag::KeepSize) ? window.size() : size});

    // A state that the flags forbid ends as Normal. The result is the state applied here, whereas
    // GetWndShow reports the one saved.
    if (saved->show == ShowState::Minimized && !flags.testFlag(LoadWndFlag::NoMinimize))
        window.setWindowState(Qt::WindowMinimized);
    else if (saved->show == ShowState::Maximized && !flags.testFlag(LoadWndFlag::NoMaximize))
        window.setWindowState(Qt::WindowMaximized);
    else
        return ShowState::Normal;
    return saved->show;
}

ShowState GetWndShow(const QString& section, const QString& name)
{
    return GetWndPlacement(section, name).value_or(Placement()).show;
}

bool PullOnScreen(QWidget& window, OnScreen reach)
{
    const QRect frame = window.geometry().marginsAdded(GetFrameMargins(window));
    // The part of the window that must stay within reach for OnScreen::TitleBar. With an icon size
    // of 16 and a title bar of 30, the frame's corner on a 1920 by 1080 area may lie at 1903, 1049
    // at most.
    const QMargins grip(0, 0, window.style()->pixelMetric(QStyle::PM_SmallIconSize),
                        window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    QPoint nearest = frame.topLeft();
    int shortest = INT_MAX;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        // One screen that holds the corner, or else the whole frame, is enough to leave the window
        // where it is.
        if (reach == OnScreen::TitleBar ? area.marginsRemoved(grip).contains(frame.topLeft())
                                        : area.contains(frame))
            return false;
        const QPoint position = PositionWithin(frame, area);
        // The screen that needs the shortest move wins, and the earlier one on a tie.
        if (const int distance = (position - frame.topLeft()).manhattanLength(); distance < shortest) {
            shortest = distance;
            nearest = position;
        }
    }
    // For a top-level window move() sets the frame's corner, which is what was computed. Without
    // any screen it is the old corner.
    window.move(nearest);
    return true;
}

void KeepAboveOwner(QWidget& window)
{
    // True when the owner's native window is not visible yet, so this window has come up before
    // it.
    const auto isAhead = [&window] {
        const QWidget* owner =
            window.isWindow() && window.parentWidget() ? window.parentWidget()->window() : nullptr;
        return owner && !(owner->windowHandle() && owner->windowHandle()->isVisible());
    };
    if (!isAhead())
        return;
    // Waits until control is back in the event loop, by when the owner may be up. With the window
    // as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, &window, [&window, isAhead] {
        if (!window.isVisible() || isAhead())
            return;
        // Showing it again lets it come up after its owner. This runs through setVisible once
        // more, but isAhead is false by now, so no further round is scheduled.
        window.hide();
        ShowWithoutActivating(window);
    });
}

void ShowWithoutActivating(QWidget& window)
{
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.show();
    // Taken back at once, so that a later show() activates the window as usual.
    window.setAttribute(Qt::WA_ShowWithoutActivating, false);
}
