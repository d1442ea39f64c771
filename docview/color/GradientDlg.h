#pragma once

#include "docview/color/ColorPickerDlg.h"
#include "docview/color/GradientEditor.h"

class CGradientCtrl;
class CRectTrackerEx;
class QButtonGroup;
class QCheckBox;
class QPushButton;

/// The gradient strip above a color picker that shows the current point and colors the selected ones.
/// UI thread only.
class CGradientDlg : public CColorPickerDlg {
    Q_OBJECT

public:
    explicit CGradientDlg(QWidget* parent = nullptr);

    const CGradientEditor& Editor() const;
    /// Selects the given point, or the first when there is no such point.
    void SetGradient(const CGradient& gradient, int current = 0);
    CGradientEditor::Components GetColor() const;
    void SetColor(const CGradientEditor::Components& color);
    bool IsDragging() const;

protected:
    virtual void ShowCurrentPoint();  ///< After every finished change of the points or the selection.
    void OnColorChanged() override;

    QHBoxLayout& OptionRow() const { return *m_optionRow; }
    QPushButton* AddButton(const QString& text, const QString& name);  ///< To the column beside the picker.
    CNumEdit& PositionField() const { return *m_position; }
    bool IsOverStrip(QPoint point) const;

    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    CGradientEditor& Edit();
    void CreateOptions();
    void CreateButtons();
    void ShowPosition();
    void Insert(double pos);
    void SelectInBand(const QRect& band);

    CGradientCtrl* m_strip;
    CRectTrackerEx* m_tracker;
    QHBoxLayout* m_optionRow;
    QVBoxLayout* m_buttons;
    CNumEdit* m_position;
    QButtonGroup* m_models;
    QCheckBox* m_spaceEvenly;
    bool m_bandAddsToSelection = false;
    bool m_applyColorToSelection = true;
};
