// Counts the heap allocations a stretch of code makes: malloc, calloc and realloc of the whole
// process (Qt allocates through malloc, not operator new), while a count is running.
#pragma once

#include <cstddef>

namespace AllocationCounter {

// Allocations since the process started counting; counting is off until start().
std::size_t count();
void start();
void stop();

} // namespace AllocationCounter
