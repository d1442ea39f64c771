/*
 * Builds the dialog once, in its constructor, from an icon, the version text, a link and a notice.
 * Following the link closes the dialog and then emits a signal, so the owner decides what to open.
 * The widgets are created without a parent and get the dialog as theirs when they join its layout,
 * which then deletes them with it.
 */
#include "shell/app/AboutDlg.h"

#include "controls/edits/Hyperlink.h"
#include "controls/icons/Icons.h"
#include "platform/Folders.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSysInfo>

#include <gmp.h>

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    constexpr int IconSize = 64;
    constexpr int NoticeLines = 6;
    constexpr int NoticeCharacters = 64;
    setWindowTitle(tr("About %1").arg(ProgramName));

    auto* icon = new QLabel;
    icon->setPixmap(LoadIcon(ProgramIconName).pixmap({IconSize, IconSize}, devicePixelRatio()));

    auto* version = new QLabel(GetVersionText());
    version->setObjectName("Version");
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* link = new CHyperlink(tr("Velmorin's web page"));
    link->setObjectName("WebLink");
    connect(link, &CHyperlink::clicked, this, [this] {
        accept();  // The link may lead to the manual, which a modal box would lock.
        emit WebLinkClicked();
    });

    auto* notice = new QPlainTextEdit(
        tr("This program comes with no warranty of any kind.\n\n"
           "It is built on Qt %1 and on the GNU Multiple Precision Arithmetic Library, which are used under "
           "the terms of the GNU Lesser General Public License.")
            .arg(qVersion()));
    notice->setAccessibleName(tr("Notice"));
    notice->setReadOnly(true);
    notice->setTabChangesFocus(true);
    notice->setFixedSize(NoticeCharacters * fontMetrics().averageCharWidth(),
                         (NoticeLines + 1) * fontMetrics().lineSpacing());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    // The dialog keeps the size its contents ask for, and the user can't change it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setColumnStretch(1, 1);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(version, 0, 1);
    layout->addWidget(link, 1, 1, Qt::AlignLeft);
    layout->addWidget(notice, 2, 0, 1, 2);
    layout->addWidget(buttons, 3, 0, 1, 2);
    // The space bar then closes the dialog instead of following the link.
    buttons->setFocus();
}

QString CAboutDlg::GetVersionText()
{
    // The arguments are filled in together, so a percent sign within one is not taken for a place
    // marker. The GMP version is that of the library in use at run time.
    return tr("Velmorin Version %1\nCopyright %2\nGMP %3 Linux/%4")
        .arg(VELMORIN_VERSION, CompanyName, gmp_version, QSysInfo::currentCpuArchitecture());
}
