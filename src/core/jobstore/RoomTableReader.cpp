/*
 * Reads a job's room rows into the numbered slots of a RoomList. Column positions are looked up
 * once per query. readRow then walks the fixed Columns list for each row and copies each column's
 * text into its member. Both entry points first empty the list and report any AppError in the
 * result instead of throwing. A read that stops part-way keeps the slots and members it has
 * already filled.
 */
#include "jobstore/RoomTableReader.h"

#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/RoomTableSchema.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/SqlNames.h"

#include <array>

namespace hk::jobstore {

namespace {

// The error number of a room table with more rows than the job has slots.
constexpr int SubscriptOutOfRange = 9;

struct Column {
    const char *name;
    QString RoomRecord::*member;
};

// The columns in the order a row is read, so that a read that fails part-way leaves the members
// before the failing column filled. The return air flow has no column of its own: it is the
// room's supply air flow.
#define HK_COLUMN(name) Column{#name, &RoomRecord::name}
// ROOMRETURNCFM reads the ROOMCFM column, so it always comes back equal to ROOMCFM. This list's
// order differs from the table's creation order; it sets which members are filled when a row fails
// part-way.
const auto Columns = std::to_array<Column>({
    HK_COLUMN(S), HK_COLUMN(A), HK_COLUMN(B), HK_COLUMN(H), HK_COLUMN(L1), HK_COLUMN(L2), HK_COLUMN(WN),
    HK_COLUMN(WE), HK_COLUMN(WW), HK_COLUMN(W), HK_COLUMN(WS), HK_COLUMN(ED), HK_COLUMN(ND), HK_COLUMN(NP),
    HK_COLUMN(LW), HK_COLUMN(LF), HK_COLUMN(DL), HK_COLUMN(NM), HK_COLUMN(HP), HK_COLUMN(ASF), HK_COLUMN(AL),
    HK_COLUMN(U1), HK_COLUMN(U1B), HK_COLUMN(U2), HK_COLUMN(UR), HK_COLUMN(URB), HK_COLUMN(UF), HK_COLUMN(UFB),
    HK_COLUMN(UFC), HK_COLUMN(UD), HK_COLUMN(UG), HK_COLUMN(UC), HK_COLUMN(UW),
    HK_COLUMN(TM), HK_COLUMN(TMB), HK_COLUMN(TI), HK_COLUMN(TN), HK_COLUMN(TR), HK_COLUMN(TR2), HK_COLUMN(TF),
    HK_COLUMN(TF2), HK_COLUMN(TF3), HK_COLUMN(TF4), HK_COLUMN(AW), HK_COLUMN(AWB), HK_COLUMN(IW), HK_COLUMN(A2W),
    HK_COLUMN(RW), HK_COLUMN(RW2), HK_COLUMN(FW), HK_COLUMN(FW2), HK_COLUMN(FW3), HK_COLUMN(FW4),
    HK_COLUMN(DefaultFloor), HK_COLUMN(DefaultRoof), HK_COLUMN(DefaultOutsideTemp),
    HK_COLUMN(FS), HK_COLUMN(FL), HK_COLUMN(FI), HK_COLUMN(DSF), HK_COLUMN(DW), HK_COLUMN(HW), HK_COLUMN(HS),
    HK_COLUMN(CMP), HK_COLUMN(ACF), HK_COLUMN(SF), HK_COLUMN(HCFM), HK_COLUMN(HYDR),
    HK_COLUMN(HHEAT), HK_COLUMN(WQ), HK_COLUMN(QR), HK_COLUMN(QF), HK_COLUMN(QG), HK_COLUMN(QD), HK_COLUMN(QS),
    HK_COLUMN(QT), HK_COLUMN(ISF), HK_COLUMN(IL), HK_COLUMN(VS), HK_COLUMN(VL), HK_COLUMN(DG), HK_COLUMN(BS),
    HK_COLUMN(BL), HK_COLUMN(BTU), HK_COLUMN(T), HK_COLUMN(WTL), HK_COLUMN(SW), HK_COLUMN(L8), HK_COLUMN(DHL),
    HK_COLUMN(QW), HK_COLUMN(GTHG), HK_COLUMN(GTHL), HK_COLUMN(GTTONS), HK_COLUMN(GTHHEAT),
    HK_COLUMN(SQFT), HK_COLUMN(CUFT), HK_COLUMN(ROOMCFM), HK_COLUMN(DUCTCFM), HK_COLUMN(TOTALCFM),
    HK_COLUMN(DUCTSIZE), HK_COLUMN(GRILLSIZE), HK_COLUMN(MULTIPLEDUCTSIZE), HK_COLUMN(MULTIPLEGRILLSIZE),
    HK_COLUMN(NUMSUPPLYRUNS), HK_COLUMN(ROOMCFMPEROUTLET), HK_COLUMN(ROOMRETURNDUCT), HK_COLUMN(ROOMRETURNGRILL),
    Column{"ROOMCFM", &RoomRecord::ROOMRETURNCFM}, HK_COLUMN(CENTRALRETURNDUCT), HK_COLUMN(CENTRALRETURNGRILL),
    HK_COLUMN(CENTRALRETURNCFM), HK_COLUMN(MULTIPLERETURNDUCT), HK_COLUMN(MULTIPLERETURNGRILL),
    HK_COLUMN(MULTIPLERETURNCFM), HK_COLUMN(NUMBERRETURNS), HK_COLUMN(ROOMNOTE), HK_COLUMN(DUCTNOTE),
});
#undef HK_COLUMN

// Where each column stands in the rows, looked up once for the table; -1 for a column it lacks.
using Positions = std::array<int, Columns.size()>;

// Looking positions up once avoids a name search for every column of every row.
Positions positionsIn(const Recordset &rows)
{
    Positions positions{};
    for (size_t i = 0; i < Columns.size(); ++i)
        positions[i] = rows.fieldIndex(QLatin1StringView(Columns[i].name));
    return positions;
}

void readRow(const Recordset &row, const Positions &positions, RoomRecord &room)
{
    for (size_t i = 0; i < Columns.size(); ++i) {
        const Column &column = Columns[i];
        // Members earlier in the list keep the values already read from this row.
        if (positions[i] < 0)
            row.field(QLatin1StringView(column.name)); // throws the error of a missing field
        // A Null column reads as empty text instead of failing.
        room.*column.member = row.field(positions[i]).textOr(QString());
        // A stored "na" name becomes empty text, the empty-slot form that isEmptySlot also
        // accepts.
        if (column.member == &RoomRecord::S && room.S == QLatin1StringView("na"))
            room.S.clear();
    }
}

} // namespace

// The list is emptied before the open, so a database that fails to open leaves every slot empty
// and reports the error in failure.
RoomTableRead readRoomTable(const QString &databasePath, std::int64_t jobNumber, RoomList &rooms)
{
    rooms.erase();
    try {
        return readRoomTable(openJobDatabase(databasePath, OpenMode::ReadOnly), jobNumber, rooms);
    } catch (const AppError &error) {
        RoomTableRead result;
        result.failure = error;
        return result;
    }
}

RoomTableRead readRoomTable(const Database &db, std::int64_t jobNumber, RoomList &rooms)
{
    // Emptied again here, because this overload is also called directly on a database that is
    // already open.
    rooms.erase();
    RoomTableRead result;
    try {
        // Rows fill slots 1 upward in slot-column order, whatever numbers are stored. Stored slots
        // 1, 2 and 5 fill rooms[1], rooms[2] and rooms[3].
        Recordset rows = db.openQuery(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3")
                                          .arg(sqlname::quoted(QLatin1StringView(RoomsTable)),
                                               sqlname::quoted(QLatin1StringView(RoomsJobColumn)),
                                               sqlname::quoted(QLatin1StringView(RoomsSlotColumn))),
                                      {FieldValue(static_cast<long long>(jobNumber))});
        // A job with no rows is a failure, not an empty list. slotsFilled and slotCounter both
        // stay 0.
        if (rows.eof())
            throw AppError(err::NoCurrentRecord, QStringLiteral("Job %1 has no rooms stored.").arg(jobNumber),
                           failureExplanation(err::NoCurrentRecord, db.path(), FailureCause::Unspecified,
                                              QStringLiteral("Job %1").arg(jobNumber)));
        const Positions positions = positionsIn(rows);
        // The counter steps once more after the last row. Three rows end with slotCounter 4 and
        // slotsFilled 3.
        for (result.slotCounter = 1; !rows.eof(); rows.moveNext(), ++result.slotCounter) {
            // The limit is SlotCount (34), not MaxRooms. A 35th row fails before it is read, so
            // slotsFilled stays 34.
            if (result.slotCounter > RoomList::SlotCount)
                throw AppError(SubscriptOutOfRange, QStringLiteral("Job %1 has too many rooms stored.").arg(jobNumber));
            // Set before readRow, so a row that fails part-way still counts as filled.
            result.slotsFilled = result.slotCounter;
            readRow(rows, positions, rooms[result.slotCounter]);
        }
    } catch (const AppError &error) {
        result.failure = error;
    }
    return result;
}

} // namespace hk::jobstore
