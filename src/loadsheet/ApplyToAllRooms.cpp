// Apply to All Rooms: the changed design values go into the job and every room, and every named
// room is calculated again, as one change.
#include "engine/ApplyChanges.h"
#include "engine/CalculateRoom.h"
#include "engine/RoomDisplay.h"
#include "engine/SizeDucts.h"
#include "engine/ValueMessages.h"
#include "shared/AppState.h"
#include "shared/HourglassCursor.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/ControlTable.h"
#include "loadsheet/LoadCalc.h"
#include "loadsheet/RoomDetailsPanel.h"
#include "loadsheet/StorableValues.h"
#include "loadsheet/WorksheetView.h"

namespace hk::loadsheet {

namespace {
const QString RecalculateAllRooms = QStringLiteral("Recalculate All Rooms");

// Counts the slots before the first empty one: with slots 1 to 3 filled and 4 empty it returns 3,
// and a list with no empty slot gives MaxRooms. A room after a gap is not counted.
int namedRoomCount(const RoomList &rooms)
{
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        if (rooms[slot].isEmptySlot())
            return slot - 1;
    return RoomList::MaxRooms;
}
} // namespace

void LoadCalc::applyToAllRooms()
{
    AppState &state = appState();
    m_ui.PixDesign->hide();
    // Everything the loop may change, so that a room the engine refuses leaves no room changed.
    const RoomList roomsBefore = state.Rooms;
    const JobConditions conditionsBefore = state.Conditions;
    const auto changedBefore = state.RoomChanged;
    const std::int16_t remembered = state.CurrentRoom;
    const LoadWorksheetView viewBefore = captureView(*this);
    const DuctWorksheetView ductBefore = captureDuct();

    // Working copies: the engine changes these, while the Before copies are what a failure
    // restores.
    LoadWorksheetView view = viewBefore;
    DuctWorksheetView duct = ductBefore;
    const bool sizing = state.ChangeFlags.HCFM == QLatin1String("Yes");
    int failed = 0;
    Notices told;
    {
        HourglassCursor hourglass;
        engine::SaveRoomInputs(view);
        engine::ApplyChangesToAllRooms(view);
        const int named = namedRoomCount(state.Rooms);
        for (std::int16_t slot = 1; slot <= named; ++slot) {
            // Each room is calculated as the current one, so CurrentRoom must be set before the
            // engine runs.
            state.CurrentRoom = slot;
            // Only a Stopped outcome counts as a failure; duct sizing runs only when HCFM is Yes.
            bool done = engine::CalculateRoom(view, duct, told) != engine::CalculateOutcome::Stopped;
            if (done && sizing)
                done = engine::SizeDucts(view, duct, m_quality, told);
            if (!done) {
                // Slots start at 1, so failed stays 0 exactly when every room went through.
                failed = slot;
                break;
            }
        }
        // Results too large to be saved with the job count as a room that could not be recalculated.
        if (!failed)
            failed = roomTooLargeToStore(roomsBefore, state.Rooms).value_or(0);
    }
    // Notices are shown after the hourglass scope ends, even when the change is then undone.
    showNotices(told);
    if (failed) {
        // The description is taken before the rooms are restored, so it shows the failing room as
        // the changes left it.
        const QString room = engine::roomDescription(failed, state.Rooms[failed]);
        // Rooms, conditions, change flag, current room and both worksheets go back together,
        // leaving no room changed.
        state.Rooms = roomsBefore;
        state.Conditions = conditionsBefore;
        state.RoomChanged = changedBefore;
        state.CurrentRoom = remembered;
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
    // On success CurrentRoom returns to the room shown before, which the loop had moved to the
    // last named slot.
    state.CurrentRoom = remembered;
    engine::ShowRoom(view);
    showView(*this, view);
    showDuct(duct);
    showMessage(QStringLiteral("All rooms have been recalculated to reflect your temperature\\condition\r"
                               "changes. Note that the new temperatures\\conditions will be used in\r"
                               "calculating any rooms that are added to this project."),
                Buttons::OK, RecalculateAllRooms);
    // The job now differs from what was saved.
    markJobUnsaved();
}

} // namespace hk::loadsheet
