#pragma once

#include "controls/dialogs/ViewDialog.h"

#include <vector>

class CRowDialogForm;
class CRowDialogRow;

/// A tool window with a table whose rows are lines of controls, under a header that lines up with them. The
/// derived class puts its own controls into Layout(), above the table, and makes the rows. UI thread only.
class CRowDialog : public CViewDialog {
    Q_OBJECT

public:
    struct COLINFO {
        QString controlName;  ///< The row's control at which the column starts. The first starts at the edge.
        QString title;
    };

    using CViewDialog::CViewDialog;

    bool SetColumns(std::vector<COLINFO> columns);  ///< Once; false the second time, and for none.
    bool CreateRows(int count);                     ///< Once, after SetColumns.
    bool SetRowCount(int count);                    ///< Replaces all rows, after CreateRows.
    void DestroyRows();

    int GetRowCount() const { return int(m_rows.size()); }
    CRowDialogRow* GetRow(int index) const { return m_rows.at(index); }

protected:
    /// Makes a row, which the dialog then owns. `item`, its place from the top, comes in equal to `index`.
    virtual CRowDialogRow* CreateRow(int index, int& item) = 0;

private:
    void AlignControls();
    void PositionHeader();

    std::vector<COLINFO> m_columns;
    CRowDialogForm* m_form = nullptr;
    std::vector<CRowDialogRow*> m_rows;
};
