/*
 * Hosts a CParamsView, has it updated on BarShown, and carries its column widths from one run to
 * the next through CPersist.
 */
#include "docview/bars/ParamsBar.h"

#include "core/util/Persist.h"

#include <array>

namespace {

using ColumnWidths = std::array<int32_t, CParamsCtrl::ColumnCount>;

constexpr char ColumnWidthsName[] = "ParamColWidths";
/// A narrower column could not be found again, and a wider one has no end in sight.
constexpr Limits<int> ColumnWidthLimits = {7, 10000};

}  // namespace

CParamsBar::CParamsBar(QWidget* parent)
    : CMySizingControlBar("ParametersBar", tr("Parameters"), parent)
    , m_grid(new CParamsView)
{
    setWidget(m_grid);
    connect(this, &CParamsBar::BarShown, m_grid, &CParamsView::UpdateFromView);

    // Zeros lie outside the limits, so when no array of this size is stored, the grid keeps the
    // widths it chose itself.
    ColumnWidths widths = {};
    CPersist::GetBinary(SettingsSection, ColumnWidthsName, widths);
    for (int column = 0; column < CParamsCtrl::ColumnCount; ++column) {
        if (ColumnWidthLimits.Contains(widths[column]))
            m_grid->setColumnWidth(column, widths[column]);
    }
}

CParamsBar::~CParamsBar()
{
    // The order must match the column numbers, by which the constructor reads the array.
    const ColumnWidths widths = {m_grid->columnWidth(CParamsCtrl::NameColumn),
                                 m_grid->columnWidth(CParamsCtrl::ValueColumn)};
    CPersist::WriteBinary(SettingsSection, ColumnWidthsName, widths);
}
