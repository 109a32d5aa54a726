#pragma once
// The duct sizes the run sizes ducts and prints with, taken again from the data folder's settings
// database by the start's own reading rule once a setup window wrote them or named another data
// folder: the run works with what the next start reads.

namespace hk::setup {

// A row that cannot be read is said, naming the file, and the sizes read before stay; a field
// that cannot be read is none, as the start reads it.
void takeDataFolderDuctSizes();

} // namespace hk::setup
