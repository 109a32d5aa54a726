#include "engine/RoomDisplay.h"

#include "shared/NumberText.h"

#include <algorithm>

namespace hk::engine {

namespace {

RoomRecord &currentRoom(OpenJob &job)
{
    return job.Rooms[job.CurrentRoom];
}

const RoomRecord &currentRoom(const OpenJob &job)
{
    return job.Rooms[job.CurrentRoom];
}

QString shownNumber(const QString &text)
{
    return num::leadingNumber(text) == 0 ? QString() : text;
}

} // namespace

void SaveRoomInputs(OpenJob &job, const LoadWorksheetView &load)
{
    RoomRecord &room = currentRoom(job);
#define HK_SAVE_BOX(member, box) room.member = load.box;
    HK_ROOM_INPUT_BOXES(HK_SAVE_BOX)
#undef HK_SAVE_BOX
}

void SaveRoomParameters(OpenJob &job, const LoadWorksheetView &load)
{
    RoomRecord &room = currentRoom(job);
#define HK_SAVE_BOX(member, box) room.member = load.box;
    HK_ROOM_DETAIL_BOXES(HK_SAVE_BOX)
#undef HK_SAVE_BOX
}

void ShowRoomParameters(const OpenJob &job, LoadWorksheetView &load)
{
    const RoomRecord &room = currentRoom(job);
#define HK_SHOW_BOX(member, box) load.box = room.member;
    HK_ROOM_DETAIL_BOXES(HK_SHOW_BOX)
#undef HK_SHOW_BOX
}

void editCurrentRoom(OpenJob &job, QString RoomRecord::*member, const QString &text)
{
    currentRoom(job).*member = text;
}

bool roomParametersChosen(const RoomRecord &room)
{
    return room.DefaultFloor.size() >= 4;
}

const RoomRecord &currentRoomOf(const OpenJob &job)
{
    return job.Rooms[std::clamp<int>(job.CurrentRoom, 1, RoomList::MaxRooms)];
}

void ShowRoom(OpenJob &job, LoadWorksheetView &load)
{
    if (job.Rooms[1].isEmptySlot()) {
        load.clearFields();
        return;
    }
    RoomRecord &room = currentRoom(job);

    load.txtRoomName = room.S == QLatin1String("na") ? QString() : room.S;
#define HK_SHOW_NUMBER(member, box)                                                                \
    if (&room.member != &room.S)                                                                   \
        load.box = shownNumber(room.member);
    HK_ROOM_INPUT_BOXES(HK_SHOW_NUMBER)
#undef HK_SHOW_NUMBER

    // A new room starts with the choices of the room before it.
    if (room.DefaultFloor.isEmpty() || room.DefaultFloor == QLatin1String("na")) {
        const int before = job.CurrentRoom - 1;
        if (before >= 1) {
            const RoomRecord &previous = job.Rooms[before];
            room.DefaultFloor = previous.DefaultFloor;
            room.DefaultRoof = previous.DefaultRoof;
            room.DefaultOutsideTemp = previous.DefaultOutsideTemp;
        }
    }
    if (roomParametersChosen(room))
        load.lblRoomParameters = QStringLiteral("Parameters: ") + room.DefaultRoof + QStringLiteral(", ") +
                                 room.DefaultFloor + QStringLiteral(", ") + room.DefaultOutsideTemp;
    else
        load.lblRoomParameters = RoomParametersHint;
    load.cmdParametersVisible = true;

    // Every design box, the hydronic heat included, so that no box shows another room's value.
    ShowRoomParameters(job, load);

    const bool hasResults = num::leadingNumber(room.QW) != 0 && room.S != QLatin1String("na") &&
                            !room.S.isEmpty() && room.S != QLatin1String("0");
    if (hasResults) {
        load.lblRoomGain = num::format(room.BTU, QStringLiteral("######,###"));
        load.lblRoomLoss = num::format(room.QW, QStringLiteral("######,###"));
        load.LblRoomTons = num::format(room.T, QStringLiteral("0.###"));
        load.lblRoomHydronic = num::format(room.HHEAT, QStringLiteral("######,###.##"));
    } else {
        load.lblRoomGain.clear();
        load.lblRoomLoss.clear();
        load.LblRoomTons.clear();
        load.lblRoomHydronic.clear();
    }
    if (load.lblRoomGain.isEmpty() && job.CurrentRoom == 1) {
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

void FillRoomList(const OpenJob &job, LoadWorksheetView &load)
{
    load.lstRoom = namedRoomEntries(job.Rooms);
}

} // namespace hk::engine
