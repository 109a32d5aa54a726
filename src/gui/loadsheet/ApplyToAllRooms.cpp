// Apply to All Rooms: the changed design values go into the job and every room, and every named
// room is calculated again and its ducts sized from its new load, as one change.
#include "engine/ApplyChanges.h"
#include "engine/RoomInputs.h"
#include "engine/StorableValues.h"
#include "engine/ValueMessages.h"
#include "settings/DesignData.h"
#include "shared/AppState.h"
#include "shared/HourglassCursor.h"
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
    const model::Room edited = m_detailsEdit.appliedTo(remembered, engine::roomWithEntries(document()));
    if (refuseValueOutOfRange(edited, true, RecalculateAllRooms)) {
        m_ui.PixDetail->show();
        m_ui.PixDetail->raise();
        return;
    }
    // Everything the loop may change, so that a room the engine refuses leaves no room changed.
    const model::Job jobBefore = document().job();
    const model::JobParts unsavedBefore = document().unsaved();
    const bool typedBefore = document().roomTyped();
    const RoomInputEntries entriesBefore = document().roomEntries();
    int failed = 0;
    Notices told;
    {
        HourglassCursor hourglass;
        document().setRoom(remembered, edited);
        engine::ApplyChangesToAllRooms(document(), edited);
        engine::DuctDesign design(appState().DuctSizes, m_quality, settings::designDataPath(appState().ProgramFolder));
        failed = engine::RecalculateAllRooms(document(), design,
                                             document().changedConditions().contains(DesignCondition::HCFM), told);
        // Results too large to be saved with the job count as a room that could not be recalculated.
        if (!failed)
            failed = engine::roomTooLargeToStore(jobBefore, document().job()).value_or(0);
    }
    showNotices(told);
    if (failed) {
        const QString room = engine::roomDescription(failed, document().room(failed).name);
        for (int slot = 1; slot <= model::Job::MaxRooms; ++slot)
            putBackRoom(slot, jobBefore.room(slot), unsavedBefore);
        document().setReturns(jobBefore.returns);
        if (!unsavedBefore.testFlag(model::JobPart::Rooms))
            document().markSaved(model::JobPart::Rooms);
        document().setConditions(jobBefore.conditions, model::Change::Fill);
        if (!unsavedBefore.testFlag(model::JobPart::Conditions))
            document().markSaved(model::JobPart::Conditions);
        document().setRoomTyped(typedBefore);
        document().setCurrentRoom(remembered);
        document().setRoomEntries(entriesBefore);
        showMessage(QStringLiteral("The changes could not be applied: ") + room +
                        QStringLiteral(" could not be recalculated with them.\r"
                                       "No room has been changed. Please correct the value "
                                       "and apply the changes again."),
                    Buttons::OK, RecalculateAllRooms);
        m_ui.PixDetail->show();
        m_ui.PixDetail->raise();
        return;
    }
    m_detailsEdit.clear();
    showMessage(QStringLiteral("All rooms have been recalculated to reflect your temperature\\condition "
                               "changes.\rNote that the new temperatures\\conditions will be used in "
                               "calculating any rooms that are added to this project."),
                Buttons::OK, RecalculateAllRooms);
}

} // namespace hk::loadsheet
