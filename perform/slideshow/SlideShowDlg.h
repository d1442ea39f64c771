#pragma once

#include "controls/dialogs/ChildDlg.h"

#include <QButtonGroup>
#include <QPointer>

class CEditSliderCtrl;
class CIconButton;
class CSlideShow;
class CVelmorinView;
class QLabel;
class QLayout;

/// The controls of a view's slide show. They are enabled while that view is. UI thread only.
class CSlideShowDlg : public CChildDlg {
    Q_OBJECT

public:
    explicit CSlideShowDlg(QWidget* parent = nullptr);

    void SetView(CVelmorinView* view);

private:
    QLayout* MakeButtons();
    QLayout* MakeInterval();
    QLayout* MakeOrder();
    CSlideShow* GetSlideShow() const;
    void UpdateCtrls();
    void UpdateStatus();

    QPointer<CVelmorinView> m_view;
    QButtonGroup m_states;
    QButtonGroup m_orders;
    CIconButton* m_loop = nullptr;
    CEditSliderCtrl* m_interval = nullptr;
    QLabel* m_status;
};
