#include "net/servers/ServerShutdownDlg.h"

#include "net/servers/EntryLayout.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>

CServerShutdownDlg::CServerShutdownDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Server Shutdown"));
    const struct {
        ShutdownAction action;
        const char* name;
        QString text;
    } choices[] = {
        {ShutdownAction::Exit, "exit", tr("&Exit")},
        {ShutdownAction::LogOff, "logOff", tr("&Log Off")},
        {ShutdownAction::Reboot, "reboot", tr("&Reboot")},
        {ShutdownAction::PowerDown, "powerDown", tr("&Power Down")},
    };
    auto* group = new QGroupBox(tr("Action"));
    auto* column = new QVBoxLayout(group);
    for (const auto& [action, name, text] : choices) {
        auto* button = new QRadioButton(text);
        button->setObjectName(name);
        button->setChecked(action == ShutdownAction::Exit);
        m_actions.addButton(button, static_cast<int>(action));
        column->addWidget(button);
    }
    // Room for the title.
    group->setMinimumWidth(5 * fontMetrics().horizontalAdvance(windowTitle()) / 2);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(group);
    layout->addWidget(MakeOkCancel(*this));
}
