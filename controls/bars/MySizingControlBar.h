#pragma once

#include <QDockWidget>

#include <optional>

/// A docking bar of the main window. A right click on its title offers "Dockable". What it shows need not be
/// kept up to date while it is hidden: see Refresh. UI thread only.
class CMySizingControlBar : public QDockWidget {
    Q_OBJECT

public:
    /// `name` is the object name, under which the main window saves its place.
    CMySizingControlBar(const QString& name, const QString& caption, QWidget* parent = nullptr);

    /// Whether the user has it open; it may still lie behind another bar's tab.
    bool IsShown() const { return !isHidden(); }
    void ShowBar(bool show);

    bool IsDockable() const { return allowedAreas() != Qt::NoDockWidgetArea; }
    /// A bar that is not dockable floats. Call it after the bar was added to the main window.
    void EnableDocking(bool enable);

    /// Sends BarShown now when the bar is visible, else once when it next is.
    void Refresh();

signals:
    /// The contents should be read from the active view again.
    void BarShown();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// Where a docked bar goes when it floats, so as to hide none of the bars that share its dock.
    std::optional<QPoint> GetPlaceBesideDock();

    bool m_refreshPending = false;
};
