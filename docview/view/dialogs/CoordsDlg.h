#pragma once

#include "core/snapshot/Snapshot.h"
#include "docview/view/dialogs/BigNumDlg.h"

/// Asks for a centre and a zoom, starting from a snapshot's and at its precision. UI thread only.
class CCoordsDlg : public CBigNumDlg {
    Q_OBJECT

public:
    explicit CCoordsDlg(const CSnapshot& snapshot, QWidget* parent = nullptr);

    /// Once it is accepted.
    const CBigPoint& GetCenter() const { return m_center; }
    const CBigNum& GetZoom() const { return m_zoom; }  ///< Greater than 0.

    void accept() override;

private:
    CBigPoint m_center;
    CBigNum m_zoom;
    QLineEdit* m_zoomEdit;
};
