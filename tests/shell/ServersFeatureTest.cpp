/*
 * Sets up the network page of the options and checks that a server can then join, share the
 * rendering and stay connected. Edits go through the dialog itself, and a restart or the stored
 * setting shows that they were kept. The loopback adapter keeps the traffic on this computer.
 */
#include "net/engine/ServerList.h"
#include "net/servers/ServerListCtrl.h"
#include "platform/Settings.h"
#include "tests/support/net/FakeServer.h"
#include "tests/support/net/ServerProcess.h"
#include "tests/support/shell/FrameTest.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

class ServersFeature : public CFrameTest {
protected:
    CServerList& Servers() const { return Services().host.GetServers(); }

    void OnNetworkPage(const std::function<void(QWidget& sheet)>& edit)
    {
        // Has to exist before the command runs, because the options dialog is modal and Execute
        // returns after it has closed.
        const CModalDriver driver([&](QWidget& sheet) {
            sheet.findChild<QTabWidget*>()->setCurrentWidget(&Child(sheet, "NetworkPage"));
            edit(sheet);
            Click(sheet, "OK");
        });
        Execute(CommandId::EditOptions);
    }
};

TEST_F(ServersFeature, AServerJoinsThroughTheListenerAndRendersForTheView)
{
    // The temporary server gives its port back at the end of this statement.
    const QString port = QString::number(CFakeServer([](CPeer&) {}).GetPort());  // A free one.
    Start();
    const CDib alone = [&] {
        CDib image;
        EXPECT_TRUE(image.Copy(View().GetEngine().GetFrame()));
        return image;
    }();

    OnNetworkPage([&](QWidget& sheet) {
        const auto& where = Child<QLabel>(sheet, "ListenAddress");
        EXPECT_FALSE(Child(sheet, "NicProperties").isEnabled());
        EXPECT_EQ(where.text(), "Listens on every address of this computer.");
        Child<QComboBox>(sheet, "NicDescrip").setCurrentText("lo");
        ASSERT_TRUE(Child(sheet, "NicProperties").isEnabled());  // Or it would listen on every network.
        EXPECT_EQ(where.text(), "Listens on 127.0.0.1 only.");
        Click(sheet, "NetworkPortAuto");
        TypeInto(sheet, "NetworkPort", port);
        Click(sheet, "ListenServers");
    });
    // The listener now has to start from the stored settings alone.
    Restart();
    ASSERT_EQ(Servers().GetNicAddress(), "127.0.0.1");
    CServerProcess server({"--connect", "127.0.0.1", "--port", port, "--name", "attic", "--threads", "1"});
    ASSERT_TRUE(WaitUntil([&] { return Servers().HasServers(); }));

    ExecuteAndRender(CommandId::ImageZoomIn);
    ExecuteAndRender(CommandId::ImageZoomOut);
    // Zooming in and out leads back to the first image, now with a server's help, and must give
    // the same pixels.
    EXPECT_TRUE(View().GetEngine().GetFrame() == alone);
    Execute(CommandId::ViewServers);
    const auto& list = Child<CServerListCtrl>(Frame(), "servers");
    ASSERT_EQ(list.topLevelItemCount(), 2);
    const auto done = [&](int row) { return list.topLevelItem(row)->text(CServerListCtrl::Done).toInt(); };
    EXPECT_GT(std::min(done(0), done(1)), 0);
    // Each row of the image is counted for one of the two renderers, and the counts are those of
    // the last image.
    EXPECT_EQ(done(0) + done(1), alone.GetHeight());

    OnNetworkPage([](QWidget& sheet) { Click(sheet, "ListenServers"); });
    // The click has switched listening off. New connections are refused, while the server that had
    // joined stays.
    EXPECT_THROW(WTcp("127.0.0.1", port.toInt()), WError);
    EXPECT_TRUE(Servers().HasServers());
}

TEST_F(ServersFeature, AnAdapterThatIsUnpluggedStaysChosen)
{
    const auto stored = [] { return CSettings::GetString(SettingsSection, "NicDescrip"); };
    CSettings::WriteString(SettingsSection, "NicDescrip", "unplugged0");
    Start();
    EXPECT_EQ(Servers().GetNicAddress(), "");
    // The missing adapter is shown as the first entry. OK without a change must not write that
    // over the stored name, but choosing the entry on purpose, as the last step does after lo,
    // clears it.
    OnNetworkPage([](QWidget& sheet) { EXPECT_EQ(Child<QComboBox>(sheet, "NicDescrip").currentIndex(), 0); });
    EXPECT_EQ(stored(), "unplugged0");
    EXPECT_EQ(Servers().GetNicAddress(), "");

    OnNetworkPage([](QWidget& sheet) { Child<QComboBox>(sheet, "NicDescrip").setCurrentText("lo"); });
    EXPECT_EQ(stored(), "lo");
    EXPECT_EQ(Servers().GetNicAddress(), "127.0.0.1");
    OnNetworkPage([](QWidget& sheet) { Child<QComboBox>(sheet, "NicDescrip").setCurrentIndex(0); });
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(Servers().GetNicAddress(), "");
}
