#pragma once
// A job of its own with recorded message boxes, recognisable duct size tables and
// helpers to put rooms into slots.

#include "engine/AirFlowAdjustment.h"
#include "engine/ApplyChanges.h"
#include "engine/CalculateRoom.h"
#include "engine/DeleteRoom.h"
#include "engine/DuctRoomCommands.h"
#include "engine/DuctSizing.h"
#include "engine/NamedRooms.h"
#include "support/DocumentRecords.h"
#include "settings/DesignData.h"
#include "shared/NumberText.h"
#include "model/JobDocument.h"
#include "model/RoomResults.h"
#include "support/DocumentRooms.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <memory>
#include <optional>
#include <utility>

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace hk::model {
inline void PrintTo(const DuctPair &pair, std::ostream *os)
{
    *os << '{' << pair.duct.toStdString() << ", " << pair.grille.toStdString() << '}';
}
} // namespace hk::model

namespace hk::engine {
inline void PrintTo(const NamedRoom &room, std::ostream *os)
{
    *os << '{' << room.name.toStdString() << ", " << room.number << '}';
}
} // namespace hk::engine

namespace hk::test {


using MemberTexts = std::initializer_list<std::pair<const char *, const char *>>;

// Sets members of a room record by name.
template <typename Members>
void setMembers(RoomRecord &room, const Members &members)
{
    for (const auto &[name, text] : members) {
        bool found = false;
        for (const auto &info : RoomRecord::members())
            if (QLatin1String(info.name) == QLatin1String(name)) {
                room.*info.member = QString::fromUtf8(text);
                found = true;
            }
        ASSERT_TRUE(found) << name;
    }
}

inline void setMembers(RoomRecord &room, MemberTexts members)
{
    setMembers<MemberTexts>(room, members);
}

template <typename Members>
void setMembers(DocumentRoom &&room, const Members &members)
{
    setMembers(room.record(), members);
}

inline void setMembers(DocumentRoom &&room, MemberTexts members)
{
    setMembers<MemberTexts>(room.record(), members);
}

// The 37 Room Details values: temperatures, U-factors, conditions.
#define HK_ROOM_DETAIL_MEMBERS(X)                                                                  \
    X(TM) X(TMB) X(TI) X(IW) X(TN) X(A2W) X(AW) X(AWB) X(TR) X(RW) X(TF) X(TF2) X(TF4) X(FW) X(FW2) \
    X(FW4) X(U1) X(U1B) X(U2) X(UR) X(UF) X(UFB) X(UFC) X(UD) X(UG) X(FS) X(FL) X(FI) X(DSF) X(DW) \
    X(HW) X(HS) X(CMP) X(ACF) X(SF) X(HCFM) X(HYDR)

// The names of the 22 load results, which a room keeps only as a whole set.
inline constexpr const char *LoadResultNames[] = {
#define HK_RESULT_NAME(name) #name,
    HK_ROOM_RESULTS(HK_RESULT_NAME)
#undef HK_RESULT_NAME
};

// A whole set of load results as a calculation stores them: the given results, every other "0".
// With neither tons nor a heat loss among them the room has no results, as before a calculation.
inline void setResults(RoomRecord &room, MemberTexts results)
{
    for (const char *name : LoadResultNames)
        setMembers(room, {{name, "0"}});
    setMembers(room, results);
}

inline void setResults(DocumentRoom &&room, MemberTexts results)
{
    setResults(room.record(), results);
}

// A member of a room record by name.
inline QString member(const RoomRecord &room, const char *name)
{
    for (const auto &info : RoomRecord::members())
        if (QLatin1String(info.name) == QLatin1String(name))
            return room.*info.member;
    ADD_FAILURE() << name;
    return {};
}

// Supply band k (0-based) has duct "<k+4> in" and grille "<k+10>x6"; return band k has duct
// "<k+6> in R" and grille "<k+12>x12".
inline DuctSizeTables recognisableDuctSizes()
{
    DuctSizeTables tables;
    for (int k = 0; k < DuctSizeTables::SupplyBands; ++k) {
        tables.SupplyDuctSizes[size_t(k)] = QStringLiteral("%1 in").arg(k + 4);
        tables.SupplyGrilleSizes[size_t(k)] = QStringLiteral("%1x6").arg(k + 10);
    }
    for (int k = 0; k < DuctSizeTables::ReturnBands; ++k) {
        tables.ReturnDuctSizes[size_t(k)] = QStringLiteral("%1 in R").arg(k + 6);
        tables.ReturnGrilleSizes[size_t(k)] = QStringLiteral("%1x12").arg(k + 12);
    }
    return tables;
}

// The design values of the worked rooms (RoomLoadCases.inc): every temperature, U-factor and
// factor a room calculation may read, whichever choices the room has.
inline constexpr std::pair<const char *, const char *> ReferenceDesignValues[] = {
    {"TM", "95"},    {"TMB", "72"},   {"TI", "75"},    {"IW", "70"},    {"TN", "88"},
    {"A2W", "55"},   {"AW", "5"},     {"AWB", "38"},   {"TR", "125"},   {"RW", "15"},
    {"TF", "68"},    {"TF2", "64"},   {"TF4", "82"},   {"FW", "48"},    {"FW2", "52"},
    {"FW4", "30"},   {"U1", "0.08"},  {"U1B", "0.12"}, {"U2", "0.15"},  {"UR", "0.04"},
    {"UF", "0.09"},  {"UFB", "0.21"}, {"UFC", "0.33"}, {"UD", "0.45"},  {"UG", "0.55"},
    {"FS", "245"},   {"FL", "205"},   {"FI", "0.25"},  {"DSF", "20"},   {"DW", "25"},
    {"HW", "0.35"},  {"HS", "0.22"},  {"CMP", "15"},   {"ACF", "0.7"},  {"SF", "0.65"},
    {"HCFM", "400"}, {"HYDR", "550"}};

// A room ready to be calculated: design values, choices, and inputs that differ with `size`.
inline void calculableRoom(RoomRecord &room, const QString &name, int size)
{
    setMembers(room, ReferenceDesignValues);
    setMembers(room, {{"H", "8"},    {"WE", "12"},  {"NP", "2"},    {"DL", "20"},
                      {"DefaultFloor", "Concrete Slab Below"},
                      {"DefaultRoof", "Attic or Crawl Space Above"},
                      {"DefaultOutsideTemp", "Exposed Walls Above Grade"}});
    room.S = name;
    room.A = QString::number(10 + size);
    room.B = QString::number(8 + size % 7);
    room.L1 = QString::number(10 + size);
}

inline void calculableRoom(DocumentRoom &&room, const QString &name, int size)
{
    calculableRoom(room.record(), name, size);
}

// Calculates the rooms of the slots `rooms` in turn, as Calculate on the load worksheet does; each must
// calculate (call under ASSERT_NO_FATAL_FAILURE).
inline void calculateRooms(model::JobDocument &document, std::initializer_list<std::int16_t> rooms)
{
    for (std::int16_t slot : rooms) {
        document.setCurrentRoom(slot);
        Notices told;
        ASSERT_EQ(engine::CalculateRoom(document, told), engine::CalculateOutcome::Calculated) << "room " << slot;
    }
}

// Every member of every slot the same.
inline bool sameRooms(const RoomList &a, const RoomList &b)
{
    for (int slot = 1; slot <= RoomList::SlotCount; ++slot)
        for (const auto &info : RoomRecord::members())
            if (a[slot].*info.member != b[slot].*info.member)
                return false;
    return true;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        options = {};
        dialogs = std::make_unique<ScriptedDialogs>();
        tables = recognisableDuctSizes();
    }
    void TearDown() override { dialogs.reset(); }

