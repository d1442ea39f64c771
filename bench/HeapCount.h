// The bytes that the program holds from the C library's allocator, counted as they are handed out and back.
// Unlike the memory that the process has from the system, the count does not depend on what the allocator
// kept from earlier work. Any thread.
#pragma once

#include <cstddef>

/// False in a build whose sanitizer brings its own allocator; the others return 0 there.
bool IsHeapCounted();

size_t GetHeapInUse();
/// The most that was in use since the last reset.
size_t GetHeapPeak();
void ResetHeapPeak();
