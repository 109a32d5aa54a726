#include "shared/widgets/SaveAsking.h"

#include "shared/widgets/Messages.h"

namespace hk {

jobstore::SaveResult saveAskingOnConflict(model::JobDocument &document, const jobstore::SavePlace &place,
                                          jobstore::SaveRequest request, const Tell &tell)
{
    jobstore::SaveResult result = jobstore::SaveData(document, place, request, tell);
    if (!result.conflict)
        return result;
    const jobstore::SaveQuestion question = jobstore::conflictQuestion(*result.conflict);
    const std::optional<jobstore::SaveAnswer> answer =
        jobstore::conflictAnswer(showChoice(question.text, question.title, question.buttons, Icon::Question));
    if (!answer)
        return result;
    request.answer = *answer;
    return jobstore::SaveData(document, place, request, tell);
}

} // namespace hk
