#include "shell/frame/BarLayout.h"

#include "controls/bars/MySizingControlBar.h"
#include "controls/command/CommandTarget.h"
#include "controls/dialogs/WindowPlacement.h"
#include "core/util/Persist.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QToolBar>

#include <algorithm>
#include <optional>

namespace {

struct BarInfo {
    CommandId command;
    Qt::DockWidgetArea area;  ///< None for a bar that floats until the user makes it dockable.
    /// A floating bar starts right of the one bar and below the other, or else at the documents' area's edge.
    std::optional<Bar> rightOf = {};
    std::optional<Bar> below = {};
    bool shown = false;
};

constexpr BarInfo Bars[CBarLayout::BarCount] = {
    {CommandId::ViewHistory, Qt::RightDockWidgetArea, {}, {}, true},
    {CommandId::ViewLevels, Qt::BottomDockWidgetArea},
    {CommandId::ViewParameters, Qt::LeftDockWidgetArea},
    {CommandId::ViewPalette, Qt::NoDockWidgetArea},
    {CommandId::ViewColorMapping, Qt::NoDockWidgetArea, Bar::Palette},
    {CommandId::ViewColorCycling, Qt::NoDockWidgetArea, Bar::Palette, Bar::ColorMapping},
    {CommandId::ViewFiles, Qt::LeftDockWidgetArea},
    {CommandId::ViewMixer, Qt::NoDockWidgetArea, Bar::Palette, Bar::ColorCycling},
    {CommandId::ViewSlideShow, Qt::NoDockWidgetArea, {}, Bar::Palette},
};

using DockStyles = std::array<uint32_t, CBarLayout::BarCount>;  ///< The areas in which each bar may dock.

constexpr char DockStylesName[] = "SizingBarDockStyle";
constexpr char LayoutSection[] = "Settings-Summary";
constexpr char BarNamesName[] = "Bars";
constexpr char LayoutName[] = "Layout";

// A document window first opens at the corner of the documents' area, and the bars leave its title bar in
// sight.
int GetDocumentTitleBarHeight(const QWidget& area)
{
    QStyleOptionTitleBar option;
    option.initFrom(&area);
    option.titleBarFlags = Qt::SubWindow;
    return area.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &area);
}

DockStyles GetDefaultDockStyles()
{
    DockStyles styles;
    std::ranges::transform(Bars, styles.begin(), [](const BarInfo& info) {
        return info.area == Qt::NoDockWidgetArea ? Qt::NoDockWidgetArea : Qt::AllDockWidgetAreas;
    });
    return styles;
}

}  // namespace

CBarLayout::CBarLayout(QMainWindow& window, CCommandTarget& target)
    : m_window(window)
    , m_target(target)
{
}

void CBarLayout::Add(Bar id, CMySizingControlBar& bar)
{
    m_bars[int(id)] = &bar;
    const BarInfo& info = Bars[int(id)];
    m_window.addDockWidget(info.area == Qt::NoDockWidgetArea ? Qt::LeftDockWidgetArea : info.area, &bar);
    bar.hide();
    m_target.Add(
        info.command, [&bar] { bar.ShowBar(!bar.IsShown()); },
        [&bar](CCmdUI& ui) { ui.SetCheck(bar.IsShown()); });
}

void CBarLayout::LoadBarState()
{
    DockStyles styles = GetDefaultDockStyles();
    CPersist::GetBinary(SettingsSection, DockStylesName, styles);
    for (int i = 0; i < BarCount; i++) {
        if (!m_bars[i])
            continue;
        // The floating bars that start right of this one.
        int columnWidth = 0;
        for (int j = 0; j < BarCount; j++) {
            if (m_bars[j] && styles[j] == 0 && Bars[j].rightOf == Bar(i))
                columnWidth = std::max(columnWidth, m_bars[j]->sizeHint().width());
        }
        PlaceBar(i, styles[i] != 0, columnWidth);
    }

    const QStringList known = GetBarNames();
    const QStringList stored = CSettings::GetString(LayoutSection, BarNamesName).split(' ');
    const std::optional<QByteArray> layout = CSettings::GetBytes(LayoutSection, LayoutName);
    if (layout && std::ranges::all_of(stored, [&](const QString& name) { return known.contains(name); }))
        m_window.restoreState(*layout);
}

void CBarLayout::PlaceBar(int index, bool dockable, int columnWidth)
{
    CMySizingControlBar& bar = *m_bars[index];
    bar.EnableDocking(dockable);
    if (!dockable) {
        bar.resize(bar.sizeHint());
        m_window.layout()->activate();
        // Their sizes depend on the font, so each one goes beside those placed before it.
        const auto frameOf = [this](std::optional<Bar> neighbour) -> std::optional<QRect> {
            const CMySizingControlBar* other = neighbour ? m_bars[int(*neighbour)] : nullptr;
            return other && other->isFloating() ? std::optional(other->frameGeometry()) : std::nullopt;
        };
        const QWidget& area = *m_window.centralWidget();
        QPoint place =
            m_window.geometry().topLeft() + area.pos() + QPoint(0, GetDocumentTitleBarHeight(area));
        const std::optional<QRect> left = frameOf(Bars[index].rightOf);
        if (left)
            place.setX(left->right() + 1);
        if (const std::optional<QRect> above = frameOf(Bars[index].below)) {
            place.setY(above->bottom() + 1);
            if (!left)
                place.setX(above->left());
        }
        // Where the screen has no room for the bars right of this one, it makes some, as far as it can.
        if (const QScreen* screen = QGuiApplication::screenAt(place); screen && columnWidth > 0) {
            const QRect available = screen->availableGeometry();
            place.setX(std::max(available.left(),
                                std::min(place.x(), available.right() + 1 - bar.width() - columnWidth)));
        }
        bar.move(place);
        // Where there is still too little room, the bar opens whole on the screen, over its neighbour.
        PullOnScreen(bar, OnScreen::Frame);
    }
    bar.setVisible(dockable && Bars[index].shown);
}

void CBarLayout::SaveBarState() const
{
    DockStyles styles = GetDefaultDockStyles();
    for (int i = 0; i < BarCount; i++) {
        if (m_bars[i])
            styles[i] = m_bars[i]->allowedAreas();
    }
    CPersist::WriteBinary(SettingsSection, DockStylesName, styles);
    CSettings::WriteString(LayoutSection, BarNamesName, GetBarNames().join(' '));
    CSettings::WriteBytes(LayoutSection, LayoutName, m_window.saveState());
}

void CBarLayout::HideBars(bool hide)
{
    if (!hide) {
        m_window.restoreState(m_stateBeforeHiding);
        return;
    }
    m_stateBeforeHiding = m_window.saveState();
    for (QToolBar* toolBar : m_window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        toolBar->hide();
    for (CMySizingControlBar* bar : m_bars) {
        if (bar)
            bar->hide();
    }
}

QStringList CBarLayout::GetBarNames() const
{
    QStringList names;
    for (const CMySizingControlBar* bar : m_bars) {
        if (bar)
            names.append(bar->objectName());
    }
    return names;
}
