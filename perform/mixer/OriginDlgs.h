// The settings of each kind of origin motion, for the channel that the Motion page shows. UI thread only.
#pragma once

#include "perform/mixer/MixerInfo.h"
#include "perform/mixer/MixerPage.h"

#include <QCoreApplication>

class COriginDlg : public CMixerPage {
    Q_DECLARE_TR_FUNCTIONS(COriginDlg)

protected:
    explicit COriginDlg(CMixer& mixer);

    int GetChannel() const;
    SliderRow MakeRow(const QString& name, const QString& label, const CEditSliderCtrl::INFO& curve,
                      double tagMIXER_CHAN_INFO::*field) const;
};

struct COriginPongDlg : COriginDlg {
    explicit COriginPongDlg(CMixer& mixer);
};

struct COriginDragDlg : COriginDlg {
    explicit COriginDragDlg(CMixer& mixer);
};

struct COriginRandomDlg : COriginDragDlg {
    explicit COriginRandomDlg(CMixer& mixer);
};

struct COriginLissajousDlg : COriginDlg {
    explicit COriginLissajousDlg(CMixer& mixer);
};
