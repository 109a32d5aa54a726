#pragma once
// The pages of the database files that the connections kept between uses hold in memory
// (Database.h: the kept connections).

namespace hk {

// Lets the kept connections not in use give back the pages they hold in memory; each keeps its
// schema and reads its pages again as they are next needed. For a moment when what was read
// lately will not be needed soon: the start, once the main menu is up.
void releaseKeptPages();

} // namespace hk
