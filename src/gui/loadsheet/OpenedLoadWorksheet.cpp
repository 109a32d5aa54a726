// How the customer window opens the job here (OpenedWorksheet).
#include "engine/CalculateRoom.h"
#include "engine/RoomInputs.h"
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/LoadWorksheetLayout.h"
#include "loadsheet/RoomParametersDialog.h"
#include "loadsheet/WorksheetView.h"
#include "shared/AppState.h"
#include "shared/widgets/FittedText.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLabel>
#include <QLineEdit>

namespace hk::loadsheet {

void LoadWorksheet::openJob(const JobOpening &opening)
{
    forgetTyping();
    setVisible(true);
    setEnabled(true);
    EnableCmdButtons();
    // The focus moves into the worksheet, so the worksheet becomes the active window: the
    // customer window hides next, and the user types straight into the room name.
    activateWindow();
    m_fields.txtRoomName->setFocus();
    document().setCurrentRoom(1);
    if (opening.newJob) {
        applyNewJobDefaults();
        // A new job's first room: no parameters chosen yet, as its defaults have it.
        model::Room first = document().room(1);
        first.floor = model::FloorChoice::None;
        first.ceiling = model::CeilingChoice::None;
        first.walls = model::WallChoice::None;
        first.otherChoices = {};
        document().setRoom(1, first, model::Change::Fill);
        showRoom();
        m_parametersPair->setPending(true);
    } else {
        // The duct worksheet is filled on its own when the job is opened there. The first room's
        // results worked out again to be shown are no change of the user's: opening a job leaves
        // nothing to save.
        Notices told;
        engine::CalculateOpenedRoom(document(), told);
        showNotices(told);
        showRoom();
    }
    setHeadingFitted(m_fields.lbLloadCalcTitle, QStringLiteral("Load Calculation Worksheet for ") + opening.customerName,
                     titleWrapArea());
    emit customerHideRequested();
}

} // namespace hk::loadsheet
