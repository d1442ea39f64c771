#pragma once

#include "controls/command/CommandTable.h"

#include <QToolBar>

#include <optional>

class CDocumentManager;
class QMainWindow;

/// The menu bar and the tool bar. There is a set of menus for when no document is open, one for when one is,
/// and one for while a movie or a poster renders. UI thread only.
class CFrameMenus : public QObject {
    Q_OBJECT

public:
    CFrameMenus(QMainWindow& window, CDocumentManager& documents, CCommandTable& commands,
                CCommandTarget& target);

    void SetRecordingMode(bool on);
    QToolBar& GetToolBar() { return m_toolBar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class MenuSet { NoDocument, Document, Recording };

    static MenuItems GetNoDocumentMenus();
    static MenuItems GetDocumentMenus();
    static MenuItems GetRecordingMenus();
    static MenuItem GetImageMenu();
    static MenuItem GetViewMenu(const MenuItems& displayItems);
    static MenuItem GetHelpMenu();

    void UpdateMenuBar();
    void AddWindowList();

    QMainWindow& m_window;
    CDocumentManager& m_documents;
    CCommandTable& m_commands;
    QToolBar m_toolBar;
    std::optional<MenuSet> m_shown;
    bool m_recording = false;
};
