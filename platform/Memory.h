// An allocation that is too large succeeds, and the kernel ends the program later, when the pages are
// touched. So sizes that come from outside are checked first. Any thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <new>

/// The product of the factors, or the largest value when it overflows.
uint64_t SaturatingProduct(std::initializer_list<uint64_t> factors);

/// Whether the machine can give the program that many more bytes now, with room left for the rest of the
/// program and for the desktop: memory, a container's and the address space's limits. Small amounts always
/// fit.
bool FitsInMemory(uint64_t bytes);

/// Makes the machine look as if it could spare no more than that many bytes, however few are asked for,
/// while it lives. For tests.
class CSpareMemoryLimit {
public:
    explicit CSpareMemoryLimit(uint64_t bytes);
    ~CSpareMemoryLimit();
    CSpareMemoryLimit(const CSpareMemoryLimit&) = delete;
    CSpareMemoryLimit& operator=(const CSpareMemoryLimit&) = delete;

private:
    uint64_t m_saved;
};

/// Runs `allocate`, which takes that many bytes, if they fit. False when they don't or the system refuses.
template <class Allocate>
[[nodiscard]] bool TryAllocate(uint64_t bytes, Allocate&& allocate)
{
    try {
        if (!FitsInMemory(bytes))
            return false;
        allocate();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
