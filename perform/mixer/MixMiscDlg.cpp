/*
 * Adds the slider for the palette tween time and a row of two buttons, whose clicks it passes on
 * as its own signals.
 */
#include "perform/mixer/MixMiscDlg.h"

#include "perform/mixer/Mixer.h"
#include "perform/mixer/MixerCurves.h"

#include <QGridLayout>
#include <QPushButton>

CMixMiscDlg::CMixMiscDlg(CMixer& mixer)
    : CMixerPage(mixer)
{
    AddSlider({"PalTweenTime", tr("Palette tween time:"), FadeTimeCurve,
               [&mixer] { return mixer.GetPalTweenTime(); },
               [&mixer](double seconds) { mixer.SetPalTweenTime(seconds); }});

    auto* open = new QPushButton(tr("Open..."));
    auto* save = new QPushButton(tr("Save..."));
    // Signal to signal: the page itself opens and saves nothing, which is left to whoever connects
    // to it.
    connect(open, &QPushButton::clicked, this, &CMixMiscDlg::OpenClicked);
    connect(save, &QPushButton::clicked, this, &CMixMiscDlg::SaveClicked);
    auto* row = new QHBoxLayout;
    row->addWidget(open);
    row->addWidget(save);
    row->addStretch();
    Grid().addLayout(row, Grid().rowCount(), 0, 1, -1);
}
