// The duct worksheet's room commands over its fields: the numeric box check before Calculate,
// when Calculate is offered, and stepping between rooms.

#include "engine/DuctRoomDisplay.h"
#include "engine/EngineFixture.h"
#include "engine/DuctRoomCommands.h"

using namespace hk;
using namespace hk::engine;
using namespace hk::engine;
using namespace hk::test;

namespace {

class DuctRoomCommands : public EngineTest {
protected:
    void namedRoom(int slot, const char *name, const char *btu)
    {
        setMembers(room(slot), {{"S", name}, {"A", "12"}, {"B", "10"}, {"H", "8"}, {"BTU", btu},
                                {"HCFM", "400"}, {"DUCTCFM", "400"}});
    }
    void type(const char *name, const char *length, const char *width, const char *height, const char *btu)
    {
        duct.txtCurrentRoom = name;
        duct.txtSpaceLength = length;
        duct.txtSpaceWidth = width;
        duct.txtSpaceHeight = height;
        duct.txtCoolingBTUH = btu;
    }
    void showRoom(int slot)
    {
        document.setCurrentRoom(static_cast<std::int16_t>(slot));
        ShowDuctRoom(document, duct);
    }
};

TEST_F(DuctRoomCommands, CalculateRefusesABoxThatIsNotANumberAndStoresNothing)
{
    namedRoom(1, "Den", "6000");
    const struct {
        QString DuctWorksheetView::*box;
        const char *name, *title;
    } cases[] = {
        {&DuctWorksheetView::txtSpaceLength, "txtSpaceLength", "Length of Space"},
        {&DuctWorksheetView::txtSpaceWidth, "txtSpaceWidth", "Width of Space"},
        {&DuctWorksheetView::txtSpaceHeight, "txtSpaceHeight", "Height of Space"},
        {&DuctWorksheetView::txtCoolingBTUH, "txtCoolingBTUH", "Design Cooling BTUH for Space"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        showRoom(1);
        type("Study", "14", "11", "8", "9000");
        duct.*c.box = QStringLiteral("1.2.3");
        document.setDuctRoomTyped(true);
        dialogs->clear();
        const DuctSizingResult result = dialogs->telling(CalculateDuctRoomViewed, document, load, duct, tables, options, designData());
        EXPECT_EQ(result.outcome, DuctSizingResult::Outcome::Refused);
        ASSERT_NE(result.badBox, nullptr);
        EXPECT_STREQ(result.badBox->name, c.name);
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->lastText(), "Please check input Value");
        EXPECT_EQ(dialogs->shown().back().title, c.title);
        EXPECT_EQ(room(1).S, "Den");
        EXPECT_EQ(room(1).A, "12");
        EXPECT_EQ(room(1).BTU, "6000");
        EXPECT_EQ(room(1).ROOMCFM, QString());
        EXPECT_TRUE(document.ductRoomTyped());
    }
    // The first of several is named; blanks, separators and exponents read as numbers.
    type("Study", "1..4", " ", "8", "x");
    EXPECT_STREQ(firstUnreadableBox(duct)->name, "txtSpaceLength");
    type("Study", "14", " ", "1E1", "9,000");
    EXPECT_EQ(firstUnreadableBox(duct), nullptr);
}

TEST_F(DuctRoomCommands, CalculateStoresTheInputsAsTypedAndSizesTheRoom)
{
    namedRoom(1, "Den", "6000");
    showRoom(1);
    type("Den ", "14", "11.5", "8", "9000");
    document.setDuctRoomTyped(true);
    const DuctSizingResult result = dialogs->telling(CalculateDuctRoomViewed, document, load, duct, tables, options, designData());
    EXPECT_EQ(result.outcome, DuctSizingResult::Outcome::Sized);
    EXPECT_EQ(room(1).S, "Den ");
    EXPECT_EQ(room(1).B, "11.5");
    EXPECT_EQ(room(1).BTU, "9000");
    // 400 CFM per ton x 0.75 tons: 300 CFM in two runs of 150.
    EXPECT_EQ(room(1).ROOMCFM, "300");
    EXPECT_EQ(room(1).SQFT, "161");
    EXPECT_EQ(room(1).NUMSUPPLYRUNS, "2");
    EXPECT_EQ(duct.txtRoomCFM, "300");
    EXPECT_EQ(duct.txtNumberofRuns, "2");
    EXPECT_EQ(duct.lstDuctRoom, (QList<ListEntry>{{"Den ", 1}}));
    EXPECT_FALSE(document.ductRoomTyped());

    // Blanks pass the check but cannot be sized: the engine says so and the room stays due.
    type("Den", "14", "  ", "8", "9000");
    document.setDuctRoomTyped(true);
    dialogs->clear();
    EXPECT_EQ(dialogs->telling(CalculateDuctRoomViewed, document, load, duct, tables, options, designData()).outcome, DuctSizingResult::Outcome::NotSized);
    EXPECT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(room(1).ROOMCFM, "300");
    EXPECT_TRUE(document.ductRoomTyped());
}

TEST_F(DuctRoomCommands, CalculateIsOfferedOnceAllFiveInputsHoldTextAndExplainedOtherwise)
{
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
        EXPECT_EQ(calculationOffered(duct, false), c.offered);
        EXPECT_EQ(calculationOffered(duct, true), c.offeredInCoolingBox);
        dialogs->clear();
        dialogs->telling(ExplainDuctCalculateViewed, duct);
        EXPECT_EQ(!dialogs->shown().isEmpty(), c.explained);
        if (c.explained) {
            EXPECT_EQ(dialogs->lastText(), "You must specify a Room Name, Room Width, Room Height,\r"
                                           "and Cooling BTUH prior to calculating.");
            EXPECT_EQ(dialogs->shown().back().title, "Calculate Duct Size");
        }
    }
}

