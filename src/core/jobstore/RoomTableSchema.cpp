/*
 * Defines the room table's columns once, as names, types and sizes in creation order. These supply
 * the field definitions and the CREATE TABLE statement, and they let a member's name find its
 * column. The table adds job and slot key columns in front of these columns. Together the two keys
 * form the primary key, which allows one row per slot of a job.
 */
#include "jobstore/RoomTableSchema.h"

#include <QStringList>
#include <cstring>

namespace hk::jobstore {

namespace {
constexpr FieldType Int = FieldType::Integer;
constexpr FieldType Text = FieldType::Text;
constexpr FieldType Memo = FieldType::Memo;
// Shorthand for an ordinary Text column of the usual room value length.
constexpr RoomColumn T21(const char *name) { return {name, Text, RoomValueLength}; }
} // namespace

// RRnum is the one integer column. The two notes are Memo columns of size 0, and the name and the
// three choice texts have lengths of their own.
const std::array<RoomColumn, RoomColumnCount> &roomColumns()
{
    // Creation order of the table; readers depend on nothing but the names.
    static constexpr std::array<RoomColumn, RoomColumnCount> columns = {{
        {"RRnum", Int, 0}, {"S", Text, RoomNameLength}, T21("A"), T21("B"), T21("H"), T21("L1"), T21("L2"),
        T21("WN"), T21("WE"), T21("WW"), T21("W"), T21("WS"), T21("ED"), T21("ND"), T21("NP"),
        T21("LW"), T21("LF"), T21("DL"), T21("NM"), T21("HP"), T21("ASF"), T21("AL"),
        {"DefaultFloor", Text, model::RoomChoiceWidth},
        {"DefaultRoof", Text, model::RoomChoiceWidth}, {"DefaultOutsideTemp", Text, model::RoomChoiceWidth},
        {"ROOMNOTE", Memo, 0}, T21("U1"), T21("U1B"), T21("U2"), T21("UR"), T21("URB"), T21("UF"),
        T21("UFB"), T21("UFC"), T21("UD"), T21("UG"), T21("UC"), T21("UW"), T21("TM"), T21("TMB"),
        T21("TI"), T21("TN"), T21("TR"), T21("TR2"), T21("TF"), T21("TF2"), T21("TF3"), T21("TF4"),
        T21("AW"), T21("AWB"), T21("IW"), T21("A2W"), T21("RW"), T21("RW2"), T21("FW"), T21("FW2"),
        T21("FW3"), T21("FW4"), T21("FS"), T21("FL"), T21("FI"), T21("DSF"), T21("DW"), T21("HW"),
        T21("HS"), T21("CMP"), T21("ACF"), T21("SF"), T21("HCFM"), T21("HYDR"), T21("HHEAT"),
        T21("WQ"), T21("QR"), T21("QF"), T21("QG"), T21("QD"), T21("QS"), T21("QT"), T21("ISF"),
        T21("IL"), T21("VS"), T21("VL"), T21("DG"), T21("BS"), T21("BL"), T21("BTU"), T21("T"),
        T21("WTL"), T21("SW"), T21("L8"), T21("DHL"), T21("QW"), T21("GTHG"), T21("GTHL"),
        T21("GTTONS"), T21("GTHHEAT"), T21("SQFT"), T21("CUFT"), T21("DUCTCFM"), T21("TOTALCFM"),
        T21("ROOMCFM"), T21("DUCTSIZE"), T21("GRILLSIZE"), T21("ROOMRETURNDUCT"),
        T21("ROOMRETURNGRILL"), T21("MULTIPLEDUCTSIZE"), T21("MULTIPLEGRILLSIZE"),
        T21("NUMSUPPLYRUNS"), T21("ROOMCFMPEROUTLET"), T21("CENTRALRETURNDUCT"),
        T21("CENTRALRETURNGRILL"), T21("CENTRALRETURNCFM"), T21("MULTIPLERETURNDUCT"),
        T21("MULTIPLERETURNGRILL"), T21("NUMBERRETURNS"), T21("MULTIPLERETURNCFM"),
        {"DUCTNOTE", Memo, 0},
    }};
    return columns;
}

// The integer RRnum column is skipped, so "RRnum" gives nullptr, as does any name that has no
// column.
const RoomColumn *roomColumnFor(const char *memberName)
{
    for (const RoomColumn &column : roomColumns())
        if (column.type != Int && std::strcmp(column.name, memberName) == 0)
            return &column;
    return nullptr;
}

// Includes RRnum, so the result has RoomColumnCount entries in creation order.
QList<FieldDef> roomFieldDefs()
{
    QList<FieldDef> fields;
    for (const RoomColumn &column : roomColumns())
        fields.push_back({QString::fromLatin1(column.name), column.type, column.size});
    return fields;
}

QString roomsTableDefinition()
{
    // The job and slot columns come first and are NOT NULL. Every schema column follows, quoted,
    // with the type its FieldDef declares.
    QStringList columns{QStringLiteral("\"%1\" INTEGER NOT NULL").arg(QLatin1StringView(RoomsJobColumn)),
                        QStringLiteral("\"%1\" INTEGER NOT NULL").arg(QLatin1StringView(RoomsSlotColumn))};
    for (const FieldDef &field : roomFieldDefs())
        columns << QStringLiteral("\"%1\" %2").arg(field.name, field.declaredType());
    // The composite primary key lets each job store at most one row per slot number.
    return QStringLiteral("CREATE TABLE \"%1\" (%2, PRIMARY KEY (\"%3\", \"%4\"))")
        .arg(QLatin1StringView(RoomsTable), columns.join(QStringLiteral(", ")), QLatin1StringView(RoomsJobColumn),
             QLatin1StringView(RoomsSlotColumn));
}

} // namespace hk::jobstore
