#pragma once

#include <QByteArray>
#include <QStringList>

#include <array>

class CCommandTarget;
class CMySizingControlBar;
class QMainWindow;

/// The docking bars, in the order in which the settings list them.
enum class Bar { History, Levels, Parameters, Palette, ColorMapping, ColorCycling, Files, Mixer, SlideShow };

/// Gives each docking bar its first place and its item in the View menu, and keeps the layout from one run to
/// the next. UI thread only.
class CBarLayout {
public:
    static constexpr int BarCount = int(Bar::SlideShow) + 1;

    CBarLayout(QMainWindow& window, CCommandTarget& target);

    /// For a feature's constructor. The bar stays the feature's.
    void Add(Bar id, CMySizingControlBar& bar);
    CMySizingControlBar* Get(Bar id) const { return m_bars[int(id)]; }

    /// Once, when all bars were added and the main window has its place.
    void LoadBarState();
    void SaveBarState() const;

    /// Hides every bar and tool bar, and brings them back as they were.
    void HideBars(bool hide);

private:
    /// A floating bar leaves room right of it for the column of bars that is that wide.
    void PlaceBar(int index, bool dockable, int columnWidth);
    QStringList GetBarNames() const;

    QMainWindow& m_window;
    CCommandTarget& m_target;
    std::array<CMySizingControlBar*, BarCount> m_bars = {};
    QByteArray m_stateBeforeHiding;
};
