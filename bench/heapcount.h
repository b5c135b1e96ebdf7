#pragma once

// Counts every allocation of the process, Qt's, libpng's and zlib's included, by standing
// in for malloc and its kin: heapNow is the heap in use, heapPeak the most it has been
// since a benchmark last set it. Without sanitizers only, which bring their own
// (GUSCINO_COUNT_HEAP is 0 then). Included by one file of each benchmark that uses it.

#include <atomic>
#include <cstddef>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define GUSCINO_COUNT_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GUSCINO_COUNT_HEAP 0
#endif
#endif
#ifndef GUSCINO_COUNT_HEAP
#define GUSCINO_COUNT_HEAP 1
#endif

namespace {

std::atomic<long long> heapNow {0};
std::atomic<long long> heapPeak {0};

[[maybe_unused]] void noteHeap(long long delta)
{
    const long long now = heapNow += delta;
    long long peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) { }
}

} // namespace

#if GUSCINO_COUNT_HEAP
namespace {

// A block just given out, counted at the size the allocator really holds for it.
void *counted(void *p)
{
    if (p)
        noteHeap(static_cast<long long>(malloc_usable_size(p)));
    return p;
}

} // namespace

// glibc's own allocator under its internal names, which the counting stand-ins call.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *p, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *p);
// NOLINTEND(bugprone-reserved-identifier)

void *malloc(size_t size) noexcept
{
    return counted(__libc_malloc(size));
}

void *calloc(size_t count, size_t size) noexcept
{
    return counted(__libc_calloc(count, size));
}

void *realloc(void *old, size_t size) noexcept
{
    const auto before = static_cast<long long>(old ? malloc_usable_size(old) : 0);
    void *p = __libc_realloc(old, size);
    if (p)
        noteHeap(static_cast<long long>(malloc_usable_size(p)) - before);
    else if (size == 0)
        noteHeap(-before);
    return p;
}

void *memalign(size_t alignment, size_t size) noexcept
{
    return counted(__libc_memalign(alignment, size));
}

void *aligned_alloc(size_t alignment, size_t size) noexcept
{
    return memalign(alignment, size);
}

int posix_memalign(void **out, size_t alignment, size_t size) noexcept
{
    void *p = memalign(alignment, size);
    if (!p)
        return 12; // ENOMEM
    *out = p;
    return 0;
}

void free(void *p) noexcept
{
    if (p)
        noteHeap(-static_cast<long long>(malloc_usable_size(p)));
    __libc_free(p);
}
}
#endif
