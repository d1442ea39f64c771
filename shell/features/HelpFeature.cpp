/*
 * Serves the two help commands with one dialog, which is made on first use and then kept, so later
 * calls merely bring it to the front. The web page command falls back to that dialog when no
 * address is set.
 */
#include "shell/features/HelpFeature.h"

#include "controls/edits/Hyperlink.h"
#include "platform/Folders.h"
#include "platform/Prompts.h"
#include "shell/frame/FrameServices.h"
#include "shell/help/HelpDlg.h"

#include <QFileInfo>
#include <QMainWindow>

namespace {

constexpr char FirstPage[] = "Velmorin.html";

}  // namespace

CHelpFeature::CHelpFeature(CFrameServices& services)
    : m_window(services.window)
{
    services.target.Add(CommandId::HelpTopics, [this] { ShowHelp(); });
    services.target.Add(CommandId::HelpWebPage, [this] { ShowWebPage(); });
    // The dialog goes while its parent window still exists, so the two never compete to delete it.
    connect(&services, &CFrameServices::Closing, this, [this] { m_dialog.reset(); });
}

CHelpFeature::~CHelpFeature() = default;

void CHelpFeature::ShowHelp()
{
    if (!m_dialog) {
        const QString path = FindDataFile(QString("help/") + FirstPage);
        // Checked only before the dialog is made. A failure leaves m_dialog null, so the next call
        // tries again.
        if (!QFileInfo(path).isReadable())
            return ShowMessage(tr("Can't find help file '%1'.").arg(FirstPage));
        m_dialog = std::make_unique<CHelpDlg>(path, &m_window);
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void CHelpFeature::ShowWebPage()
{
    const QString address = VELMORIN_WEB_PAGE;
    if (address.isEmpty())
        ShowHelp();
    else if (!CHyperlink::GotoUrl(address))
        ShowMessage(tr("Can't launch browser."));
}
