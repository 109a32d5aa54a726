// The load worksheet's own ways with the shell's commands (Customer, the grey Save Job).
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/UnsavedDataQuestion.h"
#include "loadsheet/LoadWorksheet.h"

#include <QLabel>

namespace hk::loadsheet {

// The load worksheet asks before the customer window opens, in longer words.
void LoadWorksheet::customerClicked()
{
    const auto save = [this] {
        // A room that cannot be calculated keeps the user here to put it right.
        if (!takeValuesIntoJob())
            return false;
        requestSave();
        return true;
    };
    if (leavingLosesData() && !mayLeaveAfterAsking(save, UnsavedDataWording::Long))
        return;
    emit customerShowRequested();
    DisableCmdButtons();
}

void LoadWorksheet::saveJobExplained()
{
    showMessage(QStringLiteral("When you have new data or changes to save, "
                               "the SAVE JOB button will turn yellow."),
                Buttons::OK, QStringLiteral("Save Data"));
}

} // namespace hk::loadsheet
