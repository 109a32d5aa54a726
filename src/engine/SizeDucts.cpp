/*
 * Sizes the current room's branch ducts and the job's returns from the room's cooling load, then
 * updates the duct worksheet. SizeDucts picks the room and gets the CFM per ton from cfmPerTon. It
 * then reads and computes everything in one try block before writing anything, so a failure adds
 * one notice to `told` and leaves every record unchanged. Only then does writeRoomSizes fill the
 * current slot and writeReturns copy the shared return sizes into all 30 slots. FillDuctRoomList
 * and ShowDuctRoom follow.
 */
#include "engine/SizeDucts.h"

#include "settings/DesignData.h"
#include "engine/DuctRoomDisplay.h"
#include "engine/DuctSizing.h"
#include "engine/ValueMessages.h"
#include "platform/AppError.h"
#include "shared/AppState.h"
#include "shared/NumberText.h"

#include <algorithm>
#include <optional>

namespace hk::engine {

namespace {

const QString Title = QStringLiteral("Duct Sizing");
// Closes each failure notice, since a failure leaves every size as it was.
const QString NothingSized =
    QStringLiteral("No duct size was changed; please correct the value and size the ducts again.");
// Rooms above the return table cannot be given a room return.
constexpr float LargestSizedCFM = 4000;

// Thrown by strict in place of AppError. This lets SizeDucts tell a member whose text is not a
// number, quoted with its name and text, apart from a value that could not be calculated.
struct Unreadable {
    QString member;
    QString text;
};

float strict(const QString &text, const char *member)
{
    try {
        return num::toSingle(text);
    } catch (const AppError &) {
        throw Unreadable{QString::fromLatin1(member), text};
    }
}

// The first chosen option wins, in the order Custom, Poor, Normal, Best; with none chosen the
// column is empty.
QString optionColumn(const QualityOptions &options)
{
    if (options.optnCustom)
        return QStringLiteral("C");
    if (options.optnPoor)
        return QStringLiteral("P");
    if (options.optnNormal)
        return QStringLiteral("N");
    if (options.optnBest)
        return QStringLiteral("B");
    return QString();
}

// The CFM per ton; nullopt after a reported failure.
std::optional<std::int16_t> cfmPerTon(const DuctWorksheetView &duct, const QualityOptions &options,
                                      int slot, const RoomRecord &room, Notices &told)
{
    // A non-empty default CFM box makes the room's own figure count: HCFM, or DUCTCFM when HCFM's
    // leading number is 0. The notice names whichever member was used.
    if (!duct.txtDefaultCFM.isEmpty()) {
        double value = num::leadingNumber(room.HCFM);
        const char *member = "HCFM";
        if (value == 0) {
            value = num::leadingNumber(room.DUCTCFM);
            member = "DUCTCFM";
        }
        try {
            // A value that toInt16 cannot convert throws AppError and is reported as a value that
            // cannot be calculated.
            return num::toInt16(value);
        } catch (const AppError &) {
            told << Notice{cannotCalculateText(slot, room, QString::fromLatin1(member), NothingSized), Title,
                           Icon::Exclamation};
            return std::nullopt;
        }
    }
    const QString path = settings::designDataPath();
    // The table is opened and its row looked for even when no option is chosen; only then no
    // field is read and the CFM per ton is 0.
    const QString column = optionColumn(options);
    try {
        return num::toInt16(num::leadingNumber(settings::defaultCfmPerTonText(path, column)));
    } catch (const AppError &error) {
        // The notice quotes the design data path and the error's number text.
        told << Notice{QStringLiteral("The default CFM per ton could not be read from the table "
                                      "DEFCONDITIONS of %1:%2\r\n%3")
                           .arg(path, num::errorNumberText(error.number()), NothingSized),
                       Title, Icon::Exclamation};
        return std::nullopt;
    }
}

// ROOMRETURNCFM gets the same value as ROOMCFM: the room return carries the room's whole air flow.
void writeRoomSizes(RoomRecord &room, const RoomDuctSizing &sizing)
{
    room.SQFT = num::singleText(sizing.floorArea);
    room.CUFT = num::singleText(sizing.volume);
    room.ROOMCFM = num::singleText(sizing.roomCFM);
    room.DUCTSIZE = sizing.singleRun.duct;
    room.GRILLSIZE = sizing.singleRun.grille;
    room.ROOMRETURNGRILL = sizing.roomReturn.grille;
    room.ROOMRETURNDUCT = sizing.roomReturn.duct;
    room.ROOMRETURNCFM = num::singleText(sizing.roomCFM);
    room.MULTIPLEDUCTSIZE = sizing.perRun.duct;
    room.MULTIPLEGRILLSIZE = sizing.perRun.grille;
    room.NUMSUPPLYRUNS = QString::number(sizing.runs);
    room.ROOMCFMPEROUTLET = num::singleText(sizing.cfmPerRun);
}

// The same texts in every slot, written once and shared.
void writeReturns(RoomList &rooms, const ReturnSizing &returns)
{
    // Formatted once, outside the loop. Every slot, empty ones included, receives the same return
    // sizes, and CENTRALRETURNCFM and TOTALCFM both hold the all-rooms total.
    const QString allRoomsCFM = num::singleText(returns.allRoomsCFM);
    const QString cfmPerReturn = num::singleText(returns.cfmPerReturn);
    const QString count = QString::number(returns.count);
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        RoomRecord &room = rooms[slot];
        room.CENTRALRETURNDUCT = returns.central.duct;
        room.CENTRALRETURNGRILL = returns.central.grille;
        room.CENTRALRETURNCFM = allRoomsCFM;
        room.MULTIPLERETURNDUCT = returns.multiple.duct;
        room.MULTIPLERETURNGRILL = returns.multiple.grille;
        room.MULTIPLERETURNCFM = cfmPerReturn;
        room.NUMBERRETURNS = count;
        room.TOTALCFM = allRoomsCFM;
    }
}

// The air flow of all 30 slots, the current one with the CFM it is about to receive.
float allRoomsCFM(const RoomList &rooms, int current, const QString &currentCFM)
{
    float total = 0;
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        // The current slot's CFM comes from the new sizing, because its record is not written
        // until every step has succeeded.
        const QString &cfm = slot == current ? currentCFM : rooms[slot].ROOMCFM;
        // The total is stored as a single after each addition, so it accumulates in single
        // precision.
        total = num::toSingle(double(total) + num::leadingNumber(cfm));
    }
    return total;
}

} // namespace

