#pragma once

#include "controls/bars/MySizingControlBar.h"

#include <QPointer>

class CHistoryView;

/// The docking bar that shows the history of the active view. UI thread only.
class CHistoryBar : public CMySizingControlBar {
    Q_OBJECT

public:
    explicit CHistoryBar(QWidget* parent = nullptr);
    ~CHistoryBar() override;

    /// Null for none. The history view stays its fractal view's, and may be destroyed at any time.
    void SetView(CHistoryView* view);

private:
    QPointer<CHistoryView> m_view;
};
