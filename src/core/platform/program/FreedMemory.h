#pragma once
// Memory a long list freed stays with the process until the allocator is asked to give it back:
// a sort's keys of every job, or a closed window's list, would otherwise stay as the next
// opening's.

namespace hk {

// Gives the memory freed so far back to the system, where the allocator can.
void giveBackFreedMemory();

} // namespace hk
