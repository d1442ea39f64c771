#pragma once

#include "controls/dialogs/ChildDlg.h"

#include <QPointer>

class CClickSliderCtrl;
class CNumEdit;
class CVelmorinView;
class QGridLayout;

/// The base of the color cycling and color mapping dialogs: lines of a number and its slider, which follow
/// the attached view and are disabled without one. UI thread only.
class CColorSlidersDlg : public CChildDlg {
    Q_OBJECT

public:
    explicit CColorSlidersDlg(QWidget* parent = nullptr);

    void SetView(CVelmorinView* view);

protected:
    static constexpr int SliderRange = 250;
    static constexpr int EvenTicCount = 11;

    struct Line {
        CNumEdit* edit;
        CClickSliderCtrl* slider;
    };

    virtual void Refresh() = 0;  ///< The view, or its parameters, changed.

    CVelmorinView* GetView() const;
    Line AddLine(const QString& label, const QString& name);  ///< Its slider is named `name` + "Slider".
    QGridLayout& Grid() const { return *m_grid; }

private:
    QWidget* m_controls;
    QGridLayout* m_grid;
    QPointer<CVelmorinView> m_view;
};
