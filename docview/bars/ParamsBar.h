#pragma once

#include "controls/bars/MySizingControlBar.h"
#include "docview/bars/ParamsView.h"

/// The Parameters bar. Its column widths last from one run to the next. UI thread only.
class CParamsBar : public CMySizingControlBar {
    Q_OBJECT

public:
    explicit CParamsBar(QWidget* parent = nullptr);
    ~CParamsBar() override;

    CParamsView& GetGrid() const { return *m_grid; }

private:
    CParamsView* m_grid;
};
