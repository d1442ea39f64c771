#pragma once

#include "controls/dialogs/ChildDlg.h"
#include "controls/edits/EditSliderCtrl.h"

#include <functional>

class CMixer;
class QGridLayout;

/// A page of the mixer's sheet, or a part of one, whose controls follow the mixer. UI thread only.
class CMixerPage : public CChildDlg {
protected:
    struct SliderRow {
        QString name;  ///< The edit's object name; the slider's has "Slider" added.
        QString label;
        CEditSliderCtrl::INFO curve;
        std::function<double()> get;
        std::function<void(double)> set;
    };

    explicit CMixerPage(CMixer& mixer);

    CMixer& Mixer() const { return m_mixer; }
    /// Three columns: labels, edits and sliders.
    QGridLayout& Grid() const { return *m_grid; }
    /// Adds a row to the grid, with plain controls unless it is given others.
    CNumEdit& AddSlider(SliderRow row, CNumEdit* edit = nullptr, CEditSliderCtrl* slider = nullptr);
    /// Calls the function now, and whenever a setting has changed.
    void Follow(const std::function<void()>& updateCtrls);

private:
    CMixer& m_mixer;
    QGridLayout* m_grid;
};