TEST_F(DuctRoomCommands, NextRoomChecksInOrderThenShowsTheNextRoomOrABlankNewOne)
{
    namedRoom(1, "Den", "6000");
    namedRoom(2, "Hall", "1800");
    setMembers(room(3), {{"HCFM", "450"}, {"DUCTCFM", "400"}, {"DUCTNOTE", "na"}});
    showRoom(1);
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
        document.setDuctRoomTyped(r.changed);
        dialogs->clear();
        EXPECT_FALSE(dialogs->telling(NextDuctRoomViewed, document, duct));
        EXPECT_EQ(dialogs->lastText(), r.notice);
        EXPECT_EQ(dialogs->shown().back().title, "Branch Duct Sizing");
        EXPECT_EQ(document.currentRoom(), 1);
    }

    document.setDuctRoomTyped(false);
    showRoom(1);
    dialogs->clear();
    ASSERT_TRUE(dialogs->telling(NextDuctRoomViewed, document, duct));
    EXPECT_EQ(document.currentRoom(), 2);
    EXPECT_EQ(duct.txtCurrentRoom, "Hall");
    EXPECT_EQ(duct.txtCoolingBTUH, "1800");
    EXPECT_EQ(room(1).S, "Den"); // nothing stored on the way out

    // From the last named room to an empty slot: blank but for its CFM per ton and note.
    duct.txtNotes = QStringLiteral("left over");
    ASSERT_TRUE(dialogs->telling(NextDuctRoomViewed, document, duct));
    EXPECT_EQ(document.currentRoom(), 3);
    EXPECT_EQ(duct.txtDefaultCFM, "450");
    EXPECT_EQ(duct.txtNotes, QString());
    for (const QString *box : {&duct.txtCurrentRoom, &duct.txtCoolingBTUH, &duct.txtRoomCFM,
                               &duct.txtHeatingBTUH, &duct.txtMultipleRunSize, &duct.txtNumberofRuns})
        EXPECT_EQ(*box, QString());
    EXPECT_TRUE(dialogs->shown().isEmpty());

    // Room 30 is the last.
    for (int slot = 3; slot <= 30; ++slot)
        namedRoom(slot, qPrintable(QStringLiteral("Room %1").arg(slot)), "1200");
    showRoom(30);
    ASSERT_TRUE(dialogs->telling(NextDuctRoomViewed, document, duct));
    EXPECT_EQ(dialogs->lastText(), "Number of rooms is limited to 30");
    EXPECT_EQ(document.currentRoom(), 30);
    EXPECT_EQ(duct.txtCurrentRoom, "Room 30");
}

TEST_F(DuctRoomCommands, PreviousRoomAndTheListRefuseAChangedRoomAndStopAtTheFirst)
{
    namedRoom(1, "Den", "6000");
    namedRoom(2, "Hall", "1800");
    showRoom(2);
    document.setDuctRoomTyped(true);
    EXPECT_FALSE(dialogs->telling(PreviousDuctRoomViewed, document, duct));
    EXPECT_FALSE(dialogs->telling(DuctRoomMayBeLeft, document));
    EXPECT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(dialogs->lastText(), "Please calculate the current room");
    EXPECT_EQ(document.currentRoom(), 2);

    document.setDuctRoomTyped(false);
    dialogs->clear();
    EXPECT_TRUE(dialogs->telling(DuctRoomMayBeLeft, document));
    ASSERT_TRUE(dialogs->telling(PreviousDuctRoomViewed, document, duct));
    EXPECT_EQ(duct.txtCurrentRoom, "Den");
    EXPECT_TRUE(dialogs->shown().isEmpty());
    type("Changed", "1", "1", "1", "1"); // Previous shows the room again over what was typed
    ASSERT_TRUE(dialogs->telling(PreviousDuctRoomViewed, document, duct));
    EXPECT_EQ(dialogs->lastText(), "This is the first room entry");
    EXPECT_EQ(dialogs->shown().back().title, "Branch Duct Sizing");
    EXPECT_EQ(document.currentRoom(), 1);
    EXPECT_EQ(duct.txtCurrentRoom, "Den");

    // A pick drops what was typed.
    type("Changed", "1", "1", "1", "1");
    document.setDuctRoomTyped(true);
    PickDuctRoom(document, duct, 2);
    EXPECT_EQ(document.currentRoom(), 2);
    EXPECT_FALSE(document.ductRoomTyped());
    EXPECT_EQ(duct.txtCurrentRoom, "Hall");
    EXPECT_EQ(room(1).S, "Den");
}

TEST_F(DuctRoomCommands, TheNoteIsStoredOnEveryKeyAndMarksTheJobOnlyUnderANamedRoom)
{
    document.setCurrentRoom(4);
    duct.txtNotes = QStringLiteral("Undercut door\r\n");
    EXPECT_FALSE(StoreDuctNote(document, duct));
    EXPECT_EQ(room(4).DUCTNOTE, "Undercut door\r\n");
    duct.txtCurrentRoom = QStringLiteral(" ");
    EXPECT_TRUE(StoreDuctNote(document, duct));
}

} // namespace
