#include "avi/VideoComprState.h"
#include "perform/jobs/JobList.h"
#include "perform/midi/MidiInfo.h"
#include "perform/mixer/MixerInfo.h"
#include "platform/Folders.h"
#include "platform/Settings.h"
#include "tests/support/shell/FrameTest.h"

#include <QDir>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

class Writers : public CFrameTest {};

using Action = std::function<void()>;

void OnAFullDisk(const QString&, const Action& write)
{
    const CFullDisk full(2);
    write();
}

void InAReadOnlyFolder(const QString& folder, const Action& write)
{
    // Root may write anywhere, unless it lays that right down.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    ASSERT_EQ(syscall(SYS_capget, &header, rights.data()), 0);
    auto fewer = rights;
    fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    ASSERT_EQ(syscall(SYS_capset, &header, fewer.data()), 0);

    const QFile::Permissions permissions = QFile::permissions(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    write();
    QFile::setPermissions(folder, permissions);
    syscall(SYS_capset, &header, rights.data());
}

void ExpectHarmlessFailures(const QString& path, const Action& write)
{
    SCOPED_TRACE(path.toStdString());
    const QFileInfo file(WriteBytes(path, "[old]\n"));
    for (const auto fault : {OnAFullDisk, InAReadOnlyFolder}) {
        fault(file.path(), write);
        EXPECT_THAT(User().TakeMessages(), testing::ElementsAre(HasText(file.fileName())));
        EXPECT_EQ(ReadBytes(path), "[old]\n");
        EXPECT_EQ(file.dir().entryList(QDir::Files | QDir::Hidden), QStringList{file.fileName()});
    }
    QFile::remove(path);
}

}  // namespace

TEST_F(Writers, CommandsReportAFullDiskOrAReadOnlyFolderAndKeepTheOldFile)
{
    using enum CommandId;
    Start();
    ExecuteAndRender(ImageZoomIn);
    const std::pair<CommandId, const char*> commands[] = {{FileSaveAs, "out/project.vmp"},
                                                          {FileSaveAs, "out/snapshot.vms"},
                                                          {FileExport, "out/image.bmp"},
                                                          {PaletteSave, "out/palette.vmc"},
                                                          {PaletteExport, "out/colors.pal"}};
    for (const auto& [command, name] : commands) {
        ExpectHarmlessFailures(HomePath(name), [&] {
            User().WillChooseFile(HomePath(name));
            Execute(command);
        });
    }
    EXPECT_TRUE(View().GetDocument().IsModified());
    EXPECT_EQ(View().GetDocument().GetPathName(), "");
}

TEST_F(Writers, SoDoTheFilesOfTheToolWindows)
{
    const QString path = HomePath("out/file");
    ExpectHarmlessFailures(path, [&] { EXPECT_FALSE(CJobList().Write(path)); });
    ExpectHarmlessFailures(path, [&] { EXPECT_FALSE(CMixerInfo().Write(path)); });
    ExpectHarmlessFailures(path, [&] { EXPECT_FALSE(CMidiInfo().Write(path)); });
    ExpectHarmlessFailures(path, [&] { EXPECT_FALSE(CVideoComprState().Write(path)); });
}

TEST_F(Writers, SoDoTheSettings)
{
    Start();
    Quit();
    for (const auto fault : {OnAFullDisk, InAReadOnlyFolder}) {
        Start();
        ASSERT_TRUE(CSettings::Close());
        const QByteArray old = ReadBytes(GetSettingsPath());
        Execute(CommandId::ViewStatusBar);
        fault(QFileInfo(GetSettingsPath()).path(), [this] { Quit(); });
        EXPECT_THAT(User().TakeMessages(), testing::Contains(HasText("Can't save the settings")));
        EXPECT_EQ(ReadBytes(GetSettingsPath()), old);
    }
}
