#pragma once

#include "core/palette/Palette.h"
#include "docview/color/GradientDlg.h"

#include <QPointer>

class CVelmorinView;

/// The palette editor. Each finished edit goes into the attached view's palette at once, as an undo step;
/// "Preview" only decides whether the image follows before "Apply". Its window title is the caption for the
/// bar that holds it. UI thread only.
class CPaletteDlg : public CGradientDlg {
    Q_OBJECT

public:
    explicit CPaletteDlg(QWidget* parent = nullptr);
    ~CPaletteDlg() override;

    void SetView(CVelmorinView* view);
    void EnableEditing(bool enable);
    DPalette GetPalette() const;

protected:
    void OnColorChanged() override;
    void ShowCurrentPoint() override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();
    void SetPalette(const DPalette& shown);
    void Clear();
    void SetName(const QString& name);
    void SetModified(bool modified);
    void PreviewChange();
    void OnApply();
    void OnEditBackground();
    void OnEditName();

    QPointer<CVelmorinView> m_view;
    QCheckBox* m_preview;
    QPushButton* m_apply;
    ColorRef m_background = 0;
    QString m_name;
    bool m_modified = false;
    bool m_editingEnabled = true;
    bool m_loading = false;  ///< What changes now is no edit.
};