bool SizeDucts(LoadWorksheetView &load, DuctWorksheetView &duct, const QualityOptions &options, Notices &told)
{
    AppState &state = appState();
    RoomList &rooms = state.Rooms;
    // An empty slot 1 means the job has no rooms: both worksheets are cleared, nothing is sized
    // and no notice is added.
    if (rooms[1].isEmptySlot()) {
        load.clearFields();
        duct.clearFields();
        return false;
    }
    // Clamped to 1..30 first, so 0 becomes 1 and 45 becomes 30. Then it steps back over "na"
    // slots: with slot 30 named "na" and slot 29 a room, room 29 is sized.
    state.CurrentRoom = static_cast<std::int16_t>(std::clamp<int>(state.CurrentRoom, 1, RoomList::MaxRooms));
    while (rooms[state.CurrentRoom].S == QLatin1String("na"))
        --state.CurrentRoom;
    const int slot = state.CurrentRoom;
    RoomRecord &room = rooms[slot];

    const std::optional<std::int16_t> perTon = cfmPerTon(duct, options, slot, room, told);
    if (!perTon)
        return false;

    // Everything that can fail comes before the first member is written. A value beyond the
    // single range is reported as the first result that cannot hold it.
    RoomDuctSizing sizing;
    ReturnSizing returns;
    // Names the result being computed, so an AppError is reported against it. It moves on before
    // each computation: SQFT for b times a, then CUFT, ROOMCFM and TOTALCFM.
    const char *step = "SQFT";
    try {
        // Read in the order the sizing uses them: the load for the tons, then width, length and
        // height for the floor area and volume.
        const float btu = strict(room.BTU, "BTU");
        const float b = strict(room.B, "B");
        const float a = strict(room.A, "A");
        const float h = strict(room.H, "H");
        const float floorArea = num::toSingle(double(b) * a);
        step = "CUFT";
        // The volume is computed here only so that one too large for a single is reported as CUFT;
        // its value is not kept.
        num::toSingle(double(floorArea) * h);
        step = "ROOMCFM";
        sizing = sizeRoomDucts(*perTon, btu, a, b, h, state.DuctSizes);
        step = "TOTALCFM";
        // The all-rooms total already includes this room's new CFM, so the returns are sized for
        // the job as it will be once written.
        returns = sizeReturns(allRoomsCFM(rooms, slot, num::singleText(sizing.roomCFM)),
                              state.DuctSizes);
    } catch (const Unreadable &bad) {
        // strict reads BTU, B, A and H in that order, so the first member that is not a number is
        // the one named, with its text.
        told << Notice{notANumberText(slot, room, bad.member, bad.text, NothingSized), Title, Icon::Exclamation};
        return false;
    } catch (const AppError &) {
        told << Notice{cannotCalculateText(slot, room, QString::fromLatin1(step), NothingSized), Title,
                       Icon::Exclamation};
        return false;
    }
    // Nothing after this point can throw a notice: the room slot is written, then the returns of
    // all slots.
    writeRoomSizes(room, sizing);
    // The warning comes after the write, so a room over the limit keeps its new sizes.
    if (sizing.roomCFM > LargestSizedCFM)
        told << Notice{QStringLiteral("WARNING: Duct size larger than program range(25 inches)")};

    duct.lblMultipleReturnTitle = returns.overThousand
                                      ? QStringLiteral("Multiple Returns (Less than 1000 CFM each)")
                                      : QStringLiteral("Multiple Returns");
    writeReturns(rooms, returns);

    // Reset to 0 once the sizes are written, before the room list and display are refreshed.
    state.DuctRoomChanged = 0;
    FillDuctRoomList(duct);
    ShowDuctRoom(duct);
    return true;
}

} // namespace hk::engine
