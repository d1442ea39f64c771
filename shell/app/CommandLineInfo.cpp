/*
 * Sorts the command line into a file, a print flag and a printer, or nothing when it makes no
 * sense. It expects the arguments without the program's own name.
 */
#include "shell/app/CommandLineInfo.h"

namespace {

bool TakeSwitch(QStringList& arguments, const QString& name)
{
    // A sum, not "or", so that both spellings are removed.
    return arguments.removeAll('-' + name) + arguments.removeAll('/' + name) > 0;
}

}  // namespace

std::optional<CCommandLineInfo> CCommandLineInfo::Parse(QStringList arguments)
{
    const bool printTo = TakeSwitch(arguments, "pt");
    const bool print = TakeSwitch(arguments, "p") || printTo;
    const qsizetype fewest = print + printTo;
    const qsizetype most =
        printTo ? 4 : 1;  // The printer's driver and port may follow, and mean nothing here.
    // A dash left over is an unknown switch; a leading slash may be a path. So "-pt a" is refused,
    // as it needs two arguments.
    if (arguments.size() < fewest || arguments.size() > most || arguments.value(0).startsWith('-'))
        return std::nullopt;
    return CCommandLineInfo{arguments.value(0), print, arguments.value(1)};
}

QString CCommandLineInfo::GetUsage()
{
    return tr("Usage:\n"
              "Velmorin [FILE] opens a project or a snapshot.\n"
              "Velmorin -p FILE prints it.\n"
              "Velmorin -pt FILE PRINTER prints it on that printer.");
}
