#pragma once

#include "controls/dialogs/ToolDlg.h"

class QVBoxLayout;

/// A tool window that is filled by one view. UI thread only.
class CViewDialog : public CToolDlg {
    Q_OBJECT

public:
    explicit CViewDialog(const QString& placementName, QWidget* parent = nullptr);

    /// Takes the view and gives it all the room below what the layout holds already. False, and the view
    /// stays the caller's, when there is one already.
    bool CreateView(QWidget* view);
    QWidget* GetView() const { return m_view; }

protected:
    /// Has no margins. Controls that belong above the view are inserted here.
    QVBoxLayout& Layout() const { return *m_layout; }

private:
    QVBoxLayout* m_layout;
    QWidget* m_view = nullptr;
};
