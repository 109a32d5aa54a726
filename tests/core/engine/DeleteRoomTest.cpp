// Deleting a room: the shift, the emptied last slot, and the recalculated job.

#include "EngineFixture.h"
#include "engine/CalculateRoom.h"
#include "engine/DeleteRoom.h"
#include "engine/RoomInputs.h"
#include "engine/SizeDucts.h"
#include "shared/NumberText.h"

#include <QSet>
#include <QSignalSpy>

using namespace hk;
using namespace hk::engine;
using namespace hk::test;

namespace {

class Deletion : public EngineTest {
protected:
    // Rooms 1..count, each calculated and sized; room n is called "Room n".
    void job(int count)
    {
        for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
            room(slot).UC = "0.04"; // the defaults give every slot the job's copy
        for (int slot = 1; slot <= count; ++slot) {
            calculableRoom(room(slot), QStringLiteral("Room %1").arg(slot), slot);
            room(slot).ROOMNOTE = QStringLiteral("note %1").arg(slot);
            document.setCurrentRoom(static_cast<std::int16_t>(slot));
            ASSERT_EQ(dialogs->telling(CalculateRoom, document), CalculateOutcome::Calculated);
            ASSERT_TRUE(dialogs->telling(SizeDucts, document, design()));
        }
    }
    void remove(int slot)
    {
        document.setCurrentRoom(static_cast<std::int16_t>(slot));
        dialogs->telling(DeleteRoom, document, design());
    }
    // The totals a job of exactly these rooms has when calculated afresh.
    QStringList freshTotals(const QStringList &names)
    {
        const RoomList kept = rooms();
        RoomList fresh;
        for (int i = 0; i < names.size(); ++i)
            for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
                if (kept[slot].S == names[i])
                    fresh[i + 1] = kept[slot];
        roomsOf(document) = fresh;
        for (int slot = 1; slot <= names.size(); ++slot) {
            document.setCurrentRoom(static_cast<std::int16_t>(slot));
            dialogs->telling(CalculateRoom, document);
        }
        const jobstore::StructureTotalTexts totals = jobstore::keptTotals(document.job());
        roomsOf(document) = kept;
        return {totals.gain, totals.loss, totals.tons, totals.hydronic};
    }
    QStringList jobTotals() const
    {
        const jobstore::StructureTotalTexts totals = jobstore::keptTotals(document.job());
        return {totals.gain, totals.loss, totals.tons, totals.hydronic};
    }
    void expectJobWideValuesAlike()
    {
        for (int slot = 2; slot <= RoomList::MaxRooms; ++slot) {
            EXPECT_EQ(room(slot).TOTALCFM, room(1).TOTALCFM) << slot;
            EXPECT_EQ(room(slot).NUMBERRETURNS, room(1).NUMBERRETURNS) << slot;
            EXPECT_EQ(room(slot).GTHG, room(1).GTHG) << slot;
            EXPECT_EQ(room(slot).GTTONS, room(1).GTTONS) << slot;
            EXPECT_EQ(room(slot).UC, room(1).UC) << slot;
        }
    }
};

// The shift, the calculation of the room then current and its sizing change the job in steps; the
// views hear of each room changed once, and of the returns once.
TEST_F(Deletion, EachRoomChangedAndTheReturnsSaySoOnce)
{
    job(4);
    room(3).A = QStringLiteral("20"); // typed since its results were worked out: they change as it moves up
    document.setCurrentRoom(2);
    QSignalSpy roomsSaid(&document, &model::JobDocument::roomChanged);
    QSignalSpy returnsSaid(&document, &model::JobDocument::returnsChanged);
    QSignalSpy currentSaid(&document, &model::JobDocument::currentRoomChanged);
    dialogs->telling(DeleteRoom, document, design());
    QList<int> said;
    for (const QList<QVariant> &arguments : roomsSaid)
        said << arguments.at(0).toInt();
    EXPECT_EQ(QSet<int>(said.begin(), said.end()).size(), said.size()) << "each room once";
    for (const int moved : {2, 3, 4})
        EXPECT_TRUE(said.contains(moved)) << moved;
    EXPECT_EQ(returnsSaid.size(), 1);
    EXPECT_EQ(currentSaid.size(), 0) << "room 2 stays current";
    EXPECT_EQ(room(2).S, "Room 3");
    EXPECT_EQ(room(2).A, "20");
}

TEST_F(Deletion, TheRoomsAfterMoveUpAndTheFollowingRoomIsRecalculated)
{
    job(5);
    const QString room4Load = room(4).BTU;
    remove(3);
    EXPECT_EQ(room(3).S, "Room 4");
    EXPECT_EQ(room(4).S, "Room 5");
    EXPECT_EQ(room(3).BTU, room4Load);
    EXPECT_EQ(room(3).ROOMNOTE, "note 4");
    EXPECT_TRUE(room(5).S.isEmpty()); // what slot 6 held
    EXPECT_EQ(room(30).S, "na");
    EXPECT_EQ(document.currentRoom(), 3);
    EXPECT_EQ(document.room(document.currentRoom()).name, "Room 4");
    EXPECT_EQ(document.room(document.currentRoom()).name, "Room 4");
    EXPECT_EQ(namedRooms(document.job()).size(), 4);
    EXPECT_EQ(namedRooms(document.job()).size(), 4);
    EXPECT_EQ(jobTotals(), freshTotals({"Room 1", "Room 2", "Room 4", "Room 5"}));
    expectJobWideValuesAlike();
    EXPECT_EQ(room(1).TOTALCFM,
              num::singleText(float(num::toDouble(room(1).ROOMCFM) + num::toDouble(room(2).ROOMCFM) +
                                    num::toDouble(room(3).ROOMCFM) + num::toDouble(room(4).ROOMCFM))));
}

TEST_F(Deletion, EachRoomAfterMovesUpWithItsOwnDesignValues)
{
    job(5);
    // A room's ceiling and wall U-factors are its own once changed for it alone.
    for (int slot = 1; slot <= 5; ++slot) {
        room(slot).UC = QStringLiteral("0.0%1").arg(slot);
        room(slot).UW = QStringLiteral("0.1%1").arg(slot);
    }
    remove(3);
    for (int slot = 3; slot <= 4; ++slot) {
        EXPECT_EQ(room(slot).UC, QStringLiteral("0.0%1").arg(slot + 1)) << slot;
        EXPECT_EQ(room(slot).UW, QStringLiteral("0.1%1").arg(slot + 1)) << slot;
    }
    EXPECT_EQ(room(2).UC, "0.02");
}

// With and without an "na" slot after the last room.
class DeletingTheLastRoom : public Deletion, public ::testing::WithParamInterface<bool> {};

TEST_P(DeletingTheLastRoom, MakesTheOneBeforeCurrent)
{
    const bool naAfter = GetParam();
    job(5);
    if (naAfter)
        room(6).S = "na";
    remove(5);
    EXPECT_EQ(document.currentRoom(), 4);
    EXPECT_EQ(document.room(document.currentRoom()).name, "Room 4");
    EXPECT_EQ(document.room(document.currentRoom()).name, "Room 4");
    EXPECT_EQ(namedRooms(document.job()).size(), 4);
    EXPECT_EQ(jobTotals(), freshTotals({"Room 1", "Room 2", "Room 3", "Room 4"}));
}
INSTANTIATE_TEST_SUITE_P(Deletion, DeletingTheLastRoom, ::testing::Bool());

TEST_F(Deletion, DeletingTheOnlyRoomClearsBothWorksheets)
{
    job(1);
    remove(1);
    EXPECT_EQ(room(1).S, QString());
    EXPECT_EQ(document.currentRoom(), 1);
    EXPECT_TRUE(namedRooms(document.job()).isEmpty()); // the lists no longer offer the deleted room
    EXPECT_FALSE(document.room(1).loads) << "no result of the deleted room is left";
    EXPECT_EQ(jobTotals(), QStringList({"", "", "", ""}));
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        EXPECT_EQ(QStringList({room(slot).GTHG, room(slot).GTHL, room(slot).GTTONS, room(slot).GTHHEAT})
                      .join('|')
                      .toStdString(),
                  "|||")
            << "slot " << slot << " keeps the deleted room's totals";
    EXPECT_EQ(document.room(document.currentRoom()).name, QString());
    EXPECT_FALSE(document.room(1).ducts);
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// A room after an emptied slot still counts: deleting room 1 in front of that slot keeps its totals.
TEST_F(Deletion, DeletingRoomOneBeforeAnEmptiedSlotKeepsTheTotalsOfTheRoomsAfterIt)
{
    job(3);
    room(2) = RoomRecord{};
    room(2).S = QStringLiteral("na");
    const QString roomThreeGain = freshTotals({"Room 3"}).front();
    ASSERT_FALSE(roomThreeGain.isEmpty());
    remove(1);
    EXPECT_EQ(room(1).S, "na");
    EXPECT_EQ(room(2).S, "Room 3");
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        EXPECT_EQ(room(slot).GTHG, roomThreeGain) << slot;
}

// The slot deleted from a job of 30 rooms: the last one, or one in the middle.
class DeletingFromAFullJob : public Deletion, public ::testing::WithParamInterface<int> {};

TEST_P(DeletingFromAFullJob, TheEmptiedSlotAddsNothingToTheTotals)
{
    const int deleted = GetParam();
    SCOPED_TRACE(deleted);
    job(30);
    QStringList remaining;
    for (int slot = 1; slot <= 30; ++slot)
        if (slot != deleted)
            remaining << QStringLiteral("Room %1").arg(slot);
    remove(deleted);

    const RoomRecord last = room(30);
    EXPECT_EQ(last.S, "na");
    EXPECT_TRUE(last.BTU.isEmpty());
    EXPECT_TRUE(last.QW.isEmpty());
    EXPECT_TRUE(last.T.isEmpty());
    EXPECT_TRUE(last.HHEAT.isEmpty());
    EXPECT_TRUE(last.ROOMCFM.isEmpty());
    EXPECT_TRUE(last.ROOMNOTE.isEmpty());
    EXPECT_EQ(last.DefaultFloor, room(29).DefaultFloor); // choices stay for a new room
    EXPECT_EQ(room(29).S, deleted == 30 ? "Room 29" : "Room 30");
    EXPECT_EQ(jobTotals(), freshTotals(remaining));
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        EXPECT_EQ(room(slot).GTHG, jobstore::keptTotals(document.job()).gain) << slot;
    expectJobWideValuesAlike();
}
INSTANTIATE_TEST_SUITE_P(Deletion, DeletingFromAFullJob, ::testing::Values(30, 5));

struct UncalculableRoom {
    const char *member;
    const char *text;
} const UncalculableRooms[] = {{"HS", "0"}, {"HS", "x"}, {"DefaultFloor", "Sla"}}; // a warning, no number, no choice
void PrintTo(const UncalculableRoom &room, std::ostream *os)
{
    *os << room.member << " = " << room.text;
}

class DeletingBeforeARoomThatCannotBeCalculated : public Deletion,
                                                  public ::testing::WithParamInterface<UncalculableRoom> {};

TEST_P(DeletingBeforeARoomThatCannotBeCalculated, TheTotalsLoseTheDeletedRoom)
{
    const UncalculableRoom &c = GetParam();
    SCOPED_TRACE(c.text);
    job(3);
    setMembers(room(3), {{c.member, c.text}}); // room 3 keeps the results calculated before
    remove(2);
    EXPECT_EQ(room(2).S, "Room 3");
    EXPECT_EQ(jobTotals(), freshTotals({"Room 1", "Room 3"}));
    EXPECT_EQ(jobstore::keptTotals(document.job()).gain,
              num::format(num::toDouble(room(1).BTU) + num::toDouble(room(2).BTU),
                          QStringLiteral("######,###")));
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        EXPECT_EQ(room(slot).GTHG, jobstore::keptTotals(document.job()).gain) << slot;
}
INSTANTIATE_TEST_SUITE_P(Deletion, DeletingBeforeARoomThatCannotBeCalculated, ::testing::ValuesIn(UncalculableRooms));

} // namespace

namespace {

// A room entered on the duct worksheet alone that takes the deleted room's place keeps the load
// typed for it, even with the choices it took over when the load worksheet showed it; the job's
// air handler loses the deleted room's air flow.
TEST_F(Deletion, ARoomOfTheDuctWorksheetAloneKeepsItsTypedLoad)
{
    job(2);
    setMembers(room(3), {{"S", "Hall"}, {"A", "10"}, {"B", "4"}, {"H", "8"}, {"BTU", "1500"}, {"HCFM", "400"}});
    document.setCurrentRoom(3);
    ASSERT_TRUE(dialogs->telling(SizeDucts, document, design()));
    takeChoicesOfRoomBefore(document);
    ASSERT_EQ(room(3).DefaultFloor, room(2).DefaultFloor);
    remove(2);
    EXPECT_EQ(room(2).S, "Hall");
    EXPECT_EQ(room(2).BTU, "1500");
    EXPECT_EQ(room(2).ROOMCFM, "50");
    EXPECT_EQ(document.room(2).typedCoolingLoad.text(), "1500");
    EXPECT_EQ(room(1).TOTALCFM, num::singleText(num::toSingle(room(1).ROOMCFM) + 50.0f));
    EXPECT_EQ(jobstore::keptTotals(document.job()).gain,
              num::format(num::toDouble(room(1).BTU) + 1500, QStringLiteral("######,###")));
    EXPECT_TRUE(dialogs->shown().isEmpty()) << dialogs->lastText().toStdString();
}

} // namespace
