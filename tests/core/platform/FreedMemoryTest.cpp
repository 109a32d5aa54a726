// Memory freed by a window's list stays with the process for the next opening, which reuses it
// without faulting its pages in again; more than a list takes goes back to the system.

#include "platform/program/FreedMemory.h"
#include "support/FaultedPages.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace hk;
using test::faultedPages;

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
    struct Case {
        long long bytes;
        bool givenBack;
    };
    for (const Case &c : {Case{MostKeptBytes / 2, false}, Case{MostKeptBytes * 2, true}}) {
        // The fewest faults of three rounds: a busy machine may fault a page in for its own reasons
        // (pages moved or merged), never fault one out that stayed.
        long faulted = -1;
        for (int round = 0; round < 3; ++round) {
            settle();
            Blocks blocks(size_t(c.bytes));
            blocks.take();
            void *after = std::malloc(64); // keeps the freed blocks from the heap's end, which free gives back itself
            blocks.free();
            giveBackFreedMemory();
            const long before = faultedPages();
            blocks.take();
            const long thisRound = faultedPages() - before;
            faulted = faulted < 0 ? thisRound : std::min(faulted, thisRound);
            blocks.free();
            std::free(after);
        }
        const long pages = long(c.bytes / 4096);
        if (c.givenBack)
            EXPECT_GT(faulted, pages / 2) << c.bytes << " bytes freed were kept";
        else
            EXPECT_LT(faulted, pages / 10) << c.bytes << " bytes freed were given back";
    }
    settle();
#endif
}

} // namespace
