#pragma once

#include "core/palette/Gradient.h"

#include <QObject>

#include <array>
#include <functional>
#include <vector>

/// A working copy of a gradient, a selection of its points, and the rules by which both are edited. The
/// points stay sorted, and the selection goes with them. UI thread only.
class CGradientEditor : public QObject {
    Q_OBJECT

public:
    using Components = std::array<double, 3>;  ///< In the gradient's color model.

    static constexpr int NoPoint = -1;
    static constexpr double AnyPosition = -1;

    const CGradient& GetGradient() const { return m_gradient; }
    void SetGradient(const CGradient& gradient);  ///< With nothing selected.
    DRGB GetColor(double pos) const;

    /// The point whose values are on show. After a toggle it may be one that is not selected.
    int GetCurrent() const { return m_current; }
    bool IsSelected(int index) const { return m_selected[index]; }
    bool HasSelection() const;
    std::vector<int> GetSelection() const;

    void SetSelected(int index, bool selected);
    void DeselectAll();
    void Select(int index);       ///< That point alone, or none.
    void ClickSelect(int index);  ///< The same, but a selected point only becomes current.
    void ToggleSelect(int index);
    void SelectRange(int index);  ///< From the current point.
    void SelectAll();

    void SetSelectionColor(const Components& color);
    void InvertSelectionColor();
    void RotateSelectionHue(double turns);
    void ReverseSelectionCycle();          ///< The hue then takes the other way round to its neighbors.
    void SetColorModel(ColorModel model);  ///< Converts the points, which keep their colors.

    /// Takes the current point there, and the other selected ones as far, within 0 to 1.
    void MoveSelection(double pos);
    void RotatePositions(double delta);
    void InsertPoint(CGradientPt point);  ///< At AnyPosition it goes beside the current point.
    void DeleteSelected();
    void SetSpaceEvenly(bool on);

signals:
    /// Points were added, removed, moved or converted, or the user chose one. Not sent for recoloring,
    /// rotating, and the selection calls that are steps of something larger.
    void Changed();
    void LookChanged();  ///< Anything at all.

private:
    void SetPosition(int index, double pos);
    double ChoosePosition(double wanted) const;
    void EditSelection(const std::function<void(CGradientPt&)>& edit);
    void Sort(int first = 0);
    void OnGradientChanged();
    void Notify();

    CGradient m_gradient;
    CArrayEx<bool> m_selected;
    int m_current = NoPoint;
};
