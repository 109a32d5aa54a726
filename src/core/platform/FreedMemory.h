#pragma once
// Memory a long list freed stays with the process until the allocator is asked to give it back:
// a sort's keys of every job, or a closed window's list, would otherwise stay as the next
// opening's. Giving it back has its price: the next opening faults every page of it in again.

namespace hk {

// Gives the memory freed since it last gave some back to the system, where the allocator can,
// once it is more than a window's list takes (MostKeptFreeBytes): a list's own memory stays for
// the next opening, which reuses it without faulting it in again; the pages of a database cache
// cut down, or a list of many more jobs, go back.
void giveBackFreedMemory();

inline constexpr long long MostKeptFreeBytes = 8LL << 20;

} // namespace hk
