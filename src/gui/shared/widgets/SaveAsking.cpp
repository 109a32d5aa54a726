/*
 * Saves a job, and on a conflict asks the user once and then saves again with the answer.
 */
#include "shared/widgets/SaveAsking.h"

#include "platform/widgets/HourglassCursor.h"
#include "shared/widgets/Messages.h"

namespace hk {

namespace {

// The save under the hourglass; what it tells is shown with the normal pointer.
jobstore::SaveResult saveShowingHourglass(model::JobDocument &document, const jobstore::SavePlace &place,
                                          const jobstore::SaveRequest &request, const Tell &tell)
{
    // The hourglass stays up for the whole save, while anything the save tells is shown with the
    // normal pointer.
    const HourglassCursor hourglass;
    return jobstore::SaveData(document, place, request, withNormalPointer(tell));
}

} // namespace

jobstore::SaveResult saveAskingOnConflict(model::JobDocument &document, const jobstore::SavePlace &place,
                                          jobstore::SaveRequest request, const Tell &tell)
{
    jobstore::SaveResult result = saveShowingHourglass(document, place, request, tell);
    if (!result.conflict)
        return result;
    const jobstore::SaveQuestion question = jobstore::conflictQuestion(*result.conflict);
    const std::optional<jobstore::SaveAnswer> answer =
        jobstore::conflictAnswer(showChoice(question.text, question.title, question.buttons, Icon::Question));
    // With no answer (Cancel), the first result is returned with its conflict still set, and
    // nothing more is saved.
    if (!answer)
        return result;
    // The request was taken by value, so the answer goes on a copy. The second save's result is
    // returned as it is, with no further question.
    request.answer = *answer;
    return saveShowingHourglass(document, place, request, tell);
}

} // namespace hk
