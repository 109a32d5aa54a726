// The load worksheet's own ways with the shell's commands (Customer, the grey Save Job).
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "loadsheet/LoadWorksheet.h"

#include <QLabel>

namespace hk::loadsheet {

// The load worksheet asks before the customer window opens, in longer words.
void LoadWorksheet::customerClicked()
{
    if (holdsUnsavedData()) {
        const int reply = showMessage(
            QStringLiteral("You have unsaved data. To prevent the loss of some or all of that data, \r"
                           "click on YES to save it. Click on NO to continue without saving."),
            Buttons::YesNo, QStringLiteral("Save Data"));
        if (reply == answer::Yes) {
            // A room that cannot be calculated keeps the user here to put it right.
            if (!takeValuesIntoJob())
                return;
            requestSave();
        }
    }
    emit customerShowRequested();
    DisableCmdButtons();
}

void LoadWorksheet::saveJobExplained()
{
    showMessage(QStringLiteral("When you have new data or changes to save,\r"
                               "the SAVE JOB button will turn yellow."),
                Buttons::OK, QStringLiteral("Save Data"));
}

} // namespace hk::loadsheet
