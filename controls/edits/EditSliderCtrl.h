#pragma once

#include "controls/edits/ClickSliderCtrl.h"

#include <QPointer>

class CNumEdit;

/// A slider that stands for a number, on a linear or logarithmic scale, and is bound to an edit box in both
/// directions. The owner listens to the edit's Changed, or without an edit to Scrolled. UI thread only.
class CEditSliderCtrl : public CClickSliderCtrl {
    Q_OBJECT

public:
    struct INFO {
        int rangeMin;
        int rangeMax;
        float logBase;  ///< 0 for a linear scale.
        float scale;    ///< Positions per unit, or per power of the base.
        int defaultPos;
        int ticCount;
        float editScale;
        int editPrecision;
    };

    explicit CEditSliderCtrl(QWidget* parent = nullptr);

    void SetInfo(const INFO& info, CNumEdit* edit = nullptr);

    double GetVal() const { return m_value; }
    void SetVal(double value);  ///< Moves the thumb and fills the edit; tells nobody.
    void SetNormVal(double x);  ///< 0 is the left end, 1 the right.
    static double NormToVal(const INFO& info, double x);

protected:
    virtual double ValToPos(double value) const;
    virtual double PosToVal(double position) const;

private:
    void HScroll(int position);
    void ShowVal(double value);

    QPointer<CNumEdit> m_edit;
    double m_value = 0;
    double m_scale = 1;
    double m_logBase = 0;
};