    RoomList rooms() const { return test::roomRecords(document); }
    // The duct worksheet's boxes as it shows the current room: its cooling load whole, halves to
    // even, a text that is no number as it stands.
    void showDuctRoom()
    {
        const RoomRecord r = test::currentRoomRecord(document);
        const std::optional<double> load = num::tryToDouble(r.BTU);
        ductBoxes = {r.S, r.A, r.B, r.H, load ? num::doubleText(num::roundHalfEven(*load)) : r.BTU};
    }
    DocumentRoom &room(int slot, DocumentRoom &&held = {}) { return held.open(document, slot); }
    // The design-data database of the program folder a test chose.
    QString designData() const { return settings::designDataPath(programFolder); }
    // The design data sizing reads, afresh: the test's duct tables, options and program folder.
    engine::DuctDesign &design()
    {
        heldDesign.emplace(tables, options, designData());
        return *heldDesign;
    }

    // The job the engine works on, what of it is unsaved, and the program folder whose design data
    // it reads: the test's own, never the application's.
    model::JobDocument document;
    QString programFolder;
    DuctSizeTables tables;
    // What the duct worksheet's room boxes hold as typed, which its commands take.
    engine::TypedDuctRoom ductBoxes;

    std::unique_ptr<ScriptedDialogs> dialogs;
    QualityOptions options;
    std::optional<engine::DuctDesign> heldDesign;
};

} // namespace hk::test
