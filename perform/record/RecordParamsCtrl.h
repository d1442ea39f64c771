#pragma once

#include "docview/bars/ParamsCtrl.h"

/// The movie's parameters in the Record window, which tells when the user has changed one. UI thread only.
class CRecordParamsCtrl : public CParamsCtrl {
    Q_OBJECT

public:
    using CParamsCtrl::CParamsCtrl;

signals:
    void Edited();

protected:
    void OnEndEdit(bool modified) override;
};
