/*
 * Joins a CLevelsCtrl to the view it follows and to the commands that change how it draws. SetView
 * connects the view's EscTimesChanged to the inherited Refresh, and BarShown leads to
 * UpdateFromView, which fills the control or clears it when there is no view. The scaling and the
 * axis choice are kept in the control alone: the constructor loads them from the settings and the
 * destructor writes them back.
 */
#include "docview/bars/LevelsBar.h"

#include "docview/bars/LevelsCtrl.h"
#include "docview/view/VelmorinView.h"
#include "platform/Settings.h"

namespace {

constexpr char ScalingTypeName[] = "LevsScalingType";
constexpr char ShowAxisName[] = "LevsShowAxis";

}  // namespace

CLevelsBar::CLevelsBar(QWidget* parent)
    : CMySizingControlBar("LevelsBar", tr("Levels"), parent)
    , m_levels(new CLevelsCtrl)
{
    setWidget(m_levels);
    m_levels->SetScalingType(
        LevelsScaling(CSettings::GetInt(SettingsSection, ScalingTypeName, 0, 0, int(LevelsScaling::Log10))));
    m_levels->SetShowAxis(CSettings::GetFlag(SettingsSection, ShowAxisName, false));
    connect(this, &CLevelsBar::BarShown, this, &CLevelsBar::UpdateFromView);
    AddCommands();
}

CLevelsBar::~CLevelsBar()
{
    CSettings::WriteInt(SettingsSection, ScalingTypeName, int(m_levels->GetScalingType()));
    CSettings::WriteFlag(SettingsSection, ShowAxisName, m_levels->IsAxisShown());
}

void CLevelsBar::AddCommands()
{
    using enum CommandId;
    // The index within the command range doubles as the LevelsScaling value, so both enums must
    // keep the same order.
    m_target.AddRange(
        LevelsLinear, LevelsLog10, [this](int index) { m_levels->SetScalingType(LevelsScaling(index)); },
        [this](CCmdUI& ui) { ui.SetRadio(ui.Index() == int(m_levels->GetScalingType())); });
    m_target.Add(
        LevelsShowAxis, [this] { m_levels->SetShowAxis(!m_levels->IsAxisShown()); },
        [this](CCmdUI& ui) { ui.SetCheck(m_levels->IsAxisShown()); });

    m_levels->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_levels, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        m_commands.PopupMenu({LevelsLinear, LevelsLog10, Separator, LevelsShowAxis},
                             m_levels->mapToGlobal(point), this);
    });
}

void CLevelsBar::SetView(CVelmorinView* view)
{
    // The pointer is null if the former view is already destroyed; one that still lives would
    // otherwise go on calling Refresh.
    if (m_view)
        m_view->disconnect(this);
    m_view = view;
    if (view)
        connect(view, &CVelmorinView::EscTimesChanged, this, &CLevelsBar::Refresh);
    Refresh();
}

void CLevelsBar::UpdateFromView()
{
    if (m_view)
        m_levels->Update(*m_view);
    else
        m_levels->Clear();
}
