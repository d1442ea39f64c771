#pragma once

#include "docview/view/dialogs/IntegerDlg.h"

/// Asks for the samples that a pixel gets each way. UI thread only.
class CAntialiasDlg : public CIntegerDlg {
    Q_OBJECT

public:
    explicit CAntialiasDlg(int antialias, QWidget* parent = nullptr);

    int GetAntialias() const { return m_antialias; }  ///< Once it is accepted.

private:
    int m_antialias;
};
