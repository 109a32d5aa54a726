#pragma once
// A new job's default design values from the design-data database of the program folder, with
// the way back when that file cannot be read: a read that fails on a damaged file the start's
// check could not see (its size and times unchanged) has the file checked again at the next start
// (its note in CheckedFiles forgotten) and named with the offer of its rebuild, or Repair Program
// Data when there is no factory copy; once rebuilt, the defaults are read again.

#include "model/JobDocument.h"

namespace hk {

// The job's conditions and rooms take the defaults of its quality (engine::ApplyJobDefaults),
// each notice shown. False when the job was not given them.
bool applyNewJobDefaults(model::JobDocument &document);

} // namespace hk
