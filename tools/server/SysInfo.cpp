/*
 * Fills the reply to a client's system query from the program's version, the GMP library, the word
 * size and the running kernel.
 */
#include "tools/server/SysInfo.h"

#include <QSysInfo>
#include <QVersionNumber>

#include <gmp.h>

SysInfoFields GetSysInfo()
{
    SysInfoFields info{};
    // Parts that a version string lacks read as 0, so a version of three parts gives a revision of
    // 0.
    const auto program = QVersionNumber::fromString(VELMORIN_VERSION);
    info.majorVersion = static_cast<uint16_t>(program.segmentAt(0));
    info.minorVersion = static_cast<uint16_t>(program.segmentAt(1));
    info.build = static_cast<uint16_t>(program.segmentAt(2));
    info.revision = static_cast<uint16_t>(program.segmentAt(3));

    // gmp_version is a string inside the library itself, so with a shared GMP it tells the version
    // loaded.
    const auto library = QVersionNumber::fromString(gmp_version);
    info.libraryVersion = {library.majorVersion(), library.minorVersion(), library.microVersion()};
    info.library = SysInfoFields::Library::Gmp;
    constexpr bool Is64Bit = QSysInfo::WordSize == 64;
    info.platform = Is64Bit ? SysInfoFields::Platform::Bits64 : SysInfoFields::Platform::Bits32;
    info.target = Is64Bit ? SysInfoFields::Target::Core2 : SysInfoFields::Target::Pentium4;

    // Parsing stops at the first part that is no number: a kernel "6.8.0-45-generic" gives 6, 8
    // and 0.
    const auto kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    info.system.platformId = OperatingSystemFields::LinuxPlatform;
    info.system.majorVersion = kernel.majorVersion();
    info.system.minorVersion = kernel.minorVersion();
    info.system.buildNumber = kernel.microVersion();
    return info;
}
