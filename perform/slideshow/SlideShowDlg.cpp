/*
 * Passes the user's clicks and values on to the slide show of the current view, and shows that
 * slide show's state in return. The handlers write straight to the CSlideShow, and its Changed
 * signal makes UpdateCtrls() read everything back, so the values shown are not kept in members
 * here. SetView() moves the connections from one view to the next. Without a view GetSlideShow()
 * returns null: the handlers then do nothing, and the controls show fixed defaults.
 */
#include "perform/slideshow/SlideShowDlg.h"

#include "controls/edits/EditSliderCtrl.h"
#include "controls/edits/IconButton.h"
#include "controls/edits/NumEdit.h"
#include "docview/view/VelmorinView.h"

#include <QBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

using State = CSlideShow::State;
using Order = CSlideShow::Order;

// This is the slider's range. The edit beside it gets its own from CSlideShow::IntervalLimits.
constexpr CEditSliderCtrl::INFO IntervalInfo = {.rangeMin = 1,
                                                .rangeMax = 60,
                                                .logBase = 0,
                                                .scale = 1,
                                                .defaultPos = 30,
                                                .ticCount = 0,
                                                .editScale = 1,
                                                .editPrecision = 1};
constexpr int IntervalDigits = 5;
constexpr int SliderWidth = 120;

}  // namespace

CSlideShowDlg::CSlideShowDlg(QWidget* parent)
    : CChildDlg(parent)
    , m_status(new QLabel)
{
    m_status->setObjectName("Status");
    m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for three-digit numbers, so that the row keeps its layout when the text appears,
    // disappears or grows from "9" to "10".
    m_status->setMinimumWidth(fontMetrics().horizontalAdvance(tr("Showing %1 of %2").arg(999).arg(999)));

    auto* column = new QVBoxLayout(this);
    column->addLayout(MakeButtons());
    column->addLayout(MakeInterval());
    column->addLayout(MakeOrder());
    column->addStretch();
    // UpdateCtrls() uses the buttons and the interval control without checking them, so it must
    // follow the three Make functions.
    UpdateCtrls();
    EnableControls(false);
}

QLayout* CSlideShowDlg::MakeButtons()
{
    auto* row = new QHBoxLayout;
    // The ids are the State values themselves: the click handler casts them back, and
    // UpdateCtrls() finds the button to check by them.
    m_states.addButton(CIconButton::AddTo(*row, "Play", tr("Play")), int(State::Playing));
    m_states.addButton(CIconButton::AddTo(*row, "Pause", tr("Pause")), int(State::Paused));
    m_states.addButton(CIconButton::AddTo(*row, "Stop", tr("Stop")), int(State::Stopped));
    m_loop = CIconButton::AddTo(*row, "Loop", tr("Loop"));
    row->addWidget(m_status, 1);

    // idClicked comes from the user's clicks and not from setChecked(), so UpdateCtrls() can check
    // a button without calling back into the slide show. The handler looks the slide show up at
    // each click instead of capturing it, which lets this one connection serve every view that is
    // set later.
    connect(&m_states, &QButtonGroup::idClicked, this, [this](int state) {
        if (CSlideShow* show = GetSlideShow())
            show->SetState(State(state));
    });
    connect(m_loop, &CIconButton::clicked, this, [this](bool on) {
        if (CSlideShow* show = GetSlideShow())
            show->SetLoop(on);
    });
    return row;
}

QLayout* CSlideShowDlg::MakeInterval()
{
    auto* edit = new CNumEdit;
    edit->setObjectName("Interval");
    edit->SetWidthInDigits(IntervalDigits);
    edit->SetRange(CSlideShow::IntervalLimits.min, CSlideShow::IntervalLimits.max);
    m_interval = new CEditSliderCtrl;
    m_interval->setObjectName("IntervalSlider");
    m_interval->setAccessibleName(tr("Interval"));
    m_interval->setMinimumWidth(SliderWidth);
    m_interval->SetInfo(IntervalInfo, edit);
    // Only the edit is connected here, so a move of the slider reaches the slide show by way of
    // the edit's value.
    connect(edit, &CNumEdit::Changed, this, [this](double seconds) {
        if (CSlideShow* show = GetSlideShow())
            show->SetInterval(seconds);
    });

    auto* label = new QLabel(tr("Interval:"));
    label->setBuddy(edit);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_interval, 1);
    row->addWidget(edit);
    row->addWidget(new QLabel(tr("seconds")));
    return row;
}

QLayout* CSlideShowDlg::MakeOrder()
{
    auto* row = new QHBoxLayout;
    // The Order value serves as the button's id, as State does for the buttons above.
    const auto add = [this, row](Order order, const QString& name, const QString& text) {
        auto* button = new QRadioButton(text);
        button->setObjectName(name);
        m_orders.addButton(button, int(order));
        row->addWidget(button);
    };
    add(Order::Sequential, "Sequential", tr("Sequential"));
    add(Order::Random, "Random", tr("Random"));
    row->addStretch();

    connect(&m_orders, &QButtonGroup::idClicked, this, [this](int order) {
        if (CSlideShow* show = GetSlideShow())
            show->SetOrder(Order(order));
    });
    return row;
}

void CSlideShowDlg::SetView(CVelmorinView* view)
{
    // The old connections must go before m_view is assigned, because GetSlideShow() finds the
    // slide show through it. If the old view has been destroyed, the QPointer is already null and
    // its connections went with it.
    if (m_view) {
        m_view->disconnect(this);
        GetSlideShow()->disconnect(this);
    }
    m_view = view;
    if (view) {
        connect(view, &CVelmorinView::EnabledChanged, this, &CSlideShowDlg::EnableControls);
        connect(GetSlideShow(), &CSlideShow::Changed, this, &CSlideShowDlg::UpdateCtrls);
    }
    // The signals report later changes only, so the present state is fetched once here. This also
    // resets and disables the controls when the view is null.
    UpdateCtrls();
    EnableControls(view && view->isEnabled());
}

CSlideShow* CSlideShowDlg::GetSlideShow() const
{
    // The result can turn null between two calls, when the view is destroyed, so callers test it
    // each time.
    return m_view ? &m_view->GetSlideShow() : nullptr;
}

// With no slide show, this shows an interval of 0, Stopped, no loop and Sequential.
void CSlideShowDlg::UpdateCtrls()
{
    const CSlideShow* show = GetSlideShow();
    // Only a new value, so that the next slide does not wipe out what is being typed.
    if (!show || show->GetInterval() != m_interval->GetVal())
        m_interval->SetVal(show ? show->GetInterval() : 0);
    // The group is exclusive, so checking one button unchecks the one before.
    m_states.button(int(show ? show->GetState() : State::Stopped))->setChecked(true);
    m_loop->setChecked(show && show->IsLooping());
    m_orders.button(int(show ? show->GetOrder() : Order::Sequential))->setChecked(true);
    UpdateStatus();
}

void CSlideShowDlg::UpdateStatus()
{
    const CSlideShow* show = GetSlideShow();
    // Positions count from 0: position 0 of 12 items reads "Showing 1 of 12".
    if (show && show->IsStarted())
        m_status->setText(tr("Showing %1 of %2").arg(show->GetPosition() + 1).arg(show->GetItemCount()));
    else
        m_status->clear();
}
