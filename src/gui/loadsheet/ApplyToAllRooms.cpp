// Apply to All Rooms: the changed design values go into the job and every room, and every named
// room is calculated again and its ducts sized from its new load, as one change.
#include "engine/ApplyChanges.h"
#include "engine/RoomDisplay.h"
#include "engine/ValueMessages.h"
#include "settings/DesignData.h"
#include "shared/AppState.h"
#include "shared/HourglassCursor.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/ControlTable.h"
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomDetailsPanel.h"
#include "loadsheet/StorableValues.h"
#include "loadsheet/WorksheetView.h"

namespace hk::loadsheet {

namespace {
const QString RecalculateAllRooms = QStringLiteral("Recalculate All Rooms");
} // namespace

void LoadWorksheet::applyToAllRooms()
{
    m_ui.PixDesign->hide();
    // Everything the loop may change, so that a room the engine refuses leaves no room changed.
    const RoomList roomsBefore = records().Rooms;
    const JobConditions conditionsBefore = document().job().conditions;
    const bool conditionsUnsavedBefore = document().unsaved().testFlag(model::JobPart::Conditions);
    const bool typedBefore = document().roomTyped();
    const std::int16_t remembered = records().CurrentRoom;
    const LoadWorksheetView viewBefore = captureView(*this);
    const DuctWorksheetView ductBefore = captureDuct();

    LoadWorksheetView view = viewBefore;
    DuctWorksheetView duct = ductBefore;
    int failed = 0;
    Notices told;
    {
        HourglassCursor hourglass;
        engine::SaveRoomInputs(records(), view);
        m_detailsEdit.applyTo(records().Rooms[records().CurrentRoom]);
        engine::ApplyChangesToAllRooms(document(), view);
        failed = engine::RecalculateAllRooms(document(), view, duct, appState().DuctSizes, m_quality,
                                             settings::designDataPath(appState().ProgramFolder),
                                             document().changedConditions().contains(DesignCondition::HCFM), told);
        // Results too large to be saved with the job count as a room that could not be recalculated.
        if (!failed)
            failed = roomTooLargeToStore(roomsBefore, records().Rooms).value_or(0);
    }
    showNotices(told);
    if (failed) {
        const QString room = engine::roomDescription(failed, records().Rooms[failed]);
        records().Rooms = roomsBefore;
        document().setConditions(conditionsBefore, model::Change::Fill);
        if (!conditionsUnsavedBefore)
            document().markSaved(model::JobPart::Conditions);
        document().setRoomTyped(typedBefore);
        records().CurrentRoom = remembered;
        showView(*this, viewBefore);
        showDuct(ductBefore);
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
    showView(*this, view);
    showDuct(duct);
    showMessage(QStringLiteral("All rooms have been recalculated to reflect your temperature\\condition\r"
                               "changes. Note that the new temperatures\\conditions will be used in\r"
                               "calculating any rooms that are added to this project."),
                Buttons::OK, RecalculateAllRooms);
    markJobUnsaved();
}

} // namespace hk::loadsheet
