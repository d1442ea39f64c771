#pragma once

#include "controls/bars/MySizingControlBar.h"
#include "controls/command/CommandTable.h"
#include "controls/command/CommandTarget.h"

#include <QPointer>

class CLevelsCtrl;
class CVelmorinView;

/// The Levels bar: follows a view's renders while it is visible, and keeps the choices of its context menu
/// from one run to the next. UI thread only.
class CLevelsBar : public CMySizingControlBar {
    Q_OBJECT

public:
    explicit CLevelsBar(QWidget* parent = nullptr);
    ~CLevelsBar() override;

    void SetView(CVelmorinView* view);
    CCommandTable& GetCommands() { return m_commands; }

private:
    void AddCommands();
    void UpdateFromView();

    CLevelsCtrl* m_levels;
    QPointer<CVelmorinView> m_view;
    CCommandTarget m_target;
    CCommandTable m_commands{m_target};
};
