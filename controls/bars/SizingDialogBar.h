#pragma once

#include "controls/bars/MySizingControlBar.h"

/// A docking bar that holds one dialog or tabbed sheet, and is never smaller than that needs. Keys pressed in
/// it are routed as a dialog's. UI thread only.
class CSizingDialogBar : public CMySizingControlBar {
    Q_OBJECT

public:
    /// Becomes the parent of `child`.
    CSizingDialogBar(const QString& name, const QString& caption, QWidget* child, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LimitFloatingSize();
};
