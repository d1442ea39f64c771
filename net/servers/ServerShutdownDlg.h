#pragma once

#include "net/protocol/Protocol.h"

#include <QButtonGroup>
#include <QDialog>

/// Asks what the selected servers are to do with themselves or their machines. UI thread only.
class CServerShutdownDlg : public QDialog {
    Q_OBJECT

public:
    explicit CServerShutdownDlg(QWidget* parent = nullptr);

    ShutdownAction GetAction() const { return static_cast<ShutdownAction>(m_actions.checkedId()); }

private:
    QButtonGroup m_actions;
};
