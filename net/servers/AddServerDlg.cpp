/*
 * Shows a single text field with OK and Cancel and returns its text without surrounding white
 * space, which may leave an empty string.
 */
#include "net/servers/AddServerDlg.h"

#include "net/servers/EntryLayout.h"

#include <QLineEdit>

CAddServerDlg::CAddServerDlg(QWidget* parent)
    : QDialog(parent)
    , m_host(LayOutTextEntry(*this, tr("Hostname or IP address:"), "host"))
{
    setWindowTitle(tr("Add Server"));
}

QString CAddServerDlg::GetHost() const
{
    return m_host->text().trimmed();
}
