#include "engine/DuctRoomCommands.h"

#include "engine/DuctEntriesShown.h"
#include "engine/SizeDucts.h"
#include "jobstore/RoomTexts.h"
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
    static const std::array<NumericRoomBox, 4> boxes{{
        {"txtSpaceLength", "Length of Space", &DuctRoomEntries::length, "Room Length",
         ValueKind::RoomDimension},
        {"txtSpaceWidth", "Width of Space", &DuctRoomEntries::width, "Room Width", ValueKind::RoomDimension},
        {"txtSpaceHeight", "Height of Space", &DuctRoomEntries::height, "Room Height", ValueKind::WallHeight},
        {"txtCoolingBTUH", "Design Cooling BTUH for Space", &DuctRoomEntries::coolingLoad,
         "Cooling BTUH for Room", ValueKind::RoomLoad},
    }};
    return boxes;
}

bool DuctRoomMayBeLeft(const model::JobDocument &document, Notices &told)
{
    if (!document.ductRoomTyped())
        return true;
    told << stepNotice(QStringLiteral("Please calculate the current room"));
    return false;
}

const NumericRoomBox *firstUnreadableBox(const DuctRoomEntries &entries)
{
    for (const NumericRoomBox &box : numericRoomBoxes())
        if (!num::isBlankOrNumeric(entries.*box.entry))
            return &box;
    return nullptr;
}

const NumericRoomBox *refuseUnreadableBox(const DuctRoomEntries &entries, const DuctRoomEntries &asShown,
                                          Notices &told)
{
    if (const NumericRoomBox *bad = firstUnreadableBox(entries)) {
        told << Notice{QStringLiteral("Please check input Value"), QLatin1String(bad->checkTitle)};
        return bad;
    }
    for (const NumericRoomBox &box : numericRoomBoxes()) {
        if (entries.*box.entry == asShown.*box.entry)
            continue;
        const RangedText typed[] = {{box.kind, entries.*box.entry, QLatin1String(box.caption)}};
        if (const std::optional<RangeRefusal> refused = firstOutOfRange(typed)) {
            told << Notice{refused->message, QLatin1String(box.checkTitle)};
            return &box;
        }
    }
    return nullptr;
}

const NumericRoomBox *refuseUnreadableBox(const model::JobDocument &document, Notices &told)
{
    return refuseUnreadableBox(document.ductRoomEntries(), ductEntriesShown(document.room(document.currentRoom())),
                               told);
}

bool calculationOffered(const DuctRoomEntries &entries, bool releasedInCoolingBox)
{
    const bool dimensions = !entries.name.isEmpty() && !entries.length.isEmpty() && !entries.width.isEmpty()
                            && !entries.height.isEmpty();
    if (releasedInCoolingBox)
        return dimensions && num::leadingNumber(entries.coolingLoad) != 0;
    return dimensions && !entries.coolingLoad.isEmpty();
}

void ExplainDuctCalculate(const DuctRoomEntries &entries, Notices &told)
{
    if (num::leadingNumber(entries.coolingLoad) != 0 && !entries.name.isEmpty() && !entries.length.isEmpty()
        && !entries.width.isEmpty() && !entries.height.isEmpty())
        return;
    told << Notice{QStringLiteral("You must specify a Room Name, Room Width, Room Height, "
                                  "and Cooling BTUH prior to calculating."),
                   QStringLiteral("Calculate Duct Size")};
}

void SaveDuctRoom(model::JobDocument &document)
{
    const DuctRoomEntries &entries = document.ductRoomEntries();
    model::Room room = document.room(document.currentRoom());
    room.name = entries.name;
    for (auto [number, text] : {std::pair{&model::RoomNumbers::A, &entries.length},
                                std::pair{&model::RoomNumbers::B, &entries.width},
                                std::pair{&model::RoomNumbers::H, &entries.height}})
        if ((room.numbers.*number).text() != *text)
            room.numbers.*number = model::TypedNumber(*text);
    jobstore::typeCoolingLoad(room, entries.coolingLoad);
    document.setRoom(document.currentRoom(), room);
}

DuctSizingResult CalculateDuctRoom(model::JobDocument &document, DuctDesign &design, Notices &told)
{
    if (const NumericRoomBox *bad = refuseUnreadableBox(document, told))
        return {DuctSizingResult::Outcome::Refused, bad};
    SaveDuctRoom(document);
    const bool sized = SizeDucts(document, design, told);
    return {sized ? DuctSizingResult::Outcome::Sized : DuctSizingResult::Outcome::NotSized, nullptr};
}

bool StoreDuctNote(model::JobDocument &document, const QString &note)
{
    model::Room room = document.room(document.currentRoom());
    room.ductNote = note;
    document.setRoom(document.currentRoom(), room);
    return !document.ductRoomEntries().name.isEmpty();
}

bool NextDuctRoom(model::JobDocument &document, Notices &told)
{
    const DuctRoomEntries &entries = document.ductRoomEntries();
    if (entries.name.trimmed().isEmpty()) {
        told << stepNotice(QStringLiteral("Please enter a name for this room"));
        return false;
    }
    for (const NumericRoomBox &box : numericRoomBoxes()) {
        if ((entries.*box.entry).trimmed().isEmpty()) {
            told << stepNotice(QStringLiteral("Please supply the required length,width,height,BTUH for this room"));
            return false;
        }
    }
    if (!DuctRoomMayBeLeft(document, told))
        return false;
    if (document.currentRoom() < model::Job::MaxRooms)
        document.setCurrentRoom(document.currentRoom() + 1);
    else
        told << stepNotice(QStringLiteral("Number of rooms is limited to 30"));
    return true;
}

bool PreviousDuctRoom(model::JobDocument &document, Notices &told)
{
    if (!DuctRoomMayBeLeft(document, told))
        return false;
    if (document.currentRoom() > 1)
        document.setCurrentRoom(document.currentRoom() - 1);
    else
        told << stepNotice(QStringLiteral("This is the first room entry"));
    return true;
}

void PickDuctRoom(model::JobDocument &document, int slot)
{
    document.setCurrentRoom(slot);
    document.setDuctRoomTyped(false);
}

} // namespace hk::engine