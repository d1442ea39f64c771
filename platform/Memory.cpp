/*
 * Judges whether a number of bytes can be had right now. The available memory, the container's
 * limit and the address space left are read afresh for each larger request, and three quarters of
 * the smallest may be taken. Nothing is reserved, so two threads that ask at once may both be told
 * yes.
 */
#include "platform/Memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <limits>
#include <string>

namespace {

constexpr uint64_t Unlimited = std::numeric_limits<uint64_t>::max();
// Up to 16 MiB the files under /proc and /sys are not read.
constexpr uint64_t NotWorthAsking = 16 << 20;

uint64_t AvailableMemory()
{
    std::ifstream table("/proc/meminfo");
    for (std::string name; table >> name; table.ignore(std::numeric_limits<std::streamsize>::max(), '\n')) {
        if (uint64_t kibibytes = 0; name == "MemAvailable:" && table >> kibibytes)
            return kibibytes * 1024;
    }
    // Without a MemAvailable line, all physical memory stands for what is available.
    return static_cast<uint64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
}

uint64_t ContainerLimit()
{
    uint64_t limit = 0;
    // With no limit set the file holds the word "max", which fails to parse as a number and so
    // gives Unlimited, as a missing file does.
    return std::ifstream("/sys/fs/cgroup/memory.max") >> limit ? limit : Unlimited;
}

/// What the process may still map, when its address space is limited.
uint64_t AddressSpaceLeft()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return Unlimited;
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name; status.ignore(std::numeric_limits<std::streamsize>::max(), '\n')) {
        // The minimum keeps the unsigned subtraction from wrapping when more is mapped than the
        // limit allows.
        if (uint64_t kibibytes = 0; name == "VmSize:" && status >> kibibytes)
            return limit.rlim_cur - std::min<uint64_t>(limit.rlim_cur, kibibytes * 1024);
    }
    return limit.rlim_cur;
}

std::atomic<uint64_t> g_spareLimit = Unlimited;

uint64_t GetSpareMemory()
{
    // A quarter is left for the rest of the program and the desktop.
    return std::min({AvailableMemory(), ContainerLimit(), AddressSpaceLeft()}) / 4 * 3;
}

}  // namespace

uint64_t SaturatingProduct(std::initializer_list<uint64_t> factors)
{
    uint64_t product = 1;
    for (const uint64_t factor : factors) {
        // Once saturated, the product stays so: 2^40 * 2^40 * 3 overflows twice and gives the
        // largest value. Only a factor of 0 brings it back, rightly, to 0.
        if (__builtin_mul_overflow(product, factor, &product))
            product = Unlimited;
    }
    return product;
}

bool FitsInMemory(uint64_t bytes)
{
    // The test limit comes first, so that it also binds small amounts. A saturated product never
    // fits, as three quarters of anything is less.
    return bytes <= g_spareLimit && (bytes <= NotWorthAsking || bytes <= GetSpareMemory());
}

CSpareMemoryLimit::CSpareMemoryLimit(uint64_t bytes)
    : m_saved(g_spareLimit.exchange(bytes))
{
}

CSpareMemoryLimit::~CSpareMemoryLimit()
{
    g_spareLimit = m_saved;
}
