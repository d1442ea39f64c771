/*
 * Puts two arrow buttons inside an edit box and turns presses on them, and the edit's Up and Down
 * keys, into steps. Both end in Step, which leaves limits, text and notifications to the edit's
 * AddDelta. An event filter on the edit catches the keys, and also its resizing, after which Place
 * fits the arrows to the new size.
 */
#include "controls/edits/NumSpin.h"

#include "controls/edits/NumEdit.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int EditFrame = 2;

/// The styles' own arrows shrink to a dot in half the height of an edit box.
class CArrowButton : public QAbstractButton {
public:
    explicit CArrowButton(int direction)
        : m_direction(direction)
    {
        // A held button emits pressed again and again, and each one is a step.
        setAutoRepeat(true);
        // Ignoring size hints lets the layout split whatever height the edit has.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // The focus stays in the edit, so a press on an arrow does not commit half-typed text
        // first.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), isDown()       ? palette().mid()
                                 : underMouse() ? palette().midlight()
                                                : palette().button());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().buttonText());
        painter.translate(QRectF(rect()).center());
        const double half = width() / 4.0;
        // y grows downwards, so a negative tip points up. At width 16 and direction 1, half is 4,
        // the tip is at -2 and the base at 2.
        const double tip = -m_direction * half / 2;
        painter.drawPolygon(QPolygonF({{0, tip}, {-half, -tip}, {half, -tip}}));
    }

private:
    int m_direction;
};

}  // namespace

CNumSpin::CNumSpin(CNumEdit* edit, double step)
    : QWidget(edit)
    , m_edit(edit)
    , m_step(step)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    for (const int direction : {1, -1}) {
        auto* button = new CArrowButton(direction);
        button->setObjectName(direction > 0 ? "up" : "down");
        button->setAccessibleName(direction > 0 ? tr("More") : tr("Less"));
        connect(button, &QAbstractButton::pressed, this, [this, direction] { Step(direction); });
        layout->addWidget(button);
    }

    setCursor(Qt::ArrowCursor);
    setFixedWidth(fontMetrics().height());
    // Keeps the text out from under the arrows. It reads width(), so the fixed width has to be set
    // before.
    edit->setTextMargins(0, 0, width(), 0);
    edit->installEventFilter(this);
    // The edit may already have its final size, and then no resize event would come to place the
    // arrows.
    Place();
    show();
}

bool CNumSpin::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        Place();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // Keeps the key from the edit itself; a resize, in contrast, is passed on.
            return true;
        }
    }
    return false;
}

void CNumSpin::Step(int direction)
{
    if (!m_edit->isReadOnly())
        m_edit->AddDelta(direction * m_step);
}

void CNumSpin::Place()
{
    // In an edit of 100 by 24, arrows 16 wide start at x = 82 and are 20 high.
    setGeometry(m_edit->width() - width() - EditFrame, EditFrame, width(), m_edit->height() - 2 * EditFrame);
}
