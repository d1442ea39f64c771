/*
 * Hands RunTests a factory for a QCoreApplication, which needs no display.
 */
#include "tests/support/Support.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return RunTests(argc, argv, [&] { return std::make_unique<QCoreApplication>(argc, argv); });
}
