// Editing a parameter grid from a test.
#pragma once

#include "docview/bars/ParamsCtrl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

/// Puts the text into the open editor, or picks it from its list, and ends the edit.
inline void EnterCell(CParamsCtrl& grid, const QString& text, PopupEnd how = PopupEnd::Commit)
{
    if (auto* combo = qobject_cast<QComboBox*>(grid.GetEditor())) {
        combo->setCurrentText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(grid.GetEditor())) {
        edit->selectAll();
        edit->insert(text);
        edit->setModified(true);
    }
    grid.EndEdit(how);
}

inline void EditParam(CParamsCtrl& grid, ParamRow row, const QString& text, PopupEnd how = PopupEnd::Commit)
{
    grid.BeginEdit(row, CParamsCtrl::ValueColumn);
    EnterCell(grid, text, how);
}
