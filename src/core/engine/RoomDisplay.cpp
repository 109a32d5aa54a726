/*
 * Moves the open job's current room between the document and the load worksheet view.
 * SaveRoomInputs writes the name and number boxes into the room; ShowRoom reads the room as a
 * RoomRecord and sets every box, label and button visibility from it, first filling in the choices
 * of the room before it when the room has none. editCurrentRoom writes single record members, and
 * FillRoomList fills the room list.
 */
#include "engine/RoomDisplay.h"

#include "engine/RoomRecords.h"
#include "shared/NumberText.h"

namespace hk::engine {

namespace {

QString shownNumber(const QString &text)
{
    // A box whose leading number is 0 shows blank rather than "0"; any other text is shown
    // unchanged.
    return num::leadingNumber(text) == 0 ? QString() : text;
}

} // namespace

void SaveRoomInputs(model::JobDocument &document, const LoadWorksheetView &load)
{
    const int slot = document.currentRoom();
    // The room is read out, changed and set back whole, so members the boxes do not cover keep
    // their values.
    model::Room room = document.room(slot);
    room.name = load.txtRoomName;
#define HK_SAVE_BOX(member, box) room.numbers.member = model::TypedNumber(load.box);
    HK_ROOM_NUMBER_BOXES(HK_SAVE_BOX)
#undef HK_SAVE_BOX
    document.setRoom(slot, room);
}

namespace {

void showParameters(const RoomRecord &room, LoadWorksheetView &load)
{
#define HK_SHOW_BOX(member, box) load.box = room.member;
    HK_ROOM_DETAIL_BOXES(HK_SHOW_BOX)
#undef HK_SHOW_BOX
}

} // namespace

void editCurrentRoom(model::JobDocument &document, QString RoomRecord::*member, const QString &text)
{
    editRoomRecord(document, document.currentRoom(), [&](RoomRecord &room) { room.*member = text; });
}

bool roomParametersChosen(const RoomRecord &room)
{
    // An empty or "na" DefaultFloor is shorter than four characters and so counts as not chosen.
    return room.DefaultFloor.size() >= 4;
}

QString roomHydronicText(const QString &hheat)
{
    return num::format(hheat, QStringLiteral("######,###.00"));
}

RoomRecord currentRoomOf(const model::JobDocument &document)
{
    return currentRoomRecord(document);
}

void ShowRoom(model::JobDocument &document, LoadWorksheetView &load)
{
    // With slot 1 empty the worksheet is cleared and nothing else is read or written.
    if (document.room(1).isEmptySlot()) {
        load.clearFields();
        return;
    }
    const int current = document.currentRoom();
    RoomRecord room = currentRoomRecord(document);

    load.txtRoomName = room.S == QLatin1String("na") ? QString() : room.S;
// Skips the name member S, which the line above has already shown with "na" as blank.
#define HK_SHOW_NUMBER(member, box)                                                                \
    if (&room.member != &room.S)                                                                   \
        load.box = shownNumber(room.member);
    HK_ROOM_INPUT_BOXES(HK_SHOW_NUMBER)
#undef HK_SHOW_NUMBER

    // A new room starts with the choices of the room before it.
    if (room.DefaultFloor.isEmpty() || room.DefaultFloor == QLatin1String("na")) {
        const int before = current - 1;
        // Room 1 has no room before it, so missing choices stay missing and its parameter line
        // shows the hint.
        if (before >= 1) {
            const model::Room &previous = document.room(before);
            room.DefaultFloor = previous.floorText();
            room.DefaultRoof = previous.ceilingText();
            room.DefaultOutsideTemp = previous.wallsText();
            // Put in place as the room is shown: stepping through the rooms leaves nothing to save.
            const bool roomsUnsaved = document.unsaved().testFlag(model::JobPart::Rooms);
            storeRoomRecord(document, current, room);
            if (!roomsUnsaved)
                document.markSaved(model::JobPart::Rooms);
        }
    }
    if (roomParametersChosen(room))
        load.lblRoomParameters = QStringLiteral("Parameters: ") + room.DefaultRoof + QStringLiteral(", ") +
                                 room.DefaultFloor + QStringLiteral(", ") + room.DefaultOutsideTemp;
    else
        load.lblRoomParameters = RoomParametersHint;
    load.cmdParametersVisible = true;

    // Every design box, the hydronic heat included, so that no box shows another room's value.
    showParameters(room, load);

    // Results show only when the winter loss QW has a nonzero leading number and the name is not
    // blank, "na" or "0".
    const bool hasResults = num::leadingNumber(room.QW) != 0 && room.S != QLatin1String("na") &&
                            !room.S.isEmpty() && room.S != QLatin1String("0");
    if (hasResults) {
        load.lblRoomGain = num::format(room.BTU, QStringLiteral("######,###"));
        load.lblRoomLoss = num::format(room.QW, QStringLiteral("######,###"));
        load.LblRoomTons = num::format(room.T, QStringLiteral("0.###"));
        load.lblRoomHydronic = roomHydronicText(room.HHEAT);
    } else {
        load.lblRoomGain.clear();
        load.lblRoomLoss.clear();
        load.LblRoomTons.clear();
        load.lblRoomHydronic.clear();
    }
    // On room 1 with no results the job totals are cleared as well.
    if (load.lblRoomGain.isEmpty() && current == 1) {
        load.lblTotalGain.clear();
        load.LblTotalTons.clear();
        load.lblTotalLoss.clear();
        load.lblTotalHydronic.clear();
    }

    load.txtLoadNote = room.ROOMNOTE == QLatin1String("na") ? QString() : room.ROOMNOTE;

    const bool due = load.lblRoomGain.isEmpty() && load.lblRoomParameters != RoomParametersHint &&
                     !load.txtRoomName.isEmpty() && !load.txtRoomLength.isEmpty() &&
                     !load.txtRoomWidth.isEmpty() && !load.txtWallHeight.isEmpty();
    load.cmdCalculateVisible = !due;
}

void FillRoomList(const model::JobDocument &document, LoadWorksheetView &load)
{
    load.lstRoom = namedRoomEntries(document.job());
}

} // namespace hk::engine
