/*
 * Ties the slider's positions to numbers and to an edit box. A move by the user runs through
 * HScroll into the edit, which tells its owner. A number set by the program goes to the edit
 * first, whose BuddyChanged comes back to ShowVal and places the thumb.
 */
#include "controls/edits/EditSliderCtrl.h"

#include "controls/edits/NumEdit.h"

#include <cmath>

namespace {

double Unmap(double position, double scale, double logBase)
{
    // With base 2 and scale 100, position 300 stands for 2 ^ 3 = 8.
    return logBase == 0 ? position / scale : std::pow(logBase, position / scale);
}

}  // namespace

CEditSliderCtrl::CEditSliderCtrl(QWidget* parent)
    : CClickSliderCtrl(parent)
{
    connect(this, &CClickSliderCtrl::Scrolled, this, &CEditSliderCtrl::HScroll);
}

void CEditSliderCtrl::SetInfo(const INFO& info, CNumEdit* edit)
{
    setRange(info.rangeMin, info.rangeMax);
    m_logBase = info.logBase;
    m_scale = info.scale;
    SetDefaultPos(info.defaultPos);
    // Needs the new range, from which the tick interval is worked out.
    SetTicCount(info.ticCount);

    // Otherwise the former edit would go on moving this thumb.
    if (m_edit)
        m_edit->disconnect(this);
    m_edit = edit;
    if (edit) {
        edit->SetScale(info.editScale);
        edit->SetPrecision(info.editPrecision);
        connect(edit, &CNumEdit::BuddyChanged, this, &CEditSliderCtrl::ShowVal);
    }
}

void CEditSliderCtrl::SetVal(double value)
{
    if (m_edit)
        m_edit->SetVal(value);
    else
        ShowVal(value);
}

void CEditSliderCtrl::SetNormVal(double x)
{
    SetVal(PosToVal(minimum() + (maximum() - minimum()) * x));
}

double CEditSliderCtrl::NormToVal(const INFO& info, double x)
{
    return Unmap(info.rangeMin + (info.rangeMax - info.rangeMin) * x, info.scale, info.logBase);
}

double CEditSliderCtrl::ValToPos(double value) const
{
    // The reverse of Unmap.
    return (m_logBase == 0 ? value : std::log(value) / std::log(m_logBase)) * m_scale;
}

double CEditSliderCtrl::PosToVal(double position) const
{
    return Unmap(position, m_scale, m_logBase);
}

void CEditSliderCtrl::HScroll(int position)
{
    m_value = PosToVal(position);
    // Parent only, because the thumb is already in place.
    if (m_edit)
        m_edit->SetValNotify(m_value, CNumEdit::NotifyMask::Parent);
}

void CEditSliderCtrl::ShowVal(double value)
{
    m_value = value;
    SetPos(ValToPos(value));
}
