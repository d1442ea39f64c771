// printf and scanf that write and read the decimal point whatever the user's locale. Any thread.
#pragma once

#include <QString>

#include <locale.h>

/// Puts the calling thread in the "C" locale while it lives, for C library and GMP conversions.
class CClassicLocale {
    Q_DISABLE_COPY_MOVE(CClassicLocale)

public:
    CClassicLocale();
    ~CClassicLocale();

private:
    locale_t m_previous;
};

/// As sprintf; "%s" takes UTF-8.
[[gnu::format(printf, 1, 2)]] QString FormatText(const char* format, ...);

/// As sscanf: the number of fields that were read, 0 for none.
[[gnu::format(scanf, 2, 3)]] int ScanText(const QString& text, const char* format, ...);
