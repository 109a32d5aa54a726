/*
 * Returns the single JobSaves object, created on the first call and shared by every caller.
 */
#include "jobstore/JobSaves.h"

namespace hk::jobstore {

JobSaves &jobSaves()
{
    static JobSaves saves;
    return saves;
}

} // namespace hk::jobstore
