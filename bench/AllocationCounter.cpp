/*
 * Replaces malloc, calloc and realloc for the process; each notes the call, then forwards to
 * glibc's own function, so glibc's free still fits the memory.
 */
#include "AllocationCounter.h"

#include <atomic>

// The C library's own allocator, which these definitions stand in front of for every library.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
}

namespace {
std::atomic<bool> counting{false};
std::atomic<std::size_t> allocations{0};

// Runs inside every allocation call, so it must not allocate itself: that would recurse.
void note()
{
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

extern "C" {
void* malloc(std::size_t size)
{
    note();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size)
{
    note();
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size)
{
    note();
    return __libc_realloc(pointer, size);
}
}

namespace AllocationCounter {

// The total is not reset by start(), so callers subtract: 120 before and 123 after means 3.
std::size_t count()
{
    return allocations.load();
}

void start()
{
    counting = true;
}

void stop()
{
    counting = false;
}

} // namespace AllocationCounter
