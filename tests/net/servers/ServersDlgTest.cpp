/*
 * Drives the server dialogs through their widgets against two real server processes on loopback
 * addresses. Both processes listen on one port and differ by address, so the fixture gives the
 * server list that port once and every host a test enters is reached through it. Tests press
 * buttons by object name, script the modal dialogs that open, and compare the text of one list
 * column at a time. Rows follow the current sort order, so an expected list also states that
 * order.
 */
#include "net/servers/ServersDlg.h"

#include "net/engine/ServerList.h"
#include "net/servers/ServerListCtrl.h"
#include "net/servers/ServersFoundDlg.h"
#include "tests/support/Support.h"
#include "tests/support/core/Snapshots.h"
#include "tests/support/net/NetRender.h"
#include "tests/support/net/ServerProcess.h"
#include "tests/support/widgets/Dialogs.h"

#include <QFile>

using testing::ElementsAre;
using Column = CServerListCtrl::Column;

namespace {

QStringList Texts(const QTreeWidget& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        texts << list.topLevelItem(row)->text(column);
    return texts;
}

}  // namespace

class ServersWindow : public testing::Test {
protected:
    void SetUp() override
    {
        m_servers.SetNetwork(m_attic.GetPort(), "127.0.0.1");
        m_servers.GetLocalHost().GetIdentity().hostName = "HOME";
        m_servers.GetStats().SetLocalThreadCount(2);
        ShowActive(m_dialog);
    }

    CServerListCtrl& List() const { return Child<CServerListCtrl>(m_dialog, "servers"); }
    QStringList Cells(Column column) const { return Texts(List(), column); }

    // The driver has to exist before the click, because the click is what opens the modal dialog
    // that it acts on. It stays in place until the click has returned.
    void Use(const QString& button, const std::function<void(QWidget&)>& drive)
    {
        const CModalDriver driver(drive);
        Click(m_dialog, button);
    }

    void Add(const QString& host)
    {
        Use("add", [&](QWidget& dialog) {
            TypeInto(dialog, "host", host);
            Click(dialog, "OK");
        });
    }

    // Members are built in this order: m_cellar takes its port from m_attic, and m_dialog is given
    // m_servers, so neither pair can be swapped.
    CServerProcess m_attic{{"--name", "attic", "--threads", "3"}};
    CServerProcess m_cellar{{"--name", "cellar", "--threads", "1", "--bind", "127.0.0.10", "--port",
                             QString::number(m_attic.GetPort())}};
    CServerList m_servers;
    CServersDlg m_dialog{m_servers};
};

TEST_F(ServersWindow, AddsSortsDeletesAndShutsDown)
{
    Add("127.0.0.10");
    Add("localhost");
    // The blanks around the address are dropped. This reaches the same process as "localhost" did,
    // yet both entries are kept: one row is named ATTIC and the other LOCALHOST, each with 3
    // threads at 127.0.0.1.
    Add(" 127.0.0.1 ");
    Add("127.0.0.9");
    EXPECT_THAT(User().TakeMessages(),
                ElementsAre("Can't connect to server '127.0.0.9'.\nTCP: error 111 connecting to host"));
    EXPECT_THAT(Cells(Column::HostName), ElementsAre("ATTIC", "CELLAR", "HOME", "LOCALHOST"));
    List().SortByColumn(Column::IpAddress);
    EXPECT_THAT(Cells(Column::IpAddress), ElementsAre("Local Host", "127.0.0.1", "127.0.0.1", "127.0.0.10"));
    EXPECT_THAT(Cells(Column::Threads), ElementsAre("2", "3", "3", "1"));

    // In the order by address, row 0 is this computer's own entry, which cannot be deleted.
    Click(*List().viewport(), List().visualItemRect(List().topLevelItem(0)).center());
    EXPECT_FALSE(Child(m_dialog, "delete").isEnabled());

    // Row 3 is CELLAR only because the list is now sorted by address; by host name it was
    // LOCALHOST.
    List().topLevelItem(3)->setSelected(true);
    m_dialog.GetCommandTable().Execute(CommandId::ServerProperties);
    EXPECT_TRUE(User().TakeMessages().value(0).startsWith("Host Name:\tCELLAR\nIP Address:\t127.0.0.10\n"));
    Use("shutdown", [](QWidget& dialog) { Click(dialog, "OK"); });
    EXPECT_EQ(m_cellar.WaitForExit(), 0);
    // The row of a server that has shut down goes by itself, some time after the process has
    // ended, so the count is awaited rather than read at once.
    ASSERT_TRUE(WaitUntil([&] { return List().topLevelItemCount() == 3; }));
    EXPECT_FALSE(Child(m_dialog, "shutdown").isEnabled());

    // The selection includes HOME, but deleting passes over it and removes the other two rows.
    List().selectAll();
    Click(m_dialog, "delete");
    EXPECT_THAT(Cells(Column::HostName), ElementsAre("HOME"));
}

