// The duct worksheet's room commands over the values its boxes hold as typed: the numeric box
// check before Calculate, when Calculate is offered, and stepping between rooms.

#include "engine/EngineFixture.h"
#include "engine/DuctRoomCommands.h"

#include <QSignalSpy>

using namespace hk;
using namespace hk::engine;
using namespace hk::test;

namespace {

// Each helper works on the job's room slots or on ductBoxes, the five boxes of the duct worksheet
// as typed. Nothing typed reaches a room until a command stores it.
class DuctRoomCommands : public EngineTest {
protected:
    // Gives a slot everything the duct commands need to size it: a 12 by 10 by 8 room, the given
    // load, and 400 CFM per ton in both HCFM and DUCTCFM.
    void namedRoom(int slot, const char *name, const char *btu)
    {
        setMembers(room(slot), {{"S", name}, {"A", "12"}, {"B", "10"}, {"H", "8"}, {"BTU", btu},
                                {"HCFM", "400"}, {"DUCTCFM", "400"}});
    }
    // Replaces all five boxes at once, in the order name, length, width, height and cooling load,
    // so a case starts from nothing left over by the one before.
    void type(const char *name, const char *length, const char *width, const char *height, const char *btu)
    {
        ductBoxes = {name, length, width, height, btu};
    }
    void showRoom(int slot)
    {
        // The room is made current first because showDuctRoom fills the boxes from whichever room
        // is current when it runs.
        document.setCurrentRoom(static_cast<std::int16_t>(slot));
        showDuctRoom();
    }
    // A read-only view of the boxes, for the free functions that only inspect them.
    const TypedDuctRoom &entries() const { return ductBoxes; }
};

TEST_F(DuctRoomCommands, CalculateRefusesABoxThatIsNotANumberAndStoresNothing)
{
    namedRoom(1, "Den", "6000");
    // Each case names a box by pointer to member, so it can be compared with the refusal's badBox,
    // and gives the title its notice should carry.
    const struct {
        QString TypedDuctRoom::*entry;
        const char *title;
    } cases[] = {
        {&TypedDuctRoom::length, "Length of Space"},
        {&TypedDuctRoom::width, "Width of Space"},
        {&TypedDuctRoom::height, "Height of Space"},
        {&TypedDuctRoom::coolingLoad, "Design Cooling BTUH for Space"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        // Each pass shows room 1 again and retypes every box, so the one broken box is the only
        // difference between cases.
        showRoom(1);
        type("Study", "14", "11", "8", "9000");
        // Two decimal points make text that cannot be read as a number.
        ductBoxes.*c.entry = QStringLiteral("1.2.3");
        dialogs->clear();
        const DuctSizingResult result = dialogs->telling(CalculateDuctRoom, document, ductBoxes, design());
        EXPECT_EQ(result.outcome, DuctSizingResult::Outcome::Refused);
        ASSERT_NE(result.badBox, nullptr);
        EXPECT_EQ(result.badBox->entry, c.entry);
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->lastText(), "Please check input Value");
        EXPECT_EQ(dialogs->shown().back().title, c.title);
        // A refused Calculate leaves room 1 exactly as namedRoom set it. ROOMCFM stays empty
        // because the room was never sized.
        EXPECT_EQ(room(1).S, "Den");
        EXPECT_EQ(room(1).A, "12");
        EXPECT_EQ(room(1).BTU, "6000");
        EXPECT_EQ(room(1).ROOMCFM, QString());
    }
    // The first of several is named; blanks, separators and exponents read as numbers.
    type("Study", "1..4", " ", "8", "x");
    // The load "x" is unreadable too, but length comes first in order, so it is the box named. The
    // blank width does not count as unreadable.
    EXPECT_EQ(firstUnreadableBox(entries())->entry, &TypedDuctRoom::length);
    type("Study", "14", " ", "1E1", "9,000");
    EXPECT_EQ(firstUnreadableBox(entries()), nullptr);
}

TEST_F(DuctRoomCommands, CalculateStoresTheInputsAsTypedAndSizesTheRoom)
{
    namedRoom(1, "Den", "6000");
    showRoom(1);
    // The trailing blank in the name is kept in the stored name.
    type("Den ", "14", "11.5", "8", "9000");
    const DuctSizingResult result = dialogs->telling(CalculateDuctRoom, document, ductBoxes, design());
    EXPECT_EQ(result.outcome, DuctSizingResult::Outcome::Sized);
    EXPECT_EQ(room(1).S, "Den ");
    EXPECT_EQ(room(1).B, "11.5");
    EXPECT_EQ(room(1).BTU, "9000");
    // 400 CFM per ton x 0.75 tons: 300 CFM in two runs of 150.
    EXPECT_EQ(room(1).ROOMCFM, "300");
    // 14 by 11.5 is 161 square feet.
    EXPECT_EQ(room(1).SQFT, "161");
    EXPECT_EQ(room(1).NUMSUPPLYRUNS, "2");
    EXPECT_EQ(namedRooms(document.job()), (QList<NamedRoom>{{"Den ", 1}}));

    // Blanks pass the check but cannot be sized: the engine says so and the room stays due.
    type("Den", "14", "  ", "8", "9000");
    // A blank width passes the number check but cannot be sized. The engine shows one notice, and
    // the 300 CFM from the last sizing stays.
    dialogs->clear();
    EXPECT_EQ(dialogs->telling(CalculateDuctRoom, document, ductBoxes, design()).outcome,
              DuctSizingResult::Outcome::NotSized);
    EXPECT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(room(1).ROOMCFM, "300");
}

// The room typed, its ducts and the job's returns go into the job in steps; the views hear of the
// room once and of the returns once.
TEST_F(DuctRoomCommands, CalculateSaysTheRoomAndTheReturnsOnce)
{
    namedRoom(1, "Den", "6000");
    showRoom(1);
    type("Den", "14", "11.5", "8", "9000");
    QSignalSpy roomsSaid(&document, &model::JobDocument::roomChanged);
    QSignalSpy returnsSaid(&document, &model::JobDocument::returnsChanged);
    ASSERT_EQ(dialogs->telling(CalculateDuctRoom, document, ductBoxes, design()).outcome,
              DuctSizingResult::Outcome::Sized);
    // The room's inputs and its ducts are written in separate steps, yet only one roomChanged is
    // seen, carrying slot 1.
    ASSERT_EQ(roomsSaid.size(), 1);
    EXPECT_EQ(roomsSaid.front().at(0).toInt(), 1);
    EXPECT_EQ(returnsSaid.size(), 1);
    EXPECT_EQ(room(1).ROOMCFM, "300");
}

TEST_F(DuctRoomCommands, CalculateIsOfferedOnceAllFiveInputsHoldTextAndExplainedOtherwise)
{
    // Each row gives the five boxes and whether Calculate is offered, first with false as the
    // second argument and then with true. It also says whether ExplainDuctCalculate shows its
    // notice. With true, a load of "0" or "abc" is not offered, although any text is offered with
    // false.
    const struct {
        const char *name, *length, *width, *height, *btu;
        bool offered, offeredInCoolingBox, explained;
    } cases[] = {
        {"Den", "12", "10", "8", "6000", true, true, false},
        {" ", " ", " ", " ", "6000", true, true, false}, // blanks count as text
        {"Den", "12", "10", "8", "0", true, false, true},
        {"Den", "12", "10", "8", "abc", true, false, true},
        {"Den", "12", "10", "8", "", false, false, true},
        {"", "12", "10", "8", "6000", false, false, true},
        {"Den", "12", "", "8", "6000", false, false, true},
        {"Den", "12", "10", "", "6000", false, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << '|' << c.width << '|' << c.btu);
        type(c.name, c.length, c.width, c.height, c.btu);
        EXPECT_EQ(calculationOffered(entries(), false), c.offered);
        EXPECT_EQ(calculationOffered(entries(), true), c.offeredInCoolingBox);
        dialogs->clear();
        dialogs->telling(ExplainDuctCalculate, entries());
        EXPECT_EQ(!dialogs->shown().isEmpty(), c.explained);
        if (c.explained) {
            EXPECT_EQ(dialogs->lastText(), "You must specify a Room Name, Room Width, Room Height, "
                                           "and Cooling BTUH prior to calculating.");
            EXPECT_EQ(dialogs->shown().back().title, "Calculate Duct Size");
        }
    }
}

TEST_F(DuctRoomCommands, NextRoomChecksInOrderThenShowsTheNextRoomOrABlankNewOne)
{
    namedRoom(1, "Den", "6000");
    namedRoom(2, "Hall", "1800");
    // Slot 3 holds values but no name, so the step to it lands on a slot the document reports as
    // empty.
    setMembers(room(3), {{"HCFM", "450"}, {"DUCTCFM", "400"}, {"DUCTNOTE", "na"}});
    showRoom(1);
    // Each row gives the name, length and load typed, whether the room counts as changed, and the
    // notice expected. The rows show that an unnamed room is refused before missing values, and
    // missing values before an uncalculated change. A blank name is refused even though no change
    // is flagged.
    const struct {
        const char *name, *length, *btu;
        int changed;
        const char *notice;
    } refusals[] = {
        {"  ", "", "", 1, "Please enter a name for this room"},
        {"Den", " ", "6000", 1, "Please supply the required length,width,height,BTUH for this room"},
        {"Den", "12", "", 0, "Please supply the required length,width,height,BTUH for this room"},
        {"Den", "12", "6000", 1, "Please calculate the current room"},
    };
    for (const auto &r : refusals) {
        SCOPED_TRACE(r.notice);
        type(r.name, r.length, "10", "8", r.btu);
        dialogs->clear();
        // Every refusal returns false, shows its notice under the Branch Duct Sizing title and
        // keeps room 1 current.
        EXPECT_FALSE(dialogs->telling(NextDuctRoom, document, ductBoxes, r.changed != 0));
        EXPECT_EQ(dialogs->lastText(), r.notice);
        EXPECT_EQ(dialogs->shown().back().title, "Branch Duct Sizing");
        EXPECT_EQ(document.currentRoom(), 1);
    }

    // Showing room 1 again refills the boxes from the stored room. This discards what the refusals
    // typed, and an unchanged room may be left.
    showRoom(1);
    dialogs->clear();
    ASSERT_TRUE(dialogs->telling(NextDuctRoom, document, ductBoxes, false));
    EXPECT_EQ(document.currentRoom(), 2);
    EXPECT_EQ(document.room(document.currentRoom()).name, "Hall");
    EXPECT_EQ(room(1).S, "Den"); // nothing stored on the way out

    // From the last named room to an empty slot.
    showRoom(2);
    ASSERT_TRUE(dialogs->telling(NextDuctRoom, document, ductBoxes, false));
    EXPECT_EQ(document.currentRoom(), 3);
    EXPECT_TRUE(document.room(3).isEmptySlot());
    EXPECT_EQ(room(2).S, "Hall");
    EXPECT_TRUE(dialogs->shown().isEmpty());

    // Room 30 is the last.
    for (int slot = 3; slot <= 30; ++slot)
        namedRoom(slot, qPrintable(QStringLiteral("Room %1").arg(slot)), "1200");
    showRoom(30);
    // At slot 30 the command still returns true. It only shows the limit notice and keeps room 30
    // current.
    ASSERT_TRUE(dialogs->telling(NextDuctRoom, document, ductBoxes, false));
    EXPECT_EQ(dialogs->lastText(), "Number of rooms is limited to 30");
    EXPECT_EQ(document.currentRoom(), 30);
    EXPECT_EQ(document.room(document.currentRoom()).name, "Room 30");
}

TEST_F(DuctRoomCommands, PreviousRoomAndTheListRefuseAChangedRoomAndStopAtTheFirst)
{
    namedRoom(1, "Den", "6000");
    namedRoom(2, "Hall", "1800");
    showRoom(2);
    // Both ways of leaving a changed room refuse, each showing its own notice, which is why two
    // notices are counted.
    EXPECT_FALSE(dialogs->telling(PreviousDuctRoom, document, true));
    EXPECT_FALSE(dialogs->telling(DuctRoomMayBeLeft, true));
    EXPECT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->lastText(), "Please calculate the current room");
    EXPECT_EQ(document.currentRoom(), 2);

