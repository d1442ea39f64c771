#include "platform/Folders.h"
#include "tests/shell/walk/RandomUser.h"
#include "tests/support/shell/FrameTest.h"

#include <QDir>
#include <QScopeGuard>

namespace {

class RandomWalk : public CFrameTest {};

int Parameter(const char* name, int usual)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

}  // namespace

// The sanitizers and the assertions are the judges. Other walks: VELMORIN_WALK_SEED, VELMORIN_WALK_STEPS.
TEST_F(RandomWalk, NothingThatAUserDoesBreaksTheProgram)
{
    WriteSnapshot("files/whole.vms");
    WriteSnapshot("files/deep.vms", 1e20);
    WriteBytes(HomePath("files/colors.map"), "0 0 0\n255 0 0\n0 128 255\n");
    // A typed file name must not lead out of the test's home.
    const auto goBack = qScopeGuard([folder = QDir::currentPath()] { QDir::setCurrent(folder); });
    QDir::setCurrent(HomePath("files"));

    CRandomUser user(Parameter("VELMORIN_WALK_SEED", 1), Parameter("VELMORIN_WALK_STEPS", 1000),
                     HomePath("files"));
    while (user.HasStepsLeft()) {
        CVelmorinApp program;
        ASSERT_TRUE(program.InitInstance({ProgramName}));
        user.Use(program.GetMainFrame());
        program.ExitInstance();
    }
}
