#pragma once

#include "core/snapshot/Snapshot.h"
#include "docview/bars/SnapshotParam.h"

#include <QDialog>

#include <optional>
#include <vector>

class CParamsCtrl;
class CVelmorinView;
class QCheckBox;
class QLineEdit;

/// Writes some parameters, a palette or both into every selected history item of a view. UI thread only.
class CTransformDlg : public QDialog {
    Q_OBJECT

public:
    explicit CTransformDlg(CVelmorinView& view);

    /// Asks what to change, and changes it.
    void DoModal();

    void accept() override;

private:
    void OnBrowse();
    void CollectParams();
    bool LoadPalette();
    bool CheckSizes() const;
    void Apply();
    void Transform(CSnapshot& snapshot) const;

    CVelmorinView& m_view;
    CParamsCtrl* m_grid;
    QLineEdit* m_palettePath;
    QCheckBox* m_render;
    int m_filterIndex = 1;

    std::vector<const SnapshotParam*> m_params;  ///< Those to set.
    CSnapshot m_values;
    std::optional<DPalette> m_palette;
};
