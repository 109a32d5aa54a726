#pragma once
// Memory a long list freed stays with the process until the allocator is asked to give it back:
// a sort's keys of every job, or a closed window's list, would otherwise stay as the next
// opening's. Giving it back has its price: the next opening faults every page of it in again.

namespace hk {

// Gives the memory freed so far back to the system, where the allocator can, once the process's
// own resident memory (its heap, not its files) stands more than MostKeptBytes above where it
// stood after it last gave some back: a window's list leaves its memory for the next opening,
// which reuses it without faulting it in again, and the pages of a database cache cut down, or a
// list of many more jobs, go back.
void giveBackFreedMemory();

inline constexpr long long MostKeptBytes = 8LL << 20;

} // namespace hk
