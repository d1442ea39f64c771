/*
 * Turns mouse, wheel and keyboard input into slider positions, and keeps the user's moves apart
 * from the program's. The mouse and wheel handlers and QSlider's own actions end in Scroll, which
 * sets the value and then emits Scrolled, while SetPos sets the value alone. Painting and the
 * conversion of mouse coordinates both take the size of the thumb from the current style through
 * PartRect.
 */
#include "controls/edits/ClickSliderCtrl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int PagesInRange = 5;

}  // namespace

CClickSliderCtrl::CClickSliderCtrl(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    // Connected before setRange below, so that the first range sets the page step too: 0 to 100
    // gives 20.
    connect(this, &QSlider::rangeChanged, this,
            [this](int first, int last) { setPageStep(std::max(1, (last - first) / PagesInRange)); });
    // At this signal sliderPosition is already new but value is still old, so Scroll sets the
    // value before it reports it.
    connect(this, &QSlider::actionTriggered, this, [this] { Scroll(sliderPosition()); });
    setRange(0, 100);
}

void CClickSliderCtrl::SetTicCount(int count)
{
    setTickInterval(count >= 2 ? (maximum() - minimum()) / (count - 1) : 0);
    setTickPosition(count >= 2 ? TicksBelow : NoTicks);
}

void CClickSliderCtrl::SetTics(std::vector<int> positions)
{
    m_tics = std::move(positions);
    // Two even ticks are those at the ends; paintEvent adds the listed ones.
    SetTicCount(2);
    update();
}

void CClickSliderCtrl::SetPos(double position)
{
    // NaN would pass through clamp, so it is caught first. Infinities end up at an end of the
    // range.
    setValue(std::isnan(position) ? minimum()
                                  : int(std::lround(std::clamp<double>(position, minimum(), maximum()))));
}

void CClickSliderCtrl::paintEvent(QPaintEvent* event)
{
    // A style draws only even ticks, so it is given a slider that has just one, moved to each place in turn.
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderTickmarks;
    option.tickInterval = 2 * (maximum() - minimum());
    const int travel = width() - PartRect(QStyle::SC_SliderHandle).width();
    for (const int tic : m_tics) {
        // A new painter for each tick starts without the shift of the one before.
        QPainter painter(this);
        painter.translate(QStyle::sliderPositionFromValue(minimum(), maximum(), tic, travel), 0);
        style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    }
    QSlider::paintEvent(event);
}

void CClickSliderCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    if (event->modifiers() & Qt::ShiftModifier) {
        Scroll(m_defaultPos);
        return;
    }

    const QRect thumb = PartRect(QStyle::SC_SliderHandle);
    const int x = event->pos().x();
    const bool onThumb = x >= thumb.left() && x <= thumb.right();
    // Keeps the thumb from jumping when it is taken off-centre. With its middle at 45, a press at
    // 48 gives 3, and a later move to 60 counts as 57.
    m_grabOffset = onThumb ? x - (thumb.left() + thumb.width() / 2) : 0;
    setSliderDown(true);
    if (!onThumb)
        Scroll(PosFromX(x));
}

void CClickSliderCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const int position = PosFromX(event->pos().x() - m_grabOffset);
    // Moves within one position are not reported again.
    if (isSliderDown() && position != value())
        Scroll(position);
}

void CClickSliderCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setSliderDown(false);
}

void CClickSliderCtrl::wheelEvent(QWheelEvent* event)
{
    if (const int delta = event->angleDelta().y())
        Scroll(value() + (delta > 0 ? singleStep() : -singleStep()));
}

QRect CClickSliderCtrl::PartRect(QStyle::SubControl part) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, part, this);
}

int CClickSliderCtrl::PosFromX(int x) const
{
    const QRect channel = PartRect(QStyle::SC_SliderGroove);
    const int thumbWidth = PartRect(QStyle::SC_SliderHandle).width();
    // The middle of the thumb stays half a thumb away from either end of the groove. With a groove
    // of 210 from 0 and a thumb of 10, x = 105 is 100 of 200, so 50 in a range of 0 to 100.
    return QStyle::sliderValueFromPosition(minimum(), maximum(), x - thumbWidth / 2 - channel.left(),
                                           channel.width() - thumbWidth, isRightToLeft());
}

void CClickSliderCtrl::Scroll(int position)
{
    setValue(position);
    emit Scrolled(value());
}
