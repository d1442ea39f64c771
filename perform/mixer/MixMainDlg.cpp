/*
 * Builds the controls for the crossfader, the channels' views and the autofade, and keeps the list
 * of views to choose from. What the user does goes straight to the mixer, and the controls are set
 * again from the mixer's own state. The combo boxes list the views in the order of m_views, so an
 * item's index is also the index of its view. AddView and RemoveView change that list before they
 * touch the channels, because the mixer's ChannelViewChanged refills the boxes from it.
 */
#include "perform/mixer/MixMainDlg.h"

#include "controls/edits/IconButton.h"
#include "docview/view/VelmorinView.h"
#include "perform/mixer/Mixer.h"
#include "perform/mixer/MixerCurves.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

CMixMainDlg::CMixMainDlg(CMixer& mixer)
    : CMixerPage(mixer)
{
    Grid().addLayout(MakeChannels(), 0, 0, 1, -1);
    Grid().addWidget(MakeFader(), 1, 0, 1, -1);
    AddSlider({"AutofadeTime", tr("Autofade time:"), FadeTimeCurve,
               [&mixer] { return mixer.GetInfo().autofadeTime; },
               [&mixer](double seconds) { mixer.SetAutofadeTime(seconds); }});
    // rowCount is the first row below what the grid holds so far, here below the slider.
    Grid().addLayout(MakeAutofadeButtons(), Grid().rowCount(), 0, 1, -1);
    connect(&mixer, &CMixer::ChannelViewChanged, this, &CMixMainDlg::UpdateViewCombos);
    UpdateViewCombos();
}

QLayout* CMixMainDlg::MakeChannels()
{
    auto* row = new QHBoxLayout;
    for (int channel = 0; channel < MixerChannels; channel++) {
        QComboBox* combo = m_combos[channel] = new QComboBox;
        combo->setObjectName(channel ? "ChannelB" : "ChannelA");
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        auto* label = new QLabel(channel ? tr("B:") : tr("A:"));
        label->setBuddy(combo);
        row->addWidget(label);
        row->addWidget(combo, 1);
        // The activated signal comes from the user alone, so refilling a box in UpdateViewCombos
        // doesn't change the channel.
        connect(combo, &QComboBox::activated, this,
                [this, channel](int index) { Mixer().SetChannelView(channel, m_views[index]); });
    }
    return row;
}

QWidget* CMixMainDlg::MakeFader()
{
    auto* fader = new CEditSliderCtrl;
    fader->setObjectName("Fader");
    fader->setAccessibleName(tr("Crossfader"));
    fader->SetInfo(FaderCurve);
    // The slider reports its raw position, from 0 to 200, so 50 becomes a fader position of 0.25.
    connect(fader, &CEditSliderCtrl::Scrolled, this,
            [this](int position) { Mixer().SetFaderPos(double(position) / FaderCurve.scale); });
    Follow([this, fader] { fader->SetVal(Mixer().GetInfo().faderPos); });
    return fader;
}

QLayout* CMixMainDlg::MakeAutofadeButtons()
{
    auto* row = new QHBoxLayout;
    auto* playing = new QButtonGroup(this);
    // The ids are 1 for Play and 0 for Stop, which idClicked hands to SetPlay as its bool and
    // which the lookup below relies on.
    playing->addButton(CIconButton::AddTo(*row, "Play", tr("Play")), true);
    playing->addButton(CIconButton::AddTo(*row, "Stop", tr("Stop")), false);
    CIconButton* loop = CIconButton::AddTo(*row, "Loop", tr("Loop"));
    row->addStretch();

    connect(playing, &QButtonGroup::idClicked, &Mixer(), &CMixer::SetPlay);
    connect(loop, &CIconButton::clicked, &Mixer(), &CMixer::SetLoop);
    Follow([this, playing, loop] {
        playing->button(Mixer().GetInfo().play != 0)->setChecked(true);
        loop->setChecked(Mixer().GetInfo().loop);
    });
    return row;
}

void CMixMainDlg::AddView(CVelmorinView& view)
{
    m_views.push_back(&view);
    for (int channel = 0; channel < MixerChannels; channel++) {
        // The first view goes to both channels. Later ones are just listed, unless a channel is
        // empty.
        if (!Mixer().GetChannelView(channel))
            Mixer().SetChannelView(channel, &view);
    }
    // Needed although the mixer's signal does the same: when no channel was empty, there was no
    // signal.
    UpdateViewCombos();
}

void CMixMainDlg::RemoveView(const CVelmorinView& view)
{
    const auto listed = std::ranges::find(m_views, &view);
    if (listed == m_views.end())
        return;
    const auto next = m_views.erase(listed);
    // The view after the removed one takes over, or else the last one left. Of three views,
    // removing the second gives the third, and removing the third gives the second. Null remains
    // when the list is empty.
    CVelmorinView* successor = next != m_views.end() ? *next : m_views.empty() ? nullptr : m_views.back();
    for (int channel = 0; channel < MixerChannels; channel++) {
        if (Mixer().GetChannelView(channel) == &view)
            Mixer().SetChannelView(channel, successor);
    }
    UpdateViewCombos();
}

void CMixMainDlg::UpdateViewCombos()
{
    for (int channel = 0; channel < MixerChannels; channel++) {
        QComboBox& combo = *m_combos[channel];
        combo.clear();
        combo.setEnabled(!m_views.empty());
        for (const CVelmorinView* view : m_views) {
            combo.addItem(view->GetDocument().GetTitle());
            if (view == Mixer().GetChannelView(channel))
                combo.setCurrentIndex(combo.count() - 1);
        }
    }
}
