#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <optional>

/// What the command line asks for. Any thread.
struct CCommandLineInfo {
    Q_DECLARE_TR_FUNCTIONS(CCommandLineInfo)

public:
    QString path;  ///< Empty for a new document.
    bool print = false;
    QString printer;  ///< Empty to ask the user.

    /// Takes the arguments after the program's name. Nothing when they make no sense.
    static std::optional<CCommandLineInfo> Parse(QStringList arguments);
    static QString GetUsage();
};
