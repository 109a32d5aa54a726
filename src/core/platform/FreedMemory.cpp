#include "platform/FreedMemory.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib> // defines __GLIBC__ where the C library is glibc's
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace hk {

namespace {

#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 33)
// What the allocator holds free: the memory given back before is among it (its pages unmapped but
// its place kept), so only what it holds beyond the count after the last give-back, or after a
// later use of it, was freed since and is still resident.
size_t heldFree()
{
    return mallinfo2().fordblks;
}
std::atomic<size_t> g_heldFreeAfterGivingBack{0};
#endif

} // namespace

void giveBackFreedMemory()
{
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 33)
    const size_t held = heldFree();
    const size_t before = g_heldFreeAfterGivingBack.load();
    if (held <= before + size_t(MostKeptFreeBytes)) {
        g_heldFreeAfterGivingBack = std::min(before, held);
        return;
    }
    malloc_trim(0);
    g_heldFreeAfterGivingBack = heldFree();
#elif defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace hk
