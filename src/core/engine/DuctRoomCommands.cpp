/*
 * Carries out the room commands of the duct worksheet. numericRoomBoxes describes the four numeric
 * boxes once, and their order decides which box a refusal names. refuseUnreadableBox checks
 * readability and then range before CalculateDuctRoom writes the typed room and sizes the ducts
 * under one hold. Moving to the next or previous room is refused while typing done since the room
 * was shown is uncalculated, and every message goes into `told`.
 */
#include "engine/DuctRoomCommands.h"

#include "engine/DuctEntriesShown.h"
#include "engine/SizeDucts.h"
#include "shared/NumberText.h"

namespace hk::engine {

namespace {

const QString StepTitle = QStringLiteral("Branch Duct Sizing");

Notice stepNotice(const QString &text)
{
    return {text, StepTitle};
}

} // namespace

const std::array<NumericRoomBox, 4> &numericRoomBoxes()
{
    // Built on the first call and kept afterwards, so the returned reference stays valid for the
    // rest of the run.
    static const std::array<NumericRoomBox, 4> boxes{{
        {"Length of Space", &TypedDuctRoom::length, "Room Length", ValueKind::RoomDimension},
        {"Width of Space", &TypedDuctRoom::width, "Room Width", ValueKind::RoomDimension},
        {"Height of Space", &TypedDuctRoom::height, "Room Height", ValueKind::WallHeight},
        {"Design Cooling BTUH for Space", &TypedDuctRoom::coolingLoad, "Cooling BTUH for Room", ValueKind::RoomLoad},
    }};
    return boxes;
}

bool DuctRoomMayBeLeft(bool typedSinceShown, Notices &told)
{
    if (!typedSinceShown)
        return true;
    told << stepNotice(QStringLiteral("Please calculate the current room"));
    return false;
}

const NumericRoomBox *firstUnreadableBox(const TypedDuctRoom &typed)
{
    for (const NumericRoomBox &box : numericRoomBoxes())
        if (!num::isBlankOrNumeric(typed.*box.entry))
            return &box;
    return nullptr;
}

const NumericRoomBox *refuseUnreadableBox(const TypedDuctRoom &typed, const TypedDuctRoom &asShown, Notices &told)
{
    // Every box's readability is checked before any range, so "Please check input Value" wins over
    // a range message from an earlier box.
    if (const NumericRoomBox *bad = firstUnreadableBox(typed)) {
        told << Notice{QStringLiteral("Please check input Value"), QLatin1String(bad->checkTitle)};
        return bad;
    }
    for (const NumericRoomBox &box : numericRoomBoxes()) {
        // Only a box changed from what the room shows is range-checked, so a stored value outside
        // its range does not block calculating the room again.
        if (typed.*box.entry == asShown.*box.entry)
            continue;
        const RangedText value[] = {{box.kind, typed.*box.entry, QLatin1String(box.caption)}};
        if (const std::optional<RangeRefusal> refused = firstOutOfRange(value)) {
            told << Notice{refused->message, QLatin1String(box.checkTitle)};
            return &box;
        }
    }
    return nullptr;
}

const NumericRoomBox *refuseUnreadableBox(const model::JobDocument &document, const TypedDuctRoom &typed, Notices &told)
{
    return refuseUnreadableBox(typed, ductEntriesShown(document.room(document.currentRoom())), told);
}

bool calculationOffered(const TypedDuctRoom &typed, bool releasedInCoolingBox)
{
    const bool dimensions =
        !typed.name.isEmpty() && !typed.length.isEmpty() && !typed.width.isEmpty() && !typed.height.isEmpty();
    // When the mouse is released in the cooling box, the load must start with a non-zero number;
    // otherwise any text there is enough.
    if (releasedInCoolingBox)
        return dimensions && num::leadingNumber(typed.coolingLoad) != 0;
    return dimensions && !typed.coolingLoad.isEmpty();
}

void ExplainDuctCalculate(const TypedDuctRoom &typed, Notices &told)
{
    if (num::leadingNumber(typed.coolingLoad) != 0 && !typed.name.isEmpty() && !typed.length.isEmpty()
        && !typed.width.isEmpty() && !typed.height.isEmpty())
        return;
    told << Notice{QStringLiteral("You must specify a Room Name, Room Width, Room Height, "
                                  "and Cooling BTUH prior to calculating."),
                   QStringLiteral("Calculate Duct Size")};
}

void SaveDuctRoom(model::JobDocument &document, const TypedDuctRoom &typed)
{
    model::Room room = document.room(document.currentRoom());
    room.name = typed.name;
    for (auto [number, text] : {std::pair{&model::RoomNumbers::A, &typed.length},
                                std::pair{&model::RoomNumbers::B, &typed.width},
                                std::pair{&model::RoomNumbers::H, &typed.height}})
        if ((room.numbers.*number).text() != *text)
            room.numbers.*number = model::TypedNumber(*text);
    model::typeCoolingLoad(room, typed.coolingLoad);
    document.setRoom(document.currentRoom(), room);
}

DuctSizingResult CalculateDuctRoom(model::JobDocument &document, const TypedDuctRoom &typed, DuctDesign &design,
                                   Notices &told)
{
    // The refusal comes before the hold and the save, so a refused calculation leaves the room
    // unchanged.
    if (const NumericRoomBox *bad = refuseUnreadableBox(document, typed, told))
        return {DuctSizingResult::Outcome::Refused, bad};
    // The room typed, its ducts and the job's returns: one change to the views.
    const model::JobDocument::Hold held(document);
    SaveDuctRoom(document, typed);
    const bool sized = SizeDucts(document, design, told);
    // NotSized still leaves the typed values saved in the room.
    return {sized ? DuctSizingResult::Outcome::Sized : DuctSizingResult::Outcome::NotSized, nullptr};
}

bool StoreDuctNote(model::JobDocument &document, const QString &note, const QString &typedName)
{
    model::Room room = document.room(document.currentRoom());
    room.ductNote = note;
    // An empty typed name stores the note as a Fill rather than an Edit, and the return value says
    // which was used.
    const bool change = !typedName.isEmpty();
    document.setRoom(document.currentRoom(), room, change ? model::Change::Edit : model::Change::Fill);
    return change;
}

bool NextDuctRoom(model::JobDocument &document, const TypedDuctRoom &typed, bool typedSinceShown, Notices &told)
{
    // These blank checks use trimmed text, whereas calculationOffered does not, so a box of spaces
    // passes there but not here.
    if (typed.name.trimmed().isEmpty()) {
        told << stepNotice(QStringLiteral("Please enter a name for this room"));
        return false;
    }
    for (const NumericRoomBox &box : numericRoomBoxes()) {
        if ((typed.*box.entry).trimmed().isEmpty()) {
            told << stepNotice(QStringLiteral("Please supply the required length,width,height,BTUH for this room"));
            return false;
        }
    }
    if (!DuctRoomMayBeLeft(typedSinceShown, told))
        return false;
    // At the last room the notice is given, yet true is still returned because the checks passed.
    if (document.currentRoom() < model::Job::MaxRooms)
        document.setCurrentRoom(document.currentRoom() + 1);
    else
        told << stepNotice(QStringLiteral("Number of rooms is limited to 30"));
    return true;
}

bool PreviousDuctRoom(model::JobDocument &document, bool typedSinceShown, Notices &told)
{
    if (!DuctRoomMayBeLeft(typedSinceShown, told))
        return false;
    // The same holds at the first room: a notice, and true returned.
    if (document.currentRoom() > 1)
        document.setCurrentRoom(document.currentRoom() - 1);
    else
        told << stepNotice(QStringLiteral("This is the first room entry"));
    return true;
}

} // namespace hk::engine
