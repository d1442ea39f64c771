/*
 * Passes an edit to the base class, then reports real changes.
 */
#include "perform/record/RecordParamsCtrl.h"

void CRecordParamsCtrl::OnEndEdit(bool modified)
{
    CParamsCtrl::OnEndEdit(modified);
    if (modified)
        emit Edited();
}
