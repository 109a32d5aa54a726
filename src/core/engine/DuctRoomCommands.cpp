#include "engine/DuctRoomCommands.h"

#include "engine/DuctRoomDisplay.h"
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
    static const std::array<NumericRoomBox, 4> boxes{{
        {"txtSpaceLength", "Length of Space", &DuctWorksheetView::txtSpaceLength},
        {"txtSpaceWidth", "Width of Space", &DuctWorksheetView::txtSpaceWidth},
        {"txtSpaceHeight", "Height of Space", &DuctWorksheetView::txtSpaceHeight},
        {"txtCoolingBTUH", "Design Cooling BTUH for Space", &DuctWorksheetView::txtCoolingBTUH},
    }};
    return boxes;
}

const NumericRoomBox *firstUnreadableBox(const DuctWorksheetView &duct)
{
    for (const NumericRoomBox &box : numericRoomBoxes())
        if (!num::isBlankOrNumeric(duct.*box.text))
            return &box;
    return nullptr;
}

const NumericRoomBox *refuseUnreadableBox(const DuctWorksheetView &duct, Notices &told)
{
    const NumericRoomBox *bad = firstUnreadableBox(duct);
    if (bad)
        told << Notice{QStringLiteral("Please check input Value"), QLatin1String(bad->checkTitle)};
    return bad;
}

bool calculationOffered(const DuctWorksheetView &duct, bool releasedInCoolingBox)
{
    const bool dimensions = !duct.txtCurrentRoom.isEmpty() && !duct.txtSpaceLength.isEmpty()
                            && !duct.txtSpaceWidth.isEmpty() && !duct.txtSpaceHeight.isEmpty();
    if (releasedInCoolingBox)
        return dimensions && num::leadingNumber(duct.txtCoolingBTUH) != 0;
    return dimensions && !duct.txtCoolingBTUH.isEmpty();
}

void ExplainDuctCalculate(const DuctWorksheetView &duct, Notices &told)
{
    if (num::leadingNumber(duct.txtCoolingBTUH) != 0 && !duct.txtCurrentRoom.isEmpty()
        && !duct.txtSpaceLength.isEmpty() && !duct.txtSpaceWidth.isEmpty() && !duct.txtSpaceHeight.isEmpty())
        return;
    told << Notice{QStringLiteral("You must specify a Room Name, Room Width, Room Height,\r"
                                  "and Cooling BTUH prior to calculating."),
                   QStringLiteral("Calculate Duct Size")};
}

DuctSizingResult CalculateDuctRoom(model::JobDocument &document, LoadWorksheetView &load, DuctWorksheetView &duct,
                                   const DuctSizeTables &tables, const QualityOptions &options, const QString &designData,
                                   Notices &told)
{
    OpenJob &job = document.records();
    if (const NumericRoomBox *bad = refuseUnreadableBox(duct, told))
        return {DuctSizingResult::Outcome::Refused, bad};
    engine::SaveDuctRoom(job, duct);
    const bool sized = engine::SizeDucts(document, load, duct, tables, options, designData, told);
    return {sized ? DuctSizingResult::Outcome::Sized : DuctSizingResult::Outcome::NotSized, nullptr};
}

bool StoreDuctNote(OpenJob &job, const DuctWorksheetView &duct)
{
    job.Rooms[job.CurrentRoom].DUCTNOTE = duct.txtNotes;
    return !duct.txtCurrentRoom.isEmpty();
}

bool DuctRoomMayBeLeft(const model::JobDocument &document, Notices &told)
{
    if (!document.ductRoomTyped())
        return true;
    told << stepNotice(QStringLiteral("Please calculate the current room"));
    return false;
}

bool NextDuctRoom(model::JobDocument &document, DuctWorksheetView &duct, Notices &told)
{
    OpenJob &job = document.records();
    if (duct.txtCurrentRoom.trimmed().isEmpty()) {
        told << stepNotice(QStringLiteral("Please enter a name for this room"));
        return false;
    }
    for (const NumericRoomBox &box : numericRoomBoxes()) {
        if ((duct.*box.text).trimmed().isEmpty()) {
            told << stepNotice(QStringLiteral("Please supply the required length,width,height,BTUH for this room"));
            return false;
        }
    }
    if (!DuctRoomMayBeLeft(document, told))
        return false;
    ++job.CurrentRoom;
    if (job.CurrentRoom > RoomList::MaxRooms) {
        job.CurrentRoom = RoomList::MaxRooms;
        told << stepNotice(QStringLiteral("Number of rooms is limited to 30"));
    }
    duct.clearFields();
    engine::ShowDuctRoom(job, duct);
    if (job.Rooms[job.CurrentRoom].isEmptySlot()) {
        // A new room starts blank; it keeps only the CFM per ton and the slot's note.
        const QString cfmPerTon = duct.txtDefaultCFM;
        duct.clearFields();
        duct.txtDefaultCFM = cfmPerTon;
    }
    return true;
}

bool PreviousDuctRoom(model::JobDocument &document, DuctWorksheetView &duct, Notices &told)
{
    OpenJob &job = document.records();
    if (!DuctRoomMayBeLeft(document, told))
        return false;
    --job.CurrentRoom;
    if (job.CurrentRoom < 1) {
        job.CurrentRoom = 1;
        told << stepNotice(QStringLiteral("This is the first room entry"));
    }
    engine::ShowDuctRoom(job, duct);
    return true;
}

void PickDuctRoom(model::JobDocument &document, DuctWorksheetView &duct, int slot)
{
    OpenJob &job = document.records();
    job.CurrentRoom = static_cast<std::int16_t>(slot);
    document.setDuctRoomTyped(false);
    engine::ShowDuctRoom(job, duct);
}

} // namespace hk::engine