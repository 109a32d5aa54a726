// What a room takes of the room before it, and which rooms the room lists offer.

#include "EngineFixture.h"
#include "engine/NamedRooms.h"
#include "engine/RoomInputs.h"
#include "support/DocumentRecords.h"

using namespace hk;
using namespace hk::engine;
using namespace hk::test;

namespace {

// Tests the view-free room functions. takeChoicesOfRoomBefore copies the previous slot's parameter
// choices into the current room. namedRooms lists the rooms up to the first blank or "na" name.
// SaveDuctRoom writes the duct worksheet's typed values into the current slot. chosenRoom gives a
// slot a name, dimensions and all three choices, and the tests then vary individual members.
class RoomInputs : public EngineTest {
protected:
    void chosenRoom(int slot, const char *name)
    {
        setMembers(room(slot), {{"S", name}, {"A", "12"}, {"B", "10"}, {"H", "8"},
                                {"DefaultFloor", "Concrete Slab Below"},
                                {"DefaultRoof", "Attic or Crawl Space Above"},
                                {"DefaultOutsideTemp", "Exposed Walls Above Grade"}});
    }
};

TEST_F(RoomInputs, ARoomWithoutChoicesTakesThoseOfTheRoomJustBefore)
{
    chosenRoom(1, "Living");
    chosenRoom(2, "Kitchen");
    setMembers(room(2), {{"DefaultFloor", "Crawl Space Below"}, {"DefaultRoof", "Conditioned Space Above"},
                         {"DefaultOutsideTemp", "Exposed Walls Below Grade"}});
    setMembers(room(3), {{"S", "Den"}, {"DefaultFloor", "na"}});
    // The rooms are marked saved first, so the later check shows that the fill itself leaves
    // nothing marked unsaved.
    document.markSaved(model::JobPart::Rooms);
    document.setCurrentRoom(3);
    takeChoicesOfRoomBefore(document);
    EXPECT_EQ(room(3).DefaultFloor, "Crawl Space Below");
    EXPECT_EQ(room(3).DefaultRoof, "Conditioned Space Above");
    EXPECT_EQ(room(3).DefaultOutsideTemp, "Exposed Walls Below Grade");
    EXPECT_TRUE(roomParametersChosen(document.room(3)));
    EXPECT_FALSE(document.unsaved().testFlag(model::JobPart::Rooms)) << "a fill leaves nothing to save";

    // Only the room just before is looked at.
    room(4).S = "Hall";
    room(5).S = "Bath";
    room(2).DefaultFloor.clear();
    room(3).DefaultFloor.clear();
    document.setCurrentRoom(5);
    // Room 4, just before room 5, has no choices, so room 5 takes none even though earlier rooms
    // still hold some.
    takeChoicesOfRoomBefore(document);
    EXPECT_FALSE(roomParametersChosen(document.room(5)));
    EXPECT_TRUE(room(5).DefaultFloor.isEmpty());
}

TEST_F(RoomInputs, RoomListsStopAtTheFirstEmptySlot)
{
    struct Case {
        const char *second;
        QList<NamedRoom> expected;
    } cases[] = {
        {"  Den", {{"Kitchen", 1}, {"  Den", 2}, {"Hall", 3}}},
        {"  ", {{"Kitchen", 1}}},
        {"na", {{"Kitchen", 1}}},
        {"", {{"Kitchen", 1}}},
    };
    for (const Case &c : cases) {
        // Empties every slot, so each case starts from a job without rooms.
        document.loadRooms({}, std::nullopt);
        room(1).S = "Kitchen";
        room(2).S = c.second;
        room(3).S = "Hall";
        EXPECT_EQ(namedRooms(document.job()), c.expected) << c.second;
    }
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        room(slot).S = "Room";
    EXPECT_EQ(namedRooms(document.job()).size(), 30);
}

TEST_F(RoomInputs, TheDuctWorksheetsTypedValuesGoIntoTheCurrentRoom)
{
    room(1).S = "Living";
    room(2).S = "Den";
    document.setCurrentRoom(2);
    // The typed values come in order: the first goes to S, the second to A and the fifth to BTU.
    // The empty ones in between leave nothing behind in these members.
    SaveDuctRoom(document, {"Study", "14", "", "", "9000"});
    EXPECT_EQ(room(2).S, "Study");
    EXPECT_EQ(room(2).A, "14");
    EXPECT_EQ(room(2).BTU, "9000");
    EXPECT_EQ(room(1).S, "Living");
}

} // namespace
