#pragma once

#include "controls/command/KeyRouting.h"

#include <QDialog>
#include <QString>

/// A dialog that comes back where the user left it, and always within reach on a screen. One whose layout has
/// the constraint SetFixedSize takes only the position. UI thread only.
class CPersistDlg : public QDialog {
    Q_OBJECT

public:
    /// `placementName` names its place in the settings, and is its object name.
    explicit CPersistDlg(const QString& placementName, QWidget* parent = nullptr,
                         KeyRouting keys = KeyRouting::None);
    ~CPersistDlg() override;

    void setVisible(bool visible) override;

private:
    void Place();

    QString m_placementName;
    bool m_restored = false;
};
