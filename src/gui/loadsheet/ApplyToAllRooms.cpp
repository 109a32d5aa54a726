// Apply to All Rooms: the changed design values go into the job and every room, and every named
// room is calculated again and its ducts sized from its new load, as one change.
#include "engine/ApplyChanges.h"
#include "engine/StorableValues.h"
#include "engine/ValueMessages.h"
#include "jobstore/RoomRows.h"
#include "settings/DesignData.h"
#include "shared/AppState.h"
#include "platform/widgets/HourglassCursor.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/ControlTable.h"
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomDetailsPanel.h"
#include "loadsheet/WorksheetView.h"

namespace hk::loadsheet {

namespace {
const QString RecalculateAllRooms = QStringLiteral("Recalculate All Rooms");
} // namespace

void LoadWorksheet::applyToAllRooms()
{
    m_ui.PixDesign->hide();
    const int remembered = document().currentRoom();
    const model::Room edited = m_detailsEdit.appliedTo(remembered, typedRoom());
    if (refuseValueOutOfRange(edited, true, RecalculateAllRooms)) {
        m_ui.PixDetail->show();
        m_ui.PixDetail->raise();
        return;
    }
    // The changes are worked out on a copy of the job and become the job's only when every room
    // took them: a room the engine refuses leaves the job as it was, nothing of it unsaved anew.
    model::JobDocument &trial = m_trialJob;
    trial.replaceJob(document().job(), document().status());
    trial.setCurrentRoom(remembered);
    int failed = 0;
    Notices told;
    {
        HourglassCursor hourglass;
        trial.setRoom(remembered, edited);
        engine::ApplyChangesToAllRooms(trial, edited, m_changedConditions);
        engine::DuctDesign design(appState().DuctSizes, m_quality, settings::designDataPath(appState().ProgramFolder));
        failed = engine::RecalculateAllRooms(trial, design, m_changedConditions.contains(DesignCondition::HCFM), told);
        // Results too large to be saved with the job count as a room that could not be recalculated.
        if (!failed)
            failed = engine::roomTooLargeToStore(document().job(), trial.job(), jobstore::storableLimits()).value_or(0);
    }
    showNotices(told);
    if (failed) {
        const QString room = engine::roomDescription(failed, trial.room(failed).name);
        showMessage(QStringLiteral("The changes could not be applied: ") + room +
                        QStringLiteral(" could not be recalculated with them.\r"
                                       "No room has been changed. Please correct the value "
                                       "and apply the changes again."),
                    Buttons::OK, RecalculateAllRooms);
        m_ui.PixDetail->show();
        m_ui.PixDetail->raise();
        return;
    }
    {
        // The windows show the job as the changes leave it, each room once.
        const model::JobDocument::Hold held(document());
        for (int slot = 1; slot <= model::Job::MaxRooms; ++slot)
            document().setRoom(slot, trial.room(slot));
        document().setReturns(trial.job().returns);
        document().setConditions(trial.job().conditions);
        document().setStatus(trial.status());
    }
    forgetTyping();
    showMessage(QStringLiteral("All rooms have been recalculated to reflect your temperature\\condition "
                               "changes.\rNote that the new temperatures\\conditions will be used in "
                               "calculating any rooms that are added to this project."),
                Buttons::OK, RecalculateAllRooms);
}

} // namespace hk::loadsheet
