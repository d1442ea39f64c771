#pragma once

#include "controls/lists/GridCtrl.h"
#include "core/snapshot/Snapshot.h"
#include "docview/bars/SnapshotParam.h"

#include <optional>
#include <vector>

/// A grid that edits the parameters of a snapshot of its own. It takes only values that keep a valid snapshot
/// valid; whether the image fits in memory is for whoever renders it to say. UI thread only.
class CParamsCtrl : public CGridCtrl {
    Q_OBJECT

public:
    enum Column { NameColumn, ValueColumn, ColumnCount };

    /// With its columns and rows, and without values.
    explicit CParamsCtrl(QWidget* parent = nullptr);

    /// Holds no caches, so that none can outlive the size it was made for.
    const CSnapshot& GetSnapshot() const { return m_snapshot; }
    /// Both drop an edit that is under way.
    void SetSnapshot(const CSnapshot& snapshot);
    void ClearValues();

    /// Lets a cell be left empty, which changes nothing.
    void AllowEmptyValues() { m_allowEmpty = true; }
    bool HasValue(int row) const;

    QSize sizeHint() const override;  ///< Shows every row.

protected:
    /// The row of each value that was accepted in this pass, in order.
    const std::vector<int>& GetEditedRows() const { return m_editedRows; }

    void OnBeginEdit() override;
    bool AcceptCellText(int row, int column, const QString& text) override;
    QStringList GetCellChoices(int row) const override;

private:
    void InitControl();
    void UpdateValues();
    void DropEdit();
    static std::optional<double> Validate(const SnapshotParam& param, const QString& text);

    CSnapshot m_snapshot;
    int m_naturalWidth = 0;
    std::vector<int> m_editedRows;
    bool m_allowEmpty = false;
};
