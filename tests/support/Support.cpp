/*
 * Gives each test a fresh home folder and a fresh scripted user, and offers helpers for files,
 * waiting, a full disk and a decimal comma. RunTests sets up the environment before it makes the
 * application; the CSandbox listener then renews g_home and g_user before each test and cleans up
 * after it. HomePath therefore works only while a test runs. The helpers report trouble as test
 * failures, not to their callers.
 */
#include "tests/support/Support.h"

#include "platform/Limits.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <clocale>

namespace {

std::optional<QTemporaryDir> g_home;
std::optional<CScriptedPrompts> g_user;

void MoveHomeTo(const QString& folder)
{
    qputenv("HOME", folder.toUtf8());
    qputenv("XDG_CONFIG_HOME", (folder + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (folder + "/.local/share").toUtf8());
}

class CSandbox : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        MoveHomeTo(g_home.emplace().path());
        InstallPrompts(&g_user.emplace());
    }

    void OnTestEnd(const testing::TestInfo& test) override
    {
        // Objects given to deleteLater go now, while the home and the prompts are still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A failed test may have stopped halfway, and its leftovers would only add noise.
        if (test.result()->Passed())
            g_user->ExpectNothingLeft();
        InstallPrompts(nullptr);
        // Closed before the home is deleted, so that the settings don't outlive the folder of
        // their test.
        CSettings::Close();
        g_home.reset();
    }
};

uint64_t SetFileSizeLimit(uint64_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes. The hard one stays, so the old value can be set again without
    // special rights.
    const uint64_t previous = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

}  // namespace

CScriptedPrompts& User()
{
    return *g_user;
}

QString HomePath(const QString& name)
{
    return name.isEmpty() ? g_home->path() : g_home->filePath(name);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QString WriteBytes(const QString& path, const QByteArray& bytes)
{
    // Makes missing folders first, so a test may name a path in a folder that isn't there yet.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
    return path;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    // Not every condition comes true through an event, so the loop is woken now and then.
    QTimer wakeUp;
    // Waiting for events blocks until one comes; the timer makes sure that the condition and the
    // deadline are looked at every 5 ms or so.
    wakeUp.start(5);
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Called outside an event loop, processEvents leaves deferred deletes alone, and a
        // condition may wait for one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

CFullDisk::CFullDisk(uint64_t limit)
    : m_previous(SetFileSizeLimit(limit))
{
    // By default a write past the limit ends the process with SIGXFSZ instead of returning an
    // error.
    LetWritesFailAtFileSizeLimit();
}

CFullDisk::~CFullDisk()
{
    SetFileSizeLimit(m_previous);
}

CDecimalComma::CDecimalComma()
{
    // The machine need not have the locale, so it is compiled into the test's home.
    const QString folder = HomePath("locales");
    QDir().mkpath(folder);
    QProcess::execute("localedef", {"-i", "de_DE", "-f", "ISO-8859-1", folder + "/de_DE"});
    // Needed only while setlocale loads the locale, so it is unset right after.
    qputenv("LOCPATH", folder.toUtf8());
    EXPECT_NE(std::setlocale(LC_NUMERIC, "de_DE"), nullptr);
    qunsetenv("LOCPATH");
    // Qt keeps a default locale apart from the C library's, so both are switched here and both are
    // set back in the destructor.
    QLocale::setDefault(QLocale::German);
}

CDecimalComma::~CDecimalComma()
{
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.size() << " bytes " << testing::PrintToString(bytes.left(512).toStdString());
}

int RunTests(int& argc, char** argv, const std::function<std::unique_ptr<QObject>()>& makeApplication)
{
    // For what Qt and its libraries read and write before the first test.
    const QTemporaryDir home;
    MoveHomeTo(home.path());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    // No test may reach the desktop's services, least of all the one that switches the machine off.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CSandbox);
    // Made after the environment is set, since Qt reads it on starting, and destroyed before the
    // temporary home, which was declared earlier.
    const std::unique_ptr<QObject> application = makeApplication();
    return RUN_ALL_TESTS();
}
