#include "platform/program/FreedMemory.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib> // defines __GLIBC__ where the C library is glibc's
#include <optional>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace hk {

#ifdef __GLIBC__
namespace {

// The process's resident memory that no file backs, in bytes (Linux's /proc/self/statm:
// resident pages less the shared ones); none where it cannot be read.
std::optional<long long> residentHeapBytes()
{
    std::FILE *statm = std::fopen("/proc/self/statm", "re");
    if (!statm)
        return std::nullopt;
    long long size = 0;
    long long resident = 0;
    long long shared = 0;
    const int read = std::fscanf(statm, "%lld %lld %lld", &size, &resident, &shared);
    std::fclose(statm);
    if (read != 3)
        return std::nullopt;
    return (resident - shared) * sysconf(_SC_PAGESIZE);
}

// Where the resident memory stood after the last give-back, or lower since; none before the
// first.
std::atomic<long long> g_afterGivingBack{-1};

} // namespace
#endif

void giveBackFreedMemory()
{
#ifdef __GLIBC__
    const std::optional<long long> now = residentHeapBytes();
    const long long after = g_afterGivingBack.load();
    if (now && after >= 0 && *now <= after + MostKeptBytes) {
        g_afterGivingBack = std::min(after, *now);
        return;
    }
    malloc_trim(0);
    g_afterGivingBack = residentHeapBytes().value_or(-1);
#endif
}

} // namespace hk
