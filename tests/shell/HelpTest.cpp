/*
 * Opens the help with F1, walks through its contents and collects the text of the pages into one
 * string. The menus are then compared with that string, so the walk has to be finished first.
 */
#include "platform/Folders.h"
#include "tests/support/shell/FrameTest.h"

#include <QDir>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>

namespace {

class Help : public CFrameTest {};

// Splits "&Open...\tCtrl+O" into "Open" and "Ctrl+O" and looks for both. Submenus are searched
// recursively, except for the entries of Image and Window, whose own titles are still checked.
// Disabled or hidden actions are passed over.
void ExpectMentioned(const QWidget& menu, const QString& manual)
{
    for (const QAction* action : menu.actions()) {
        const QStringList parts = action->text().remove('&').remove("...").split('\t');
        if (action->menu() && parts[0] != "Image" && parts[0] != "Window")
            ExpectMentioned(*action->menu(), manual);
        if (action->isEnabled() && action->isVisible()) {
            for (const QString& part : parts)
                EXPECT_TRUE(manual.contains(part)) << part.toStdString();
        }
    }
}

TEST_F(Help, TheContentsReachEveryPageWhoseLinksResolveAndWhichCoverTheMenus)
{
    Start();
    PressShortcut("F1");
    auto& contents = Child<QListWidget>(Frame(), "Contents");
    const auto& page = Child<QTextBrowser>(Frame(), "Page");
    const QDir folder(FindDataFile("help"));
    EXPECT_EQ(contents.count(), folder.entryList({"*.html"}).size());

    QString manual;
    for (int row = 0; row < contents.count(); row++) {
        contents.setCurrentRow(row);
        EXPECT_EQ(page.documentTitle(), contents.currentItem()->text());
        manual += page.toPlainText();
        const QString source = ReadBytes(page.source().toLocalFile());
        // Links are looked up as files in the help folder, so a web address or an anchor would
        // fail here.
        for (const auto& link : QRegularExpression("href=\"(.*?)\"").globalMatch(source))
            EXPECT_TRUE(folder.exists(link.captured(1))) << link.captured(1).toStdString();
    }
    ExpectMentioned(*Frame().menuBar(), manual);
}

}  // namespace
