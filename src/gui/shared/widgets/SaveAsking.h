#pragma once
// Save Job from a window: the save (jobstore::SaveData), and when another machine changed or
// deleted the stored job since this program read or last saved it, the question how to go on,
// naming the job: Save as New Job (the default), Overwrite, or Cancel (Escape), which saves
// nothing and leaves the user in the job as it is. The hourglass shows while the save writes.

#include "jobstore/SaveData.h"

namespace hk {

jobstore::SaveResult saveAskingOnConflict(model::JobDocument &document, const jobstore::SavePlace &place,
                                          jobstore::SaveRequest request, const Tell &tell);

} // namespace hk
