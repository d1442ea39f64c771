// What every test gets without asking: an empty home of its own, and a scripted user behind the prompts.
#pragma once

#include "tests/support/ScriptedPrompts.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>

/// The running test's user.
CScriptedPrompts& User();

/// A path in the running test's home.
QString HomePath(const QString& name = {});

QByteArray ReadBytes(const QString& path);
/// Writes a file, and its folders, and returns the path.
QString WriteBytes(const QString& path, const QByteArray& bytes);

/// Runs the event loop until the condition holds. False when it never does.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(60));

/// While it lives, no file of this process can grow beyond the limit, as on a disk that is full.
class CFullDisk {
    Q_DISABLE_COPY_MOVE(CFullDisk)

public:
    explicit CFullDisk(uint64_t limit = 0);
    ~CFullDisk();

private:
    uint64_t m_previous;
};

/// While it lives, the C library and QLocale write "1,5", as they do on a German desktop.
class CDecimalComma {
    Q_DISABLE_COPY_MOVE(CDecimalComma)

public:
    CDecimalComma();
    ~CDecimalComma();
};

/// HasSubstr, for a QString.
MATCHER_P(HasText, part, "")
{
    return arg.contains(part);
}

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

/// For main(): moves the home away, lets `makeApplication` make the application object, and runs the tests.
int RunTests(int& argc, char** argv, const std::function<std::unique_ptr<QObject>()>& makeApplication);
