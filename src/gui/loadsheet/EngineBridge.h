/*
 * Wraps engine procedures that take worksheet views, so that callers need only the job document.
 * Each wrapper makes empty local LoadWorksheetView and DuctWorksheetView objects, lets the engine
 * fill them, and lets them go out of scope. Whatever the engine does to the document is all that
 * remains. namedRooms and roomHydronicText adapt engine helpers to model types.
 */
#pragma once
// The engine calls of the load worksheet over the job document alone, made from the engine's calls
// over the worksheet views while both stand; the views they fill are dropped, since the worksheet
// shows itself from the document.

#include "engine/CalculateRoom.h"
#include "engine/DeleteRoom.h"
#include "engine/RoomDisplay.h"
#include "engine/RoomRecords.h"
#include "engine/SizeDucts.h"
#include "settings/DesignData.h"
#include "shared/AppState.h"
#include "shared/NumberText.h"

namespace hk::loadsheet::engine {

using namespace hk::engine;

struct NamedRoom {
    QString name;
    int number = 0;
};
inline QList<NamedRoom> namedRooms(const model::Job &job)
{
    QList<NamedRoom> rooms;
    // Each entry's itemData becomes the room's number alongside its list text.
    for (const ListEntry &entry : hk::engine::namedRoomEntries(job))
        rooms.append({entry.text, entry.itemData});
    return rooms;
}

inline void SaveRoomInputs(model::JobDocument &document)
{
    LoadWorksheetView view;
    const RoomInputEntries &entries = document.roomEntries();
// The view's input boxes are filled from the document's typed entries before the save, because the
// engine takes the values from the view.
#define HK_ENTRY(member, box) view.box = entries.member;
    HK_ROOM_INPUT_BOXES(HK_ENTRY)
#undef HK_ENTRY
    hk::engine::SaveRoomInputs(document, view);
}
inline bool roomParametersChosen(const model::Room &room)
{
    // A floor text of at least four characters counts as chosen parameters. An empty or
    // three-character floor text gives false.
    return room.floorText().size() >= 4;
}
inline QString roomHydronicText(const model::Room &room)
{
    // A room without worked-out loads passes empty text instead of a number.
    return hk::engine::roomHydronicText(room.loads ? num::singleText(room.loads->HHEAT) : QString());
}
inline void takeChoicesOfRoomBefore(model::JobDocument &document)
{
    // Nothing is shown when slot 1 is empty. Otherwise the filled view is thrown away, leaving
    // only ShowRoom's work on the document.
    if (document.room(1).isEmptySlot())
        return;
    LoadWorksheetView view;
    hk::engine::ShowRoom(document, view);
}
inline CalculateOutcome CalculateRoom(model::JobDocument &document, Notices &told)
{
    LoadWorksheetView view;
    DuctWorksheetView duct;
    return hk::engine::CalculateRoom(document, view, duct, told);
}
inline bool SizeDucts(model::JobDocument &document, DuctDesign &design, Notices &told)
{
    LoadWorksheetView view;
    DuctWorksheetView duct;
    return hk::engine::SizeDuctsWithDesign(document, view, duct, design, told);
}
inline void DeleteRoom(model::JobDocument &document, const QualityOptions &quality, Notices &told)
{
    LoadWorksheetView view;
    DuctWorksheetView duct;
    hk::engine::DeleteRoom(document, view, duct, appState().DuctSizes, quality,
                           settings::designDataPath(appState().ProgramFolder), told);
}

} // namespace hk::loadsheet::engine
