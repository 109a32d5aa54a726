#pragma once
// Counting the pages a thread faults in: memory taken fresh from the system, or taken again
// after it was given back, is faulted in a page at a time; memory the allocator kept is not.

#include <sys/resource.h>

namespace hk::test {

// The pages the calling thread faulted in so far.
inline long faultedPages()
{
    struct rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

} // namespace hk::test
