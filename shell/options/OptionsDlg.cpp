/*
 * Runs the options sheet on a working copy, m_edited, and replaces the live options on commit.
 * DoModal fills the pages from the copy; a page is stored back when the user leaves it, and the
 * shown one on OK. A page that fails to store blocks both the change of tab and OK. Reset All
 * commits the defaults without storing the pages.
 */
#include "shell/options/OptionsDlg.h"

#include "controls/dialogs/ButtonBoxTabs.h"
#include "platform/Prompts.h"
#include "shell/options/OptsDocumentDlg.h"
#include "shell/options/OptsEngineDlg.h"
#include "shell/options/OptsGeneralDlg.h"
#include "shell/options/OptsNavigateDlg.h"
#include "shell/options/OptsPaletteDlg.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

COptionsDlg::COptionsDlg(CFolders& folders, QWidget* parent)
    : QDialog(parent)
    , m_tabs(new QTabWidget)
{
    Read();
    setObjectName("OptionsDlg");
    setWindowTitle(tr("Options"));

    m_tabs->setUsesScrollButtons(false);
    AddPage(OptionsPage::General, *new COptsGeneralDlg(folders));
    AddPage(OptionsPage::Document, *new COptsDocumentDlg);
    AddPage(OptionsPage::Navigation, *new COptsNavigateDlg);
    AddPage(OptionsPage::Engine, *new COptsEngineDlg);
    AddPage(OptionsPage::Palette, *new COptsPaletteDlg);
    connect(m_tabs, &QTabWidget::currentChanged, this, &COptionsDlg::OnPageChanged);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* resetAll = buttons->addButton(tr("Reset All"), QDialogButtonBox::ResetRole);
    resetAll->setObjectName("ResetAll");
    TabThroughAllButtons(*buttons);
    connect(resetAll, &QPushButton::clicked, this, &COptionsDlg::OnResetAll);
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COptionsDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
}

COptionsDlg::~COptionsDlg()
{
    Write();
}

void COptionsDlg::AddPage(OptionsPage id, COptionsPage& page)
{
    // The map sorts by id, so the tab order does not depend on the order of the calls: after the
    // first five pages, Output goes to index 5, and Network added later takes 5 and moves Output
    // to 6.
    const auto added = m_pages.emplace(id, &page).first;
    m_tabs->insertTab(int(std::distance(m_pages.begin(), added)), &page, page.windowTitle());
}

bool COptionsDlg::DoModal()
{
    // Copies just the COptionsInfo part of the sheet. After a cancel, the next call overwrites
    // this copy.
    m_edited = *this;
    for (const auto& [id, page] : m_pages)
        page->Load(m_edited);
    // Set after loading. While it is null, tab changes, such as those from adding pages, store
    // nothing.
    m_shownPage = static_cast<COptionsPage*>(m_tabs->currentWidget());
    const bool accepted = exec() == Accepted;
    m_shownPage = nullptr;
    return accepted;
}

void COptionsDlg::keyPressEvent(QKeyEvent* event)
{
    // The tabs turn their pages only for the keys that reach them, which those of the buttons do not.
    const bool turnsPage = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                           event->modifiers().testFlag(Qt::ControlModifier);
    if (turnsPage)
        QCoreApplication::sendEvent(m_tabs, event);
    else
        QDialog::keyPressEvent(event);
}

void COptionsDlg::OnPageChanged()
{
    // When storing fails the old page stays m_shownPage, so its return to the front counts as no
    // change and is not stored a second time.
    if (m_shownPage && m_shownPage != m_tabs->currentWidget() && StorePage())
        m_shownPage = static_cast<COptionsPage*>(m_tabs->currentWidget());
}

bool COptionsDlg::StorePage()
{
    // A page that fails brings itself to the front again.
    return m_shownPage->Store(m_edited);
}

void COptionsDlg::accept()
{
    // The shown page is the one left to store: the others were stored when the user left them, or
    // were not visited.
    if (!StorePage())
        return;
    for (const auto& [id, page] : m_pages)
        page->OnOK();
    Commit();
}

void COptionsDlg::OnResetAll()
{
    if (AskQuestion(tr("Restore all options to default settings?"), Buttons::YesNo, Answer::No) !=
        Answer::Yes)
        return;
    m_edited = {};
    m_edited.threadCount = m_edited.GetThreadCount();
    for (const auto& [id, page] : m_pages)
        page->OnResetAll();
    emit DefaultsRestored();
    // Not accept(), which would first store the shown page's fields into m_edited.
    Commit();
}

void COptionsDlg::Commit()
{
    static_cast<COptionsInfo&>(*this) = m_edited;
    Write();
    // The base class's accept(), since our own would store and commit again without end.
    QDialog::accept();
}
