#pragma once

#include "perform/mixer/MixerInfo.h"
#include "perform/mixer/MixerPage.h"

#include <vector>

class CVelmorinView;
class QComboBox;

/// The mixer's Main page: the crossfader, the channels' views and the autofade. As long as it knows of any
/// view, both channels have one. UI thread only.
class CMixMainDlg : public CMixerPage {
    Q_OBJECT

public:
    explicit CMixMainDlg(CMixer& mixer);

    void AddView(CVelmorinView& view);
    void RemoveView(const CVelmorinView& view);
    /// Also for when a document has a new title.
    void UpdateViewCombos();

private:
    QLayout* MakeChannels();
    QWidget* MakeFader();
    QLayout* MakeAutofadeButtons();

    std::vector<CVelmorinView*> m_views;
    std::array<QComboBox*, MixerChannels> m_combos = {};
};
