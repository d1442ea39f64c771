#include "docview/history/HistoryBar.h"

#include "docview/history/HistoryView.h"

#include <QVBoxLayout>

namespace {

/// Keeps the bar's size whichever history it shows, or none.
class CHistoryPane : public QWidget {
public:
    CHistoryPane() { (new QVBoxLayout(this))->setContentsMargins({}); }

    QSize sizeHint() const override { return DefaultSize; }

private:
    static constexpr QSize DefaultSize{134, 400};
};

}  // namespace

CHistoryBar::CHistoryBar(QWidget* parent)
    : CMySizingControlBar("historyBar", tr("History"), parent)
{
    setWidget(new CHistoryPane);
}

CHistoryBar::~CHistoryBar()
{
    SetView(nullptr);
}

void CHistoryBar::SetView(CHistoryView* view)
{
    if (view == m_view)
        return;
    if (m_view) {
        // Hidden on purpose first: Qt shows a widget that a layout took a moment ago unless it was, even when
        // it has no parent by then.
        m_view->hide();
        m_view->setParent(nullptr);
    }
    m_view = view;
    if (view) {
        widget()->layout()->addWidget(view);
        view->show();
    }
}
