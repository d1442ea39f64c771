#include "controls/dialogs/PersistDlg.h"

#include "controls/dialogs/WindowPlacement.h"
#include "platform/Settings.h"

#include <QLayout>

CPersistDlg::CPersistDlg(const QString& placementName, QWidget* parent, KeyRouting keys)
    : QDialog(parent)
    , m_placementName(placementName)
{
    setObjectName(placementName);
    SetKeyRouting(*this, keys);
}

CPersistDlg::~CPersistDlg()
{
    if (m_restored)
        SaveWnd(SettingsSection, *this, m_placementName);
}

void CPersistDlg::setVisible(bool visible)
{
    if (visible && !isVisible())
        Place();
    QDialog::setVisible(visible);
}

void CPersistDlg::Place()
{
    if (m_restored) {
        // Neither Qt nor the window manager remembers where the user dragged a window that was hidden since.
        if (windowState() == Qt::WindowNoState)
            setGeometry(geometry());
    } else {
        m_restored = true;
        if (layout())
            layout()->activate();
        LoadWndFlags flags = LoadWndFlag::NoMinimize;  // It would seem not to open at all.
        flags.setFlag(LoadWndFlag::KeepSize, minimumSize() == maximumSize());
        if (LoadWnd(SettingsSection, *this, m_placementName, flags) == ShowState::None)
            return;
    }
    PullOnScreen(*this);
}
