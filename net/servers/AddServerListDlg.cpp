/*
 * Lets the user type or browse for a list file, starting from the path stored in the settings. The
 * path is written back only on accept, so cancelling leaves the stored one as it was.
 */
#include "net/servers/AddServerListDlg.h"

#include "net/servers/EntryLayout.h"
#include "platform/Prompts.h"
#include "platform/Settings.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr char PathValue[] = "ServerListPath";

}  // namespace

CAddServerListDlg::CAddServerListDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Add Server List"));
    auto* browse = new QPushButton(tr("&Browse..."));
    browse->setObjectName("browse");
    // Push buttons in a dialog are auto-default, which could let Enter open the file chooser
    // instead of confirming.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &CAddServerListDlg::OnBrowse);
    m_path = LayOutTextEntry(*this, tr("&List path:"), "path", browse);
    m_path->setText(CSettings::GetString(SettingsSection, PathValue));
}

QString CAddServerListDlg::GetPath() const
{
    return m_path->text();
}

void CAddServerListDlg::accept()
{
    CSettings::WriteString(SettingsSection, PathValue, GetPath());
    QDialog::accept();
}

void CAddServerListDlg::OnBrowse()
{
    const QFileInfo current(GetPath());
    // With D:/lists/a.txt in the field, the chooser gets the folder D:/lists and the name a.txt;
    // an empty field gives no folder.
    const auto choice = Prompts().ChooseFile({.folder = GetPath().isEmpty() ? QString() : current.path(),
                                              .fileName = current.fileName(),
                                              .filter = tr("Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"),
                                              .defaultExtensions = {".txt"}});
    // Without a choice the field keeps its text.
    if (choice)
        m_path->setText(choice->paths.first());
}
