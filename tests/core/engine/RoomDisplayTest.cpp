// Moving rooms between their records and the load and duct worksheets.

#include "EngineFixture.h"
#include "engine/DuctRoomDisplay.h"
#include "engine/DuctSizing.h"
#include "engine/RoomDisplay.h"
#include "engine/RoomRecords.h"

#include <optional>

using namespace hk;
using namespace hk::engine;
using namespace hk::test;

namespace {

// Tests how the load and duct worksheet views are filled from the document's room records and how
// they are saved back into them. Each test first makes a slot current. ShowRoom or ShowDuctRoom
// then copies that slot's members into the view's text fields, leaving blank the numbers that read
// as zero, formatting results and building the parameters label. SaveRoomInputs and SaveDuctRoom
// write the view's texts back into the current slot. FillRoomList and FillDuctRoomList list the
// named rooms and stop at the first slot whose name is blank or "na". The helpers share the
// fixture's document and its load and duct views, so each step of a test sees the state that
// earlier steps left.
class LoadDisplay : public EngineTest {
protected:
    // Shows a slot on the load worksheet, with the slot made current first.
    void show(int slot)
    {
        // ShowRoom reads whichever slot is current, so this call must come before it.
        document.setCurrentRoom(static_cast<std::int16_t>(slot));
        ShowRoom(document, load);
    }
    // Gives a room a name, dimensions, all three parameter choices and a set of results, so it
    // counts as a calculated room with nothing left to choose.
    void calculatedRoom(int slot, const char *name)
    {
        setMembers(room(slot), {{"S", name}, {"A", "12"}, {"B", "10"}, {"H", "8"},
                                {"DefaultFloor", "Concrete Slab Below"},
                                {"DefaultRoof", "Attic or Crawl Space Above"},
                                {"DefaultOutsideTemp", "Exposed Walls Above Grade"}});
        // These results are shown rounded: BTU 12345.6 as "12,346", QW 9876.5 as "9,877", T 1.0288
        // as "1.029" with three decimals, and HHEAT 12.5 as "12.50" with two.
        setResults(room(slot), {{"BTU", "12345.6"}, {"QW", "9876.5"}, {"T", "1.0288"}, {"HHEAT", "12.5"}});
    }
};

// Texts are stored exactly as typed, surrounding spaces and non-numbers included, and they come
// back out the same way. W was never typed, so it stays empty.
TEST_F(LoadDisplay, InputsAndDesignValuesGoBothWaysUnchanged)
{
    load.txtRoomName = " Den ";
    load.txtRoomLength = "12.5";
    load.txtApplianceLatent = "400";
    document.setCurrentRoom(3);
    // Writes the typed boxes into slot 3, the current room.
    SaveRoomInputs(document, load);
    // Room Details puts its edits into the room the way the worksheet does.
    editRoomRecord(document, 3, [](RoomRecord &edited) {
        edited.TM = "95 ";
        edited.UFB = "abc";
        edited.HYDR = "550";
    });
    EXPECT_EQ(room(3).S, " Den ");
    EXPECT_EQ(room(3).A, "12.5");
    EXPECT_EQ(room(3).AL, "400");
    EXPECT_EQ(room(3).W, QString());
    EXPECT_EQ(room(3).TM, "95 ");
    EXPECT_EQ(room(3).UFB, "abc");
    EXPECT_EQ(room(3).HYDR, "550");

    // Room 1 needs a name, because a job without room 1 only clears the worksheet and shows
    // nothing.
    room(1).S = "Living";
    LoadWorksheetView shown;
    ShowRoom(document, shown);
    EXPECT_EQ(shown.txtOutsideSummer, "95 ");
    EXPECT_EQ(shown.txtUFactorFloorB, "abc");
    EXPECT_EQ(shown.txtHydronicHeat, "550");
    EXPECT_EQ(shown.txtRoomLength, "12.5");
}

// B "0" and L1 "abc" both read as zero and show blank, while "  7" reads as 7 and keeps its
// spaces. A note of "na" shows as blank.
TEST_F(LoadDisplay, ShowRoomShowsNumbersOnlyWhenTheyReadAsNonZero)
{
    calculatedRoom(1, "Living");
    setMembers(room(1), {{"B", "0"}, {"L1", "abc"}, {"L2", ""}, {"WN", "  7"}, {"ROOMNOTE", "na"}});
    show(1);
    EXPECT_EQ(load.txtRoomName, "Living");
    EXPECT_EQ(load.txtRoomLength, "12");
    EXPECT_EQ(load.txtRoomWidth, QString());
    EXPECT_EQ(load.txtExposedLength, QString());
    EXPECT_EQ(load.txtUnconditionedLength, QString());
    EXPECT_EQ(load.txtWindowsNENW, "  7");
    EXPECT_EQ(load.txtLoadNote, QString());
    EXPECT_EQ(load.lblRoomGain, "12,346");
    EXPECT_EQ(load.lblRoomLoss, "9,877");
    EXPECT_EQ(load.LblRoomTons, "1.029");
    EXPECT_EQ(load.lblRoomHydronic, "12.50"); // two decimals, as Calculate shows it
    EXPECT_EQ(load.lblRoomParameters,
              "Parameters: Attic or Crawl Space Above, Concrete Slab Below, Exposed Walls Above Grade");
    EXPECT_TRUE(load.cmdCalculateVisible); // calculated: nothing due
    // With HHEAT at 0 the label loses its leading zero and shows ".00".
    room(1).HHEAT = "0";
    show(1);
    EXPECT_EQ(load.lblRoomHydronic, ".00") << "a room without hydronic heat, as Calculate shows it";

    // The same room without results: a calculation is due once its width is there too.
    setResults(room(1), {});
    show(1);
    EXPECT_EQ(load.lblRoomGain, QString());
    EXPECT_TRUE(load.cmdCalculateVisible);
    room(1).B = "10";
    show(1);
    EXPECT_FALSE(load.cmdCalculateVisible);
}

TEST_F(LoadDisplay, ARoomWithoutChoicesTakesThoseOfTheRoomJustBefore)
{
    calculatedRoom(1, "Living");
    calculatedRoom(2, "Kitchen");
    setMembers(room(2), {{"DefaultFloor", "Crawl Space Below"}, {"DefaultRoof", "Conditioned Space Above"},
                         {"DefaultOutsideTemp", "Exposed Walls Below Grade"}});
    setMembers(room(3), {{"S", "Den"}, {"DefaultFloor", "na"}});
    show(3);
    EXPECT_EQ(room(3).DefaultFloor, "Crawl Space Below");
    EXPECT_EQ(room(3).DefaultRoof, "Conditioned Space Above");
    EXPECT_EQ(room(3).DefaultOutsideTemp, "Exposed Walls Below Grade");

    // Only the room just before is looked at.
    room(4).S = "Hall";
    room(5).S = "Bath";
    room(2).DefaultFloor.clear();
    room(3).DefaultFloor.clear();
    show(5);
    EXPECT_EQ(load.lblRoomParameters, RoomParametersHint);
    EXPECT_TRUE(room(5).DefaultFloor.isEmpty());
}

// Slot 2 is shown first while room 1 still has results, so the preset totals stay. Slot 1 is shown
// after its QW is cleared, and that blanks both totals. Reversing the loop order would clear QW
// before slot 2 is shown.
TEST_F(LoadDisplay, TotalsBlankOnlyForRoomOneWithoutResults)
{
    calculatedRoom(1, "Living");
    setMembers(room(2), {{"S", "Den"}, {"QW", ""}});
    for (int slot : {2, 1}) {
        load.lblTotalGain = "5,000";
        load.lblTotalLoss = "4,000";
        if (slot == 1)
            room(1).QW = "";
        show(slot);
        const bool blanked = slot == 1;
        EXPECT_EQ(load.lblTotalGain.isEmpty(), blanked) << slot;
        EXPECT_EQ(load.lblTotalLoss.isEmpty(), blanked) << slot;
    }
}

// Room 1 named "na" counts as no room 1. Showing slot 5 empties the room boxes and resets the
// title, but keeps the design boxes.
TEST_F(LoadDisplay, AJobWithoutRoomOneOnlyClears)
{
    room(1).S = "na";
    calculatedRoom(5, "Den");
    load.txtRoomName = "x";
    load.txtOutsideSummer = "95";
    show(5);
    EXPECT_EQ(load.txtRoomName, QString());
    EXPECT_EQ(load.lbLloadCalcTitle, "Load Calculation Worksheet");
    EXPECT_EQ(load.txtOutsideSummer, "95"); // the Room Details boxes are left
}

// A second name that is blank after trimming, "na", or empty ends the list after Kitchen, so Hall
// in slot 3 is left out. A name with leading spaces is listed as it stands.
TEST_F(LoadDisplay, RoomListsStopAtTheFirstEmptySlot)
{
    struct Case {
        const char *second;
        QList<ListEntry> expected;
    } cases[] = {
        {"  Den", {{"Kitchen", 1}, {"  Den", 2}, {"Hall", 3}}},
        {"  ", {{"Kitchen", 1}}},
        {"na", {{"Kitchen", 1}}},
        {"", {{"Kitchen", 1}}},
    };
    for (const Case &c : cases) {
        // Emptied before each case so that names from the previous case do not remain.
        document.clearRooms();
        room(1).S = "Kitchen";
        room(2).S = c.second;
        room(3).S = "Hall";
        FillRoomList(document, load);
        FillDuctRoomList(document, duct);
        EXPECT_EQ(load.lstRoom, c.expected) << c.second;
        EXPECT_EQ(duct.lstDuctRoom, c.expected) << c.second;
    }
    // With every slot named, the list is expected to hold 30 entries.
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        room(slot).S = "Room";
    FillRoomList(document, load);
    EXPECT_EQ(load.lstRoom.size(), 30);
}

// Shows room 2 on the duct worksheet. Room 1 is named so the job has rooms. Results are set before
// members, so a member given under a result's name, such as BTU, takes the place of the result.
class DuctDisplay : public EngineTest {
protected:
    // Room 2 of a job with `members`, the load results `results` as a whole set (none given: no
    // results) and the job's `returns`, shown.
    void show(MemberTexts members, MemberTexts results = {}, const std::optional<model::ReturnSizing> &returns = {})
    {
        document.clearRooms();
        room(1).S = "Living";
        setMembers(room(2), {{"S", "Den"}});
        // An empty set means no results at all: room 2 then counts as never calculated.
        if (results.size() != 0)
            setResults(room(2), results);
        setMembers(room(2), members);
        // Passing nothing gives a job without returns.
        document.setReturns(returns);
        document.setCurrentRoom(2);
        ShowDuctRoom(document, duct);
    }
};

// BTU 612.5 shows as 612 and QW 613.5 as 614, so a half goes to the even neighbour. The 2500 CFM
// over three returns shows 833 per return (2500/3 = 833.3).
TEST_F(DuctDisplay, BoxesFollowTheirDisplayRules)
{
    // A calculated room served by three runs, in a job whose 2500 CFM take three returns.
    show({{"SQFT", "120"}, {"CUFT", "960"}, {"ROOMCFM", "401"}, {"DUCTSIZE", "10 in"}, {"GRILLSIZE", "16x6"},
          {"NUMSUPPLYRUNS", "3"}, {"ROOMCFMPEROUTLET", "133.6667"}, {"MULTIPLEDUCTSIZE", "6 in"},
          {"MULTIPLEGRILLSIZE", "x"}, {"ROOMRETURNDUCT", "13 in R"}, {"ROOMRETURNGRILL", "19x12"},
          {"DUCTNOTE", "na"}, {"A", "12"}},
         {{"BTU", "612.5"}, {"QW", "613.5"}, {"T", "0.051"}}, sizeReturns(2500, tables));
    EXPECT_EQ(duct.txtCurrentRoom, "Den");
    EXPECT_EQ(duct.txtSpaceLength, "12");
    EXPECT_EQ(duct.txtCoolingBTUH, "612");
    EXPECT_EQ(duct.txtHeatingBTUH, "614");
    EXPECT_EQ(duct.txtMultipleCFMPerReturn, "833");
    EXPECT_EQ(duct.txtMultipleNumberofReturns, "3");
    EXPECT_EQ(duct.txtAirHandlerCFM, "2500");
    EXPECT_EQ(duct.txtRoomCFM, "401");
    EXPECT_EQ(duct.txtNumberofRuns, "3");
    EXPECT_EQ(duct.txtMultipleRunCFM, "133.6667");
    EXPECT_EQ(duct.txtMultipleRunSize, "6 in");
    EXPECT_EQ(duct.txtSupplyGrillSize2, "na"); // its leading number is 0
    EXPECT_EQ(duct.txtNotes, QString());
    EXPECT_EQ(duct.txtSqFt, "120");

    // Neither calculated nor sized, in a job without returns.
    show({{"BTU", ""}, {"DUCTNOTE", "Low return"}});
    EXPECT_EQ(duct.txtCoolingBTUH, QString());
    EXPECT_EQ(duct.txtHeatingBTUH, "na");
    EXPECT_EQ(duct.txtAirHandlerCFM, QString());
    EXPECT_EQ(duct.txtRoomCFM, "0");
    EXPECT_EQ(duct.txtNumberofRuns, "na");
    EXPECT_EQ(duct.txtMultipleRunCFM, "na");
    EXPECT_EQ(duct.txtMultipleRunSize, "na");
    EXPECT_EQ(duct.txtNotes, "Low return");

    // A typed load that is not a number is shown as it stands rather than stopping the display.
    show({{"BTU", "n/a"}});
    EXPECT_EQ(duct.txtCoolingBTUH, "n/a");
}

// The label turns red and reads "Adjusted" whenever HCFM differs from DUCTCFM. An HCFM of "0"
// shows DUCTCFM instead. The texts are compared, so "400.0" against "400" counts as adjusted.
TEST_F(DuctDisplay, TheCFMPerTonLabelTellsDefaultFromAdjusted)
{
    struct Case {
        const char *hcfm;
        const char *ductcfm;
        const char *box;
        bool red;
    } cases[] = {{"400", "400", "400", false}, {"450", "400", "450", true},
                 {"0", "400", "400", false},   {"400.0", "400", "400.0", true}};
    for (const Case &c : cases) {
        show({{"HCFM", c.hcfm}, {"DUCTCFM", c.ductcfm}});
        EXPECT_EQ(duct.txtDefaultCFM, c.box);
        EXPECT_EQ(duct.lblDefaultAirHandlerCFMRed, c.red);
        EXPECT_EQ(duct.lblDefaultAirHandlerCFM,
                  c.red ? "Adjusted CFM ......................................."
                        : "Default CFM Specified in Setup ..........");
    }
}

// Once room 1's name is emptied, the job counts as empty: the CFM box clears and the notes box
// keeps its text. After that, a save from a hidden worksheet leaves room 2 untouched. A visible
// one writes the name, length and cooling BTU into room 2, the room made current by show.
TEST_F(DuctDisplay, AnEmptyJobClearsAndAHiddenWorksheetSavesNothing)
{
    show({{"ROOMCFM", "300"}});
    room(1).S = "";
    duct.txtNotes = "kept";
    ShowDuctRoom(document, duct);
    EXPECT_EQ(duct.txtRoomCFM, QString());
    EXPECT_EQ(duct.txtNotes, "kept");

    room(1).S = "Living";
    duct.txtCurrentRoom = "Study";
    duct.txtSpaceLength = "14";
    duct.txtCoolingBTUH = "9000";
    duct.visible = false;
    SaveDuctRoom(document, duct);
    EXPECT_EQ(room(2).S, "Den");
    duct.visible = true;
    SaveDuctRoom(document, duct);
    EXPECT_EQ(room(2).S, "Study");
    EXPECT_EQ(room(2).A, "14");
    EXPECT_EQ(room(2).BTU, "9000");
}

} // namespace
