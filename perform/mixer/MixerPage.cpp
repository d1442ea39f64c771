/*
 * Lays out labelled rows of an edit and a slider and keeps them in step with the mixer. A change
 * in an edit goes through the row's setter to the mixer, whose InfoChanged signal then runs the
 * updaters registered with Follow, and these bring the controls to the mixer's value.
 */
#include "perform/mixer/MixerPage.h"

#include "controls/edits/NumEdit.h"
#include "perform/mixer/Mixer.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int SliderColumn = 2;
constexpr int SliderCharacters = 20;

}  // namespace

CMixerPage::CMixerPage(CMixer& mixer)
    : m_mixer(mixer)
    , m_grid(new QGridLayout(this))
{
    m_grid->setAlignment(Qt::AlignTop);
    m_grid->setColumnStretch(SliderColumn, 1);
}

CNumEdit& CMixerPage::AddSlider(SliderRow row, CNumEdit* edit, CEditSliderCtrl* slider)
{
    // Controls that were passed in are owned by the page from here on, as its grid makes them its
    // children.
    edit = edit ? edit : new CNumEdit;
    edit->setObjectName(row.name);
    slider = slider ? slider : new CEditSliderCtrl;
    slider->setObjectName(row.name + "Slider");
    slider->setAccessibleName(row.label);
    slider->setMinimumWidth(SliderCharacters * fontMetrics().averageCharWidth());
    slider->SetInfo(row.curve, edit);
    slider->SetVal(row.get());
    auto* label = new QLabel(row.label);
    label->setBuddy(edit);

    const int line = m_grid->count() ? m_grid->rowCount() : 0;
    m_grid->addWidget(label, line, 0);
    m_grid->addWidget(edit, line, 1);
    m_grid->addWidget(slider, line, SliderColumn);

    // Connected before UpdateText, so the mixer has the new value by the time the text is
    // rewritten.
    connect(edit, &CNumEdit::Changed, this, row.set);
    connect(edit, &CNumEdit::Changed, edit, &CNumEdit::UpdateText);  // What was typed, in the field's form.
    // Only when it differs, so that an autofade or a controller does not wipe out what is being typed.
    Follow([slider, get = std::move(row.get)] {
        if (slider->GetVal() != get())
            slider->SetVal(get());
    });
    return *edit;
}

void CMixerPage::Follow(const std::function<void()>& updateCtrls)
{
    // With the page as context, the connection ends when the page is destroyed, and the function
    // may safely hold pointers to its controls.
    connect(&m_mixer, &CMixer::InfoChanged, this, updateCtrls);
    updateCtrls();
}
