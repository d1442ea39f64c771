#pragma once

#include "core/snapshot/Snapshot.h"
#include "docview/view/dialogs/BigNumDlg.h"

/// Asks for a rectangle of the plane, starting from a snapshot's and at its precision. UI thread only.
class CBoundsDlg : public CBigNumDlg {
    Q_OBJECT

public:
    explicit CBoundsDlg(const CSnapshot& snapshot, QWidget* parent = nullptr);

    /// Once it is accepted. Neither its width nor its height is 0.
    const CBigRect& GetBounds() const { return m_bounds; }

    void accept() override;

private:
    CBigRect m_bounds;
    QLineEdit* m_x2Edit;
    QLineEdit* m_y2Edit;
};