    dialogs->clear();
    EXPECT_TRUE(dialogs->telling(DuctRoomMayBeLeft, false));
    ASSERT_TRUE(dialogs->telling(PreviousDuctRoom, document, false));
    EXPECT_EQ(document.room(document.currentRoom()).name, "Den");
    EXPECT_TRUE(dialogs->shown().isEmpty());
    type("Changed", "1", "1", "1", "1"); // the window shows the room again over what was typed
    // Stepping back from the first room still returns true. It shows a notice and shows room 1
    // again, so the typed values are dropped.
    ASSERT_TRUE(dialogs->telling(PreviousDuctRoom, document, false));
    EXPECT_EQ(dialogs->lastText(), "This is the first room entry");
    EXPECT_EQ(dialogs->shown().back().title, "Branch Duct Sizing");
    EXPECT_EQ(document.currentRoom(), 1);
    EXPECT_EQ(document.room(document.currentRoom()).name, "Den");
    EXPECT_EQ(room(1).S, "Den") << "nothing typed is stored by a step";
}

TEST_F(DuctRoomCommands, TheNoteIsStoredOnEveryKeyAndMarksTheJobOnlyUnderANamedRoom)
{
    document.setCurrentRoom(4);
    // Marking the job saved first lets the unsaved flags show whether storing the note changed the
    // job.
    document.markSaved();
    const QString note = QStringLiteral("Undercut door\r\n");
    // Current room 4 has no name and the name box is empty. The note is still stored, but the call
    // returns false.
    EXPECT_FALSE(StoreDuctNote(document, note, QString()));
    EXPECT_EQ(room(4).DUCTNOTE, "Undercut door\r\n");
    EXPECT_FALSE(document.isUnsaved()) << "a note under no name is kept, no change of the job";
    // A name box holding only a blank counts as a name, so the call returns true and the Rooms
    // part is flagged unsaved.
    EXPECT_TRUE(StoreDuctNote(document, note + QStringLiteral("Grille high"), QStringLiteral(" ")))
        << "a name typed in the box";
    EXPECT_TRUE(document.unsaved().testFlag(model::JobPart::Rooms));
}

} // namespace
