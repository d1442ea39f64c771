#pragma once

#include "docview/color/ColorSlidersDlg.h"

#include <functional>

/// Sets a view's cycle length and color offset. A slider that is dragged changes the view when it is let go,
/// and a run of changes is one undo step. UI thread only.
class CColorMappingDlg : public CColorSlidersDlg {
    Q_OBJECT

public:
    explicit CColorMappingDlg(QWidget* parent = nullptr);

    // For MIDI, on any view or none. They leave no history item and no undo step.
    static void SetColorOffset(CVelmorinView* view, double offset);
    static void SetCycleLengthNormalized(CVelmorinView* view, double pos);  ///< 0 to 1 spans the slider.

protected:
    void Refresh() override;

private:
    /// `apply` gives the view the value in the line's edit.
    void ConnectLine(const Line& line, const std::function<double(double pos)>& posToVal,
                     const std::function<void(CVelmorinView&)>& apply);
    double CycleLenToPos(double length) const;

    Line m_length;
    Line m_offset;
    int m_colorCount = 0;
};
