/*
 * Stands in for the power service and checks when the program asks it to switch off. An accepted
 * request closes the window at once, while the power-off waits for the end of the program, after
 * the settings are written.
 */
#include "platform/Folders.h"
#include "platform/Message.h"
#include "platform/Power.h"
#include "tests/support/shell/FrameTest.h"

#include <cerrno>

namespace {

class Shutdown : public CFrameTest, public IPower {
protected:
    Shutdown() { InstallPower(this); }
    ~Shutdown() override { InstallPower(nullptr); }

    int CheckPowerOff() override { return m_refusal; }
    int PowerOff() override
    {
        m_settingsAtPowerOff = ReadBytes(GetSettingsPath());
        return 0;
    }

    void Request(std::chrono::milliseconds warningTime = {})
    {
        App().GetShutdown().SetWarningTime(warningTime);
        QEvent request(static_cast<QEvent::Type>(UWM_SHUTDOWNREQUEST));
        // Delivered before sendEvent returns, so a driver for the warning has to stand ready
        // beforehand.
        QCoreApplication::sendEvent(&Frame(), &request);
    }

    int m_refusal = 0;
    // Empty as long as PowerOff has not been called.
    std::optional<QByteArray> m_settingsAtPowerOff;
};

}  // namespace

TEST_F(Shutdown, ComesAfterTheWindowHasClosedAndTheSettingsAreOnDisk)
{
    Start();
    Request();
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_FALSE(m_settingsAtPowerOff);
    Quit();
    EXPECT_TRUE(m_settingsAtPowerOff.value().contains("DocFolder"));
}

TEST_F(Shutdown, IsForgottenWhenCancelledOrRefused)
{
    Start();
    {
        const CModalDriver driver([](QWidget& warning) { Click(warning, "Cancel"); });
        Request(std::chrono::minutes(1));
    }

    // EPERM is 1, the number in the message.
    m_refusal = EPERM;
    Request();
    EXPECT_EQ(User().TakeMessages(), QStringList{"Can't shutdown, error 1."});

    m_refusal = 0;
    // The zoom modifies the document, so closing asks, and Cancel keeps the window and drops the
    // request.
    ExecuteAndRender(CommandId::ImageZoomIn);
    User().WillAnswer(Answer::Cancel);
    Request();

    EXPECT_TRUE(Frame().isVisible());
    Quit();
    EXPECT_FALSE(m_settingsAtPowerOff);
}
