// The load worksheet's own ways with the shell's commands (Customer, the grey Save Job).
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "loadsheet/LoadWorksheet.h"

#include <QLabel>

namespace hk::loadsheet {

// The load worksheet asks before the customer window opens, in longer words.
void LoadWorksheet::customerClicked()
{
    // Yes saves as Save Job does; a room that cannot be calculated, or a save that fails, keeps
    // the user here. No goes on with the job and the typing as they are, which the customer
    // window's ways out do not ask about again.
    if (leavingLosesData() && !unsavedDataPrompt(UnsavedDataWording::Long))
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
