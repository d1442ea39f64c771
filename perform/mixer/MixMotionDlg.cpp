/*
 * Edits the mirror and the origin motion of the channel that the mixer has as its shownChannel.
 * The radio buttons change that channel, the combo box sets its motion, and the stack below shows
 * the settings page for it. Since the shown channel is mixer state, choosing another one can
 * change both the motion and the page.
 */
#include "perform/mixer/MixMotionDlg.h"

#include "perform/mixer/Mixer.h"
#include "perform/mixer/OriginDlgs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

OrgMotion GetShownMotion(const CMixer& mixer)
{
    return mixer.GetInfo().channels[mixer.GetInfo().shownChannel].orgMotion;
}

}  // namespace

CMixMotionDlg::CMixMotionDlg(CMixer& mixer)
    : CMixerPage(mixer)
{
    auto* row = new QHBoxLayout;
    auto* channels = new QButtonGroup(this);
    for (const QString& name : {tr("A"), tr("B")}) {
        auto* button = new QRadioButton(name);
        // The size is read before the button joins the group, so A gets id 0 and B id 1, the
        // channel numbers.
        channels->addButton(button, int(channels->buttons().size()));
        row->addWidget(button);
    }
    auto* motion = new QComboBox;
    motion->setObjectName("Motion");
    motion->setAccessibleName(tr("Origin motion"));
    // The items must stay in the order of OrgMotion, as an index is cast to it and back.
    motion->addItems({tr("None"), tr("Ping Pong"), tr("Cursor Drag"), tr("MIDI Drag"), tr("Random Jump"),
                      tr("Lissajous")});
    row->addWidget(motion, 1);
    auto* mirror = new QCheckBox(tr("Mirror"));
    row->addWidget(mirror);
    Grid().addLayout(row, 0, 0, 1, -1);
    Grid().addWidget(MakeMotionDlgs(), 1, 0, 1, -1);

    connect(channels, &QButtonGroup::idClicked, &mixer, &CMixer::SetShownChannel);
    connect(mirror, &QCheckBox::clicked, &mixer, &CMixer::SetMirror);
    // The shown channel is looked up when the user picks a motion, not when the page is built.
    connect(motion, &QComboBox::activated, this,
            [&mixer](int index) { mixer.SetOrgMotion(mixer.GetInfo().shownChannel, OrgMotion(index)); });
    Follow([=, &mixer] {
        channels->button(mixer.GetInfo().shownChannel)->setChecked(true);
        mirror->setChecked(mixer.GetInfo().mirror);
        motion->setCurrentIndex(int(GetShownMotion(mixer)));
    });
}

QWidget* CMixMotionDlg::MakeMotionDlgs()
{
    auto* drag = new COriginDragDlg(Mixer());
    // Indexed by OrgMotion, so it must follow the same order as the combo box. Both drags share
    // one page, and None has an empty one.
    const std::array<QWidget*, OrgMotionCount> dialogs = {
        new QWidget, new COriginPongDlg(Mixer()),   drag,
        drag,        new COriginRandomDlg(Mixer()), new COriginLissajousDlg(Mixer())};
    auto* stack = new QStackedWidget;
    for (QWidget* dialog : dialogs) {
        // The shared page must go into the stack just once.
        if (stack->indexOf(dialog) < 0)
            stack->addWidget(dialog);
    }
    Follow([this, stack, dialogs] { stack->setCurrentWidget(dialogs[int(GetShownMotion(Mixer()))]); });
    return stack;
}
