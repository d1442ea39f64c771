#pragma once

#include "docview/view/dialogs/IntegerDlg.h"

/// Asks for the most iterations that a point gets. UI thread only.
class CQualityDlg : public CIntegerDlg {
    Q_OBJECT

public:
    explicit CQualityDlg(int quality, QWidget* parent = nullptr);

    int GetQuality() const { return m_quality; }  ///< Once it is accepted.

private:
    int m_quality;
};
