#pragma once

#include "docview/color/ColorSlidersDlg.h"

#include <optional>

class QCheckBox;

/// Switches a view's color cycling on and off, and sets its rate in cycles per second. UI thread only.
class CColorCyclingDlg : public CColorSlidersDlg {
    Q_OBJECT

public:
    explicit CColorCyclingDlg(QWidget* parent = nullptr);

    /// For MIDI, on any view or none: -1 to 1 runs along the slider's curve, backwards below 0.
    void SetRateNormalized(CVelmorinView* view, double pos);

protected:
    void Refresh() override;

private:
    void SetRate(double rate);
    void ShowRate(double rate);

    Line m_rate;
    QCheckBox* m_enable;
    std::optional<double> m_shownRate;
};