TEST_F(ServersWindow, ReadsAListUntilTheUserCancels)
{
    const QString path =
        WriteBytes(HomePath("farm.txt"), "\r\n127.0.0.8\r\n127.0.0.1\r\n  \n127.0.0.9\n127.0.0.10\n");
    User().WillChooseFile(path);
    User().WillAnswer(Answer::Ok);
    User().WillAnswer(Answer::Cancel);
    Use("list", [](QWidget& dialog) {
        Click(dialog, "browse");
        Click(dialog, "OK");
    });
    EXPECT_THAT(Cells(Column::HostName), ElementsAre("ATTIC", "HOME"));

    // This time nothing is browsed for, yet the error names the path: the dialog has kept the file
    // chosen before.
    QFile::remove(path);
    Use("list", [](QWidget& dialog) { Click(dialog, "OK"); });
    EXPECT_TRUE(User().TakeMessages().value(0).contains(path));
}

TEST_F(ServersWindow, FindsServersInARangeAndRemembersIt)
{
    // An end equal to the start is refused as a range. The corrected end is typed but no search is
    // started, so the second round also shows that the range is remembered without one.
    Use("find", [](QWidget& dialog) {
        EXPECT_FALSE(Child(dialog, "start").isEnabled());
        Click(dialog, "range");
        ASSERT_TRUE(Child(dialog, "start").isEnabled());  // Or the next click would broadcast.
        TypeInto(dialog, "start", "127.0.0.1");
        TypeInto(dialog, "end", "127.0.0.1");
        Click(dialog, "Find");
        EXPECT_THAT(User().TakeMessages(), ElementsAre("Invalid IP address range."));
        TypeInto(dialog, "end", "127.0.0.20");
    });
    // The list of found servers is a second modal dialog, which opens after this lambda has done
    // its work. Its driver must outlive the lambda and is therefore held outside it.
    std::optional<CModalDriver> chooser;
    Use("find", [&](QWidget& dialog) {
        ASSERT_TRUE(Child(dialog, "start").isEnabled());
        Click(dialog, "Find");
        chooser.emplace([](QWidget& found) { Click(found, "OK"); });
    });
    EXPECT_THAT(Cells(Column::HostName), ElementsAre("ATTIC", "CELLAR", "HOME"));
}

TEST_F(ServersWindow, ShowsWhoHasDoneWhat)
{
    Add("127.0.0.1");
    CNetRender render(m_servers, 2);
    m_servers.GetStats().SetView(&render.Engine(), 1.5);
    EXPECT_THAT(Cells(Column::RenderTime), ElementsAre("", "1.500"));
    EXPECT_THAT(Cells(Column::Progress), ElementsAre("", ""));

    render.HoldRenderers(true);
    // The picture has 20 rows. While the local renderers are held, ATTIC finishes 18 of them, 90%,
    // and the 2 queued for HOME wait until the hold is lifted.
    render.Start(SampleSnapshot({16, 20}));
    Click(m_dialog, "progress");
    EXPECT_THAT(Cells(Column::Queue), ElementsAre("6", "2"));
    // The sort is chosen before the final figures are known, so HOME comes first at the end only
    // if the list is sorted again as they change.
    List().SortByColumn(Column::Progress);
    ASSERT_TRUE(WaitUntil([&] { return render.Engine().GetRowsDone() == 18; }));
    render.HoldRenderers(false);
    ASSERT_TRUE(render.Wait());
    EXPECT_THAT(Cells(Column::HostName), ElementsAre("HOME", "ATTIC"));
    EXPECT_THAT(Cells(Column::Progress), ElementsAre("10%", "90%"));
    EXPECT_THAT(Cells(Column::Done), ElementsAre("2", "18"));

    // During a recording, and after it, the figures are frames.
    m_servers.OnStartRecording(
        {.recordId = 1, .engine = &render.Engine(), .frameSize = {16, 20}, .frameCount = 4});
    // One frame of four makes 25%. The other row has done none and so comes first in the order by
    // progress.
    m_servers.GetStats().OnFrameDone(0.25);
    m_servers.OnStopRecording(false);
    m_servers.GetStats().RefreshProgress();
    EXPECT_THAT(Cells(Column::Progress), ElementsAre("0%", "25%"));
}

TEST(ServersFound, OffersOnlyServersThatAreFree)
{
    // B is already taken by BOSS. The dialog opens with such servers hidden, and the click on
    // "availableOnly" brings B into view without adding it to the chosen ones.
    CServersFoundDlg dialog(
        {{"C", "127.0.0.3", 3}, {"B", "127.0.0.2", 2, true, "BOSS"}, {"A", "127.0.0.1", 1}});
    auto& list = Child<QTreeWidget>(dialog, "found");
    dialog.show();
    EXPECT_THAT(Texts(list, 0), ElementsAre("A", "C"));
    Click(dialog, "availableOnly");
    EXPECT_THAT(Texts(list, 2), ElementsAre("", "BOSS", ""));
    EXPECT_THAT(dialog.GetChosen(), ElementsAre(testing::Field(&CServerInfo::hostName, "A"),
                                                testing::Field(&CServerInfo::hostName, "C")));

    // Selecting everything takes in B, which is refused, and so is an empty selection. Either way
    // the dialog stays open.
    list.selectAll();
    Click(dialog, "OK");
    list.clearSelection();
    Click(dialog, "OK");
    EXPECT_THAT(User().TakeMessages(),
                ElementsAre("One or more selected servers are unavailable.", "No servers selected."));
    EXPECT_TRUE(dialog.isVisible());
}
