// Memory freed by a window's list stays with the process for the next opening, which reuses it
// without faulting its pages in again; more than a list takes goes back to the system.

#include "platform/program/FreedMemory.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace hk;

namespace {

// Blocks of a few kilobytes, as a list's rows and a database cache's pages are taken, written
// whole; freed, they lie together in the allocator's heap below a block that stays.
struct Blocks {
    static constexpr size_t Size = 4000;
    explicit Blocks(size_t bytes) : count(bytes / Size) {}
    void take()
    {
        for (size_t i = 0; i < count; ++i) {
            auto *block = static_cast<char *>(std::malloc(Size));
            for (size_t at = 0; at < Size; at += 512)
                block[at] = 1;
            taken.push_back(block);
        }
    }
    void free()
    {
        for (char *block : taken)
            std::free(block);
        taken.clear();
    }
    size_t count;
    std::vector<char *> taken;
};

// Takes and frees more than is kept: the give-back after it leaves nothing freed resident.
// Resident pages no file backs (Linux's /proc/self/statm: resident less shared).
long residentAnonymousPages()
{
    std::FILE *statm = std::fopen("/proc/self/statm", "re");
    long size = 0, resident = 0, shared = 0;
    const int read = statm ? std::fscanf(statm, "%ld %ld %ld", &size, &resident, &shared) : 0;
    if (statm)
        std::fclose(statm);
    EXPECT_EQ(read, 3) << "/proc/self/statm unread";
    return resident - shared;
}

void settle()
{
    Blocks plenty(size_t(MostKeptBytes * 4));
    plenty.take();
    void *after = std::malloc(64);
    plenty.free();
    giveBackFreedMemory();
    std::free(after);
}

TEST(FreedMemory, AListsMemoryStaysForTheNextUseAndMoreGoesBack)
{
#ifndef __GLIBC__
    GTEST_SKIP() << "only glibc's allocator is asked to give memory back";
#else
    // Only the give-back under test returns memory: free's own trimming of the heap's top would
    // return the blocks whenever the guard block below falls into a hole earlier tests left.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    struct Case {
        long long bytes;
        bool givenBack;
    };
    for (const Case &c : {Case{MostKeptBytes / 2, false}, Case{MostKeptBytes * 2, true}}) {
        settle();
        Blocks blocks(size_t(c.bytes));
        blocks.take();
        void *after = std::malloc(64); // keeps the freed blocks from the heap's end, which free gives back itself
        blocks.free();
        // What the give-back returns to the system, read off the process's resident memory: the
        // pages a later use would fault in again. (Counting those faults instead counts too the
        // holes earlier tests left in the heap, which the allocator may hand out in another order.)
        const long before = residentAnonymousPages();
        giveBackFreedMemory();
        const long givenBack = before - residentAnonymousPages();
        std::free(after);
        const long pages = long(c.bytes / 4096);
        if (c.givenBack)
            EXPECT_GT(givenBack, pages / 2) << c.bytes << " bytes freed were kept";
        else
            EXPECT_LT(givenBack, pages / 10) << c.bytes << " bytes freed were given back";
    }
    settle();
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

} // namespace
