/*
 * Asks before a job with unsaved work is left and turns the answer into leave or stay.
 * askAboutUnsavedData picks one of two questions by whether a save can work. mayLeaveJob skips the
 * question while the document holds a No for the same typing, records a new No, and on Yes leaves
 * only if the save succeeds.
 */
#include "shared/widgets/UnsavedDataQuestion.h"

#include "model/JobDocument.h"
#include "shared/widgets/Messages.h"

namespace hk {

UnsavedDataAnswer askAboutUnsavedData(UnsavedDataWording wording, const QString &unsavable)
{
    // A reason given means a save would fail, so only No and Cancel are offered.
    if (!unsavable.isEmpty()) {
        const QString text = QStringLiteral("You have unsaved data, which cannot be saved yet:\r") + unsavable
                             + QStringLiteral("\rClick on NO to continue without saving.\r"
                                              "Click on CANCEL to stay in the job and complete it.");
        // Cancel is the default: Enter keeps the work, never drops it unsaved. No answers its
        // access key, Alt+N or a bare N, as on the question with Yes.
        const int chosen = showChoice(text, QStringLiteral("Save Data"),
                                      {QStringLiteral("&No"), QStringLiteral("Cancel")}, Icon::Question, 1);
        return chosen == 0 ? UnsavedDataAnswer::Leave : UnsavedDataAnswer::Stay;
    }
    const QString text = wording == UnsavedDataWording::Long
        ? QStringLiteral("You have unsaved data. To prevent the loss of some or all of that data, "
                         "click on YES to save it.\rClick on NO to continue without saving.\r"
                         "Click on CANCEL to stay in the job.")
        : QStringLiteral("You have unsaved data. Click on YES to save it.\r"
                         "Click on NO to continue without saving.\r"
                         "Click on CANCEL to stay in the job.");
    switch (showMessage(text, Buttons::YesNoCancel, QStringLiteral("Save Data"))) {
    case answer::Yes:
        return UnsavedDataAnswer::Save;
    case answer::No:
        return UnsavedDataAnswer::Leave;
    // Cancel and any other result stay, so nothing is dropped when the box closes another way.
    default:
        return UnsavedDataAnswer::Stay;
    }
}

bool mayLeaveJob(model::JobDocument &document, const QStringList &typing, const std::function<bool()> &save,
                 UnsavedDataWording wording, const QString &unsavable)
{
    // A No already given for this job with this same typing answers again without asking.
    if (document.savingDeclined(typing))
        return true;
    switch (askAboutUnsavedData(wording, unsavable)) {
    case UnsavedDataAnswer::Stay:
        return false;
    case UnsavedDataAnswer::Leave:
        document.declineSaving(typing);
        return true;
    case UnsavedDataAnswer::Save:
        break;
    }
    // Yes leaves only when save reports success; false keeps the user in the job.
    return save();
}

} // namespace hk
