// The duct sizing worksheet driven through its controls: a job of several rooms typed, sized,
// stepped through, listed, deleted and noted; the air-flow adjustment; the checks of its boxes.
//
// Sizes are worked out by hand at 400 CFM per ton with the recognisable test tables (supply band
// k: "<k+4> in" and "<k+10>x6"; return band k: "<k+6> in R" and "<k+12>x12"):
//   Living  20 x 15 x 8, 11250 BTUH: 0.9375 tons, 375 CFM (350-600: band 6), 2 runs of 187.5
//           (band 3), room return 300-400 (band 6).
//   Kitchen 14 x 12 x 8, 8437.5 BTUH: 281.25 gives 281 CFM (band 5), 2 runs of 140.5 (band 2),
//           room return 225-300 (band 5).
//   Bath    8 x 6 x 8, 1812.5 BTUH: 60.42 gives 60 CFM (band 1), one run, return band 1.
//   The three: 716 CFM, central return 700-800 (band 10), 2 returns of 358 (band 6).

#include "DuctSheetFixture.h"
#include "worksheets/DuctWorksheetDisplay.h"
#include "engine/WorkedRoom.h"
#include "shared/Twips.h"
#include "support/widgets/LongNote.h"
#include "support/TempDataFolder.h"
#include "support/widgets/OpenDocument.h"

namespace hk::test {
namespace {

using engine::LoadStop;
#include "engine/RoomLoadCases.inc"

class DuctSheet : public DuctSheetTest {
protected:
    // A new job as the defaults leave it: every slot has the setup's CFM per ton, which the
    // worksheet shows when it comes to the front.
    void prepareJob() override
    {
        JobConditions conditions = test::jobDocument().job().conditions;
        conditions.HCFM = QStringLiteral("400");
        test::jobDocument().setConditions(conditions, model::Change::Fill);
        for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
            setMembers(test::jobRooms()[slot], {{"HCFM", "400"}, {"DUCTCFM", "400"}});
    }
    // A new job on the worksheet: the setup's CFM per ton shown.
    void newJob() { ASSERT_EQ(text("txtDefaultCFM"), "400"); }
    void threeRooms()
    {
        enterRoom("Living", "20", "15", "8", "11250");
        click("cmdNextRoom");
        enterRoom("Kitchen", "14", "12", "8", "8437.5");
        click("cmdNextRoom");
        enterRoom("Bath", "8", "6", "8", "1812.5");
    }
    // Room `slot`, "Den", with the inputs of the engine's first worked room (10543.54 BTUH at 400
    // CFM per ton), its loads worked out as the load worksheet's Calculate works them out.
    void calculateDen(int slot)
    {
        calculateWorked(slot, kWorkedRooms[0], QStringLiteral("Den"));
        ASSERT_EQ(room(slot).BTU, "10543.54");
    }
    // Room `slot` with the inputs of a worked room and `changed` members, calculated as the load
    // worksheet's Calculate calculates it; the room shown stays.
    void calculateWorked(int slot, const WorkedRoom &worked, const QString &name,
                         std::initializer_list<std::pair<const char *, const char *>> changed = {})
    {
        const int shown = test::jobDocument().currentRoom();
        {
            DocumentRoom held(test::jobDocument(), slot);
            setMembers(held.record(), worked.members);
            setMembers(held.record(), changed);
            held.S = name;
        }
        ASSERT_NO_FATAL_FAILURE(calculateRooms(test::jobDocument(), {std::int16_t(slot)}));
        test::jobDocument().setCurrentRoom(shown);
    }
    // The adjustment panel opened, the installed size typed and calculated, and Apply clicked.
    void applyInstalledSize(const QString &installed)
    {
        click("CmdShowAdjustWindow");
        ASSERT_TRUE(sheet->adjustmentPanel()->isVisible()) << boxTexts().join('|').toStdString();
        type("txtUserSystemBTUH", installed);
        click("imgCalculate");
        dialogs->clear();
        click("CmdApplyAdjust");
    }
    // Whether the room on show may be left: the room list opens (and is closed again) rather than
    // "Please calculate the current room" coming up.
    bool roomMayBeLeft()
    {
        click("cmdRoomList");
        const bool listed = widget("lstDuctRoom")->isVisible();
        if (listed)
            click("cmdRoomList");
        return listed;
    }
    void expectShown(std::initializer_list<std::pair<const char *, const char *>> boxes)
    {
        for (const auto &[name, expected] : boxes)
            EXPECT_EQ(text(name), expected) << name;
    }
    test::DocumentRoom &room(int slot, test::DocumentRoom &&held = {}) { return held.open(test::jobDocument(), slot); }
};

TEST_F(DuctSheet, SeveralRoomsAreSizedSteppedThroughAndListed)
{
    newJob();
    threeRooms();
    expectShown({{"txtCurrentRoom", "Bath"}, {"txtSqFt", "48"}, {"txtCuFt", "384"}, {"txtRoomCFM", "60"},
                 {"txtDuctSize", "5 in"}, {"txtSupplyGrillSize", "11x6"}, {"txtMultipleRunSize", "na"},
                 {"txtSupplyGrillSize2", "na"}, {"txtNumberofRuns", "na"}, {"txtMultipleRunCFM", "na"},
                 {"txtRoomReturnDuctSize", "7 in R"}, {"txtRoomReturnGrillSize", "13x12"},
                 {"txtAirHandlerCFM", "716"}, {"txtReturnDuctSize", "16 in R"},
                 {"txtReturnGrillSize", "22x12"}, {"txtMultipleReturnDuctSize", "12 in R"},
                 {"txtMultipleReturnGrillSize", "18x12"}, {"txtMultipleNumberofReturns", "2"},
                 {"txtMultipleCFMPerReturn", "358"}, {"txtHeatingBTUH", "na"}, {"txtDefaultCFM", "400"}});
    EXPECT_EQ(text("lblMultipleReturnTitle"), "Multiple Returns");
    EXPECT_EQ(listed(), QStringList({"Living", "Kitchen", "Bath"}));
    EXPECT_TRUE(saveJobWaiting());
    EXPECT_TRUE(roomMayBeLeft());

    click("cmdPreviousRoom");
    expectShown({{"txtCurrentRoom", "Kitchen"}, {"txtCoolingBTUH", "8438"}, {"txtRoomCFM", "281"},
                 {"txtDuctSize", "9 in"}, {"txtMultipleRunSize", "6 in"}, {"txtNumberofRuns", "2"},
                 {"txtMultipleRunCFM", "140.5"}, {"txtRoomReturnDuctSize", "11 in R"}});
    EXPECT_EQ(room(2).BTU, "8437.5") << "stepping stores nothing";
    click("cmdPreviousRoom");
    expectShown({{"txtCurrentRoom", "Living"}, {"txtRoomCFM", "375"}, {"txtDuctSize", "10 in"},
                 {"txtMultipleRunSize", "7 in"}, {"txtMultipleRunCFM", "187.5"}, {"txtAirHandlerCFM", "716"}});
    dialogs->clear();
    click("cmdPreviousRoom");
    EXPECT_EQ(boxTexts(), QStringList{"This is the first room entry"});
    EXPECT_EQ(dialogs->shown().back().title, "Branch Duct Sizing");
    EXPECT_EQ(text("txtCurrentRoom"), "Living");
    EXPECT_EQ(widget("txtCurrentRoom"), QApplication::focusWidget());

    // The list opens under the name box, and a pick shows the room.
    click("cmdRoomList");
    EXPECT_EQ(widget("lstDuctRoom")->pos(), QPoint(twips(1320), twips(840)));
    pickRoom(2);
    EXPECT_FALSE(widget("lstDuctRoom")->isVisible());
    EXPECT_EQ(test::jobDocument().currentRoom(), 3);
    EXPECT_EQ(text("txtCurrentRoom"), "Bath");
    click("cmdRoomList");
    click("cmdRoomList");
    EXPECT_FALSE(widget("lstDuctRoom")->isVisible()) << "a second click closes it";

    // On from the last room: a blank new room that keeps its CFM per ton.
    click("cmdNextRoom");
    EXPECT_EQ(test::jobDocument().currentRoom(), 4);
    expectShown({{"txtCurrentRoom", ""}, {"txtRoomCFM", ""}, {"txtNumberofRuns", ""}, {"txtDefaultCFM", "400"}});
    EXPECT_EQ(widget("txtCurrentRoom"), QApplication::focusWidget());
}

TEST_F(DuctSheet, AChangedRoomMustBeCalculatedBeforeItIsLeftAndAPickDropsTheChange)
{
    newJob();
    enterRoom("Living", "20", "15", "8", "11250");
    click("cmdNextRoom");
    enterRoom("Kitchen", "14", "12", "8", "8437.5");
    // An arrow key changes nothing, but the room counts as changed.
    box("txtSpaceLength")->setFocus();
    QTest::keyClick(box("txtSpaceLength"), Qt::Key_Left);
    EXPECT_FALSE(roomMayBeLeft());
    dialogs->clear();
    for (const char *button : {"cmdNextRoom", "cmdPreviousRoom", "cmdRoomList"})
        click(button);
    EXPECT_EQ(boxTexts(), QStringList(3, "Please calculate the current room"));
    EXPECT_FALSE(widget("lstDuctRoom")->isVisible());
    EXPECT_EQ(test::jobDocument().currentRoom(), 2);

    // The list opened before the change still picks, and drops what was typed.
    click("imgCalculateDuct");
    ASSERT_TRUE(roomMayBeLeft());
    click("cmdRoomList");
    replace("txtSpaceWidth", QStringLiteral("99"));
    pickRoom(1);
    EXPECT_TRUE(roomMayBeLeft());
    EXPECT_EQ(text("txtCurrentRoom"), "Kitchen");
    EXPECT_EQ(text("txtSpaceWidth"), "12");
    EXPECT_EQ(room(2).B, "12");

    // New \ Next Room checks the name first, then the four sizes.
    replace("txtCurrentRoom", QStringLiteral("  "));
    dialogs->clear();
    click("cmdNextRoom");
    replace("txtCurrentRoom", QStringLiteral("Kitchen"));
    replace("txtSpaceHeight", QString());
    click("cmdNextRoom");
    EXPECT_EQ(boxTexts(), QStringList({"Please enter a name for this room",
                                       "Please supply the required length,width,height,BTUH for this room"}));
    EXPECT_EQ(test::jobDocument().currentRoom(), 2);
}

TEST_F(DuctSheet, CalculateIsOfferedOnceTheFiveInputsHoldTextAndExplainsOtherwise)
{
    newJob();
    EXPECT_FALSE(sheet->calculationDue());
    dialogs->clear();
    click("cmdCalculate");
    EXPECT_EQ(boxTexts(), QStringList{"You must specify a Room Name, Room Width, Room Height, "
                                      "and Cooling BTUH prior to calculating."});
    EXPECT_EQ(dialogs->shown().back().title, "Calculate Duct Size");
    type("txtCurrentRoom", QStringLiteral("Den"));
    type("txtSpaceLength", QStringLiteral("12"));
    type("txtSpaceWidth", QStringLiteral("10"));
    type("txtSpaceHeight", QStringLiteral("8"));
    EXPECT_FALSE(sheet->calculationDue());
    type("txtCoolingBTUH", QStringLiteral("0"));
    EXPECT_FALSE(sheet->calculationDue()) << "a load of 0 in its own box is no load";
    type("txtCurrentRoom", QStringLiteral(" "));
    EXPECT_TRUE(sheet->calculationDue()) << "in another box, any text will do";
    // Letters never reach a numeric box.
    type("txtCoolingBTUH", QStringLiteral("x,5"));
    EXPECT_EQ(text("txtCoolingBTUH"), "05");
    EXPECT_EQ(typingLimit(box("txtCoolingBTUH")), 6);
    EXPECT_EQ(typingLimit(box("txtCurrentRoom")), 40);
    // No more of a name than the room table keeps, or the job could not be saved.
    const QString longName = QStringLiteral("Master bedroom over the garage, north side, with the bay window");
    replace("txtCurrentRoom", longName);
    EXPECT_EQ(text("txtCurrentRoom"), longName.left(40));
}

// A text pasted into a numeric box passes the key filter, and the yellow Calculate takes no
// focus: Calculate checks the four boxes itself and stores nothing while one is no number.
TEST_F(DuctSheet, CalculateRefusesAPastedValueThatIsNoNumberAndStoresNothing)
{
    newJob();

    enterRoom("Living", "20", "15", "8", "11250");
    const RoomRecord before = room(1);
    replace("txtCurrentRoom", QStringLiteral("Great Room"));
    box("txtSpaceWidth")->setText(QStringLiteral("1.2.3"));
    box("txtCurrentRoom")->setFocus();
    ASSERT_TRUE(sheet->calculationDue());
    dialogs->clear();
    click("imgCalculateDuct");
    EXPECT_EQ(boxTexts(), QStringList{"Please check input Value"});
    EXPECT_EQ(dialogs->shown().back().title, "Width of Space");
    EXPECT_EQ(QApplication::focusWidget(), widget("txtSpaceWidth"));
    EXPECT_EQ(room(1).S, before.S);
    EXPECT_EQ(room(1).B, before.B);
    EXPECT_TRUE(sheet->calculationDue());
}

TEST_F(DuctSheet, LeavingANumericBoxThatHoldsNoNumberIsRefusedUnderItsTitle)
{
    newJob();
    const struct {
        const char *box, *title;
    } boxes[] = {{"txtSpaceLength", "Length of Space"},
                 {"txtSpaceWidth", "Width of Space"},
                 {"txtSpaceHeight", "Height of Space"},
                 {"txtCoolingBTUH", "Design Cooling BTUH for Space"}};
    for (const auto &b : boxes) {
        replace(b.box, QStringLiteral("1..2"));
        EXPECT_EQ(backColour(widget(b.box)), classicColour(colour::Yellow)) << b.box;
        dialogs->clear();
        QTest::keyClick(widget(b.box), Qt::Key_Tab);
        EXPECT_EQ(boxTexts(), QStringList{"Please check input Value"}) << b.box;
        EXPECT_EQ(dialogs->shown().back().title, b.title);
        EXPECT_EQ(QApplication::focusWidget(), widget(b.box));
        replace(b.box, QStringLiteral("12"));
        QTest::keyClick(widget(b.box), Qt::Key_Tab);
        EXPECT_EQ(backColour(widget(b.box)), classicColour(colour::White)) << b.box;
    }
}

TEST_F(DuctSheet, DeleteRoomAsksThenRemovesTheRoomAndSizesTheJobAgain)
{
    newJob();
    threeRooms();
    click("cmdPreviousRoom");
    test::jobDocument().markSaved();
    const QString shown = text("txtCurrentRoom");
    const RoomRecord before = room(2);
    // No, the default, changes nothing.
    dialogs->clear();
    click("cmdDeleteRoom");
    EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Delete the room ") + shown + QLatin1Char('?')});
    EXPECT_EQ(lastBox().title, "Delete Room");
    EXPECT_EQ(lastBox().buttons, Buttons::YesNoDefaultNo);
    EXPECT_EQ(text("txtCurrentRoom"), shown);
    EXPECT_EQ(room(2).S, before.S);
    EXPECT_FALSE(saveJobWaiting());

    dialogs->answerNext(answer::Yes);
    click("cmdDeleteRoom");
    EXPECT_EQ(room(2).S, "Bath");
    EXPECT_TRUE(room(3).isEmptySlot());
    EXPECT_EQ(text("txtCurrentRoom"), "Bath");
    EXPECT_EQ(listed(), QStringList({"Living", "Bath"}));
    // 375 + 60 CFM: central return 400-500 (band 7).
    EXPECT_EQ(text("txtAirHandlerCFM"), "435");
    EXPECT_EQ(text("txtReturnDuctSize"), "13 in R");
    EXPECT_TRUE(saveJobWaiting());
    EXPECT_EQ(test::jobDocument().currentRoom(), 2) << "the load worksheet shows the room in its place";

    // Deleting the only room leaves the worksheet blank.
    dialogs->answerNext(answer::Yes);
    click("cmdDeleteRoom");
    click("cmdPreviousRoom");
    dialogs->answerNext(answer::Yes);
    click("cmdDeleteRoom");
    EXPECT_TRUE(room(1).isEmptySlot());
    EXPECT_EQ(text("txtCurrentRoom"), "");
    EXPECT_EQ(text("txtRoomCFM"), "");
}

TEST_F(DuctSheet, TheNoteIsTheRoomsNoteAndChangesTheJobUnderANamedRoom)
{
    newJob();
    enterRoom("Living", "20", "15", "8", "11250");
    click("cmdNextRoom");
    enterRoom("Kitchen", "14", "12", "8", "8437.5");
    test::jobDocument().markSaved();
    type("txtNotes", QStringLiteral("Undercut door"));
    QTest::keyClick(widget("txtNotes"), Qt::Key_Return);
    QTest::keyClicks(widget("txtNotes"), QStringLiteral("Return in hall"));
    EXPECT_EQ(room(2).DUCTNOTE, "Undercut door\r\nReturn in hall");
    EXPECT_TRUE(saveJobWaiting());
    EXPECT_TRUE(roomMayBeLeft()) << "a note is no change of the room's sizes";

    click("cmdPreviousRoom");
    EXPECT_EQ(qobject_cast<QPlainTextEdit *>(widget("txtNotes"))->toPlainText(), "");
    click("cmdNextRoom");
    EXPECT_EQ(qobject_cast<QPlainTextEdit *>(widget("txtNotes"))->toPlainText(), "Undercut door\nReturn in hall");

    // Under a room without a name the note is kept, but the job counts as saved.
    click("cmdNextRoom");
    test::jobDocument().markSaved();
    type("txtNotes", QStringLiteral("Later"));
    EXPECT_EQ(room(3).DUCTNOTE, "Later");
    EXPECT_FALSE(saveJobWaiting());
}

// A stored note of any length is shown at once: its start, read-only, as every long text is; the
// room keeps it whole through the steps, and a short note is written in again.
TEST_F(DuctSheet, ALongNoteIsShownInPartAndKeptWhole)
{
    newJob();
    enterRoom("Living", "20", "15", "8", "11250");
    click("cmdNextRoom");
    enterRoom("Kitchen", "14", "12", "8", "8437.5");
    const QString note = longNote('x');
    room(1).DUCTNOTE = note;
    test::jobDocument().markSaved();
    auto *box = qobject_cast<QPlainTextEdit *>(widget("txtNotes"));

    click("cmdPreviousRoom");
    expectShownInPart(box, note);
    click("cmdNextRoom");
    expectShownToWrite(box, QString());
    click("cmdPreviousRoom");
    EXPECT_EQ(room(1).DUCTNOTE, note) << "showing it cut nothing";
    EXPECT_FALSE(test::jobDocument().isUnsaved());
}

// Hidden, as the program keeps it behind the load worksheet, the worksheet shows nothing for the
// rooms stepped through there; it shows the room it is on as it comes up again.
TEST_F(DuctSheet, AHiddenWorksheetCatchesUpAsItComesUp)
{
    newJob();
    threeRooms();
    sheet->hide();
    int shown = 0;
    QObject::connect(box("txtCurrentRoom"), &QLineEdit::textChanged, [&shown] { ++shown; });
    QObject::connect(box("txtRoomCFM"), &QLineEdit::textChanged, [&shown] { ++shown; });
    for (int slot : {1, 2, 1, 2})
        test::jobDocument().setCurrentRoom(slot);
    {
        DocumentRoom living(test::jobDocument(), 1);
        living.S = QStringLiteral("Living Room");
    }
    EXPECT_EQ(shown, 0);

    sheet->showForm();
    QApplication::processEvents();
    EXPECT_EQ(text("txtCurrentRoom"), "Kitchen");
    EXPECT_EQ(text("txtRoomCFM"), "281");
    EXPECT_EQ(listed(), QStringList({"Living Room", "Kitchen", "Bath"}));
}

TEST_F(DuctSheet, TheAdjustmentGivesEveryRoomTheInstalledSystemsAirFlow)
{
    newJob();
    threeRooms();
    calculateDen(4);
    click("cmdPreviousRoom");
    click("cmdPreviousRoom");
    test::jobDocument().markSaved();
    auto *panel = sheet->adjustmentPanel();
    click("CmdShowAdjustWindow");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPoint(twips(2280), twips(360)));
    // 11250 + 8437.5 + 1812.5 typed and the den's 10543.54 calculated.
    EXPECT_EQ(text("lblCalculatedSystemSize"), "32,044");
    EXPECT_EQ(text("lblDefaultCFM"), "400");

    // Apply before Calculate is refused; nothing changes.
    dialogs->clear();
    click("CmdApplyAdjust");
    EXPECT_EQ(boxTexts(), QStringList{"Please calculate an Adjusted CFM for the installed system first.\r"
                                      "The Adjusted CFM must lie between 1 and 32767."});
    EXPECT_EQ(room(3).HCFM, "400");
    EXPECT_FALSE(saveJobWaiting());

    // 400 x 50550 / 32044 is 631.0: 631 CFM per ton.
    type("txtUserSystemBTUH", QStringLiteral("50550"));
    click("imgCalculate");
    EXPECT_EQ(text("lblNewCFM"), "631");
    EXPECT_FALSE(widget("imgCalculate")->isVisible());
    dialogs->clear();
    click("CmdApplyAdjust");
    EXPECT_EQ(boxTexts(), QStringList{"All rooms have been recalculated to reflect your changes."});
    EXPECT_EQ(dialogs->shown().back().title, "Recalculate All Rooms");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(saveJobWaiting());
    EXPECT_EQ(text("lblDefaultAirHandlerCFM"), worksheets::AdjustedCfmCaption);
    EXPECT_TRUE(red("lblDefaultAirHandlerCFM"));
    // Living: 0.9375 x 631 = 591.6, 592 CFM in 3 runs of 197.3333. The den's duct gain follows
    // the air flow, 30.04 at 400 CFM per ton and 37.89 at 631: 10551.39 BTUH, 0.8793 tons, 554.8
    // CFM. The house 592 + 444 + 95 + 555 in two returns of 843.
    expectShown({{"txtCurrentRoom", "Living"}, {"txtDefaultCFM", "631"}, {"txtRoomCFM", "592"},
                 {"txtNumberofRuns", "3"}, {"txtMultipleRunCFM", "197.3333"}, {"txtAirHandlerCFM", "1686"},
                 {"txtMultipleCFMPerReturn", "843"}});
    EXPECT_EQ(text("lblMultipleReturnTitle"), "Multiple Returns (Less than 1000 CFM each)");
    EXPECT_EQ(room(2).ROOMCFM, "444");
    EXPECT_EQ(room(3).ROOMCFM, "95");
    EXPECT_EQ(room(4).BTU, "10551.39");
    EXPECT_EQ(room(4).ROOMCFM, "555");
    for (int slot : {1, 4, 30})
        EXPECT_EQ(room(slot).DUCTCFM, "631") << slot;

    // The next room display shows the new CFM per ton still as adjusted: Setup's is 400.
    click("cmdNextRoom");
    EXPECT_EQ(text("txtDefaultCFM"), "631");
    EXPECT_EQ(text("lblDefaultAirHandlerCFM"), worksheets::AdjustedCfmCaption);
    EXPECT_TRUE(red("lblDefaultAirHandlerCFM"));
    // And so after a save (the worksheet comes to the front again once its notice is closed).
    test::jobDocument().markSaved();
    sheet->hide();
    sheet->showForm();
    EXPECT_EQ(text("txtDefaultCFM"), "631");
    EXPECT_EQ(text("lblDefaultAirHandlerCFM"), worksheets::AdjustedCfmCaption);
    EXPECT_TRUE(red("lblDefaultAirHandlerCFM"));

    // An installed size no house's system has is refused by its range, and so is its Apply (one
    // whose CFM per ton a room cannot hold is refused as AirFlowAdjustmentTest shows).
    click("CmdShowAdjustWindow");
    type("txtUserSystemBTUH", QStringLiteral("99999999999"));
    dialogs->clear();
    click("imgCalculate");
    click("CmdApplyAdjust");
    EXPECT_EQ(boxTexts(), QStringList({"Installed System Cooling BTUH must be between 0 and 10,000,000.",
                                       "Please calculate an Adjusted CFM for the installed system first.\r"
                                       "The Adjusted CFM must lie between 1 and 32767."}));
    EXPECT_EQ(room(1).HCFM, "631");
    click("CmdAdjustCancel");
    EXPECT_FALSE(panel->isVisible());
}

// A job keeping no design CFM per ton of its own (its HCFM empty or 0) adjusts from the design
// data's, which Apply leaves: the same installed size entered again gives the same air flow,
// never one compounded from the rooms an earlier Apply changed.
TEST_F(DuctSheet, TheSameInstalledSizeGivesTheSameAirFlowOnAJobKeepingNoDesign)
{
    TempDataFolder folder;
    appState().ProgramFolder = folder.path();
    QualityOptions normal;
    normal.optnNormal = true;
    sheet->setQualityOptions(normal);
    for (const char *kept : {"", "0"}) {
        SCOPED_TRACE(std::string("kept: ") + kept);
        JobConditions conditions = test::jobDocument().job().conditions;
        conditions.HCFM = QLatin1String(kept);
        test::jobDocument().setConditions(conditions, model::Change::Fill);
        for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
            DocumentRoom held(test::jobDocument(), slot);
            setMembers(held.record(), {{"HCFM", "400"}, {"DUCTCFM", "400"}});
        }
        if (*kept == '\0')
            threeRooms();
        calculateDen(4);
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(time);
            click("CmdShowAdjustWindow");
            ASSERT_TRUE(sheet->adjustmentPanel()->isVisible()) << boxTexts().join('|').toStdString();
            EXPECT_EQ(text("lblDefaultCFM"), "400");
            type("txtUserSystemBTUH", QStringLiteral("50550"));
            click("imgCalculate");
            EXPECT_EQ(text("lblNewCFM"), "631");
            dialogs->clear();
            click("CmdApplyAdjust");
            EXPECT_EQ(boxTexts(), QStringList{"All rooms have been recalculated to reflect your changes."});
            EXPECT_EQ(room(1).HCFM, "631");
            EXPECT_EQ(room(4).BTU, "10551.39");
        }
    }
}

// A room the load rules give a heat gain below 0 (a cool slab under conditioned space) is
// shown with it; Apply New CFM on that room is no typing of it, and no range refuses it.
TEST_F(DuctSheet, AnAdjustmentAppliesOnARoomWhoseCalculatedLoadIsBelowZero)
{
    newJob();
    calculateDen(1);
    calculateWorked(2, kWorkedRooms[5], QStringLiteral("Cellar"), {{"A", "10"}, {"B", "10"}});
    ASSERT_TRUE(room(2).BTU.startsWith(QLatin1Char('-'))) << room(2).BTU.toStdString();
    test::jobDocument().setCurrentRoom(2);
    const QString shownLoad = text("txtCoolingBTUH");
    ASSERT_TRUE(shownLoad.startsWith(QLatin1Char('-'))) << shownLoad.toStdString();
    test::jobDocument().markSaved();

    ASSERT_NO_FATAL_FAILURE(applyInstalledSize(QStringLiteral("12000")));
    EXPECT_EQ(boxTexts(), QStringList{"All rooms have been recalculated to reflect your changes."});
    EXPECT_FALSE(sheet->adjustmentPanel()->isVisible());
    EXPECT_NE(room(1).HCFM, "400");
    EXPECT_EQ(room(2).HCFM, room(1).HCFM);
    EXPECT_TRUE(saveJobWaiting());
}

// A size stored in exponent form ("1.780E+01", as the load calculation reads it: 17.8 ft) is
// shown whole, so the adjustment reads the size the room has, never a cut "1.780E".
TEST_F(DuctSheet, AStoredSizeInExponentFormIsShownWholeAndTheAdjustmentApplies)
{
    newJob();
    calculateWorked(1, kWorkedRooms[0], QStringLiteral("Den"), {{"B", "1.780E+01"}, {"A", "1.5E+01"}});
    ASSERT_FALSE(room(1).BTU.isEmpty());
    test::jobDocument().setCurrentRoom(2);
    test::jobDocument().setCurrentRoom(1);
    EXPECT_EQ(text("txtSpaceWidth"), "1.780E+01");
    EXPECT_EQ(text("txtSpaceLength"), "1.5E+01");
    test::jobDocument().markSaved();

    ASSERT_NO_FATAL_FAILURE(applyInstalledSize(QStringLiteral("12000")));
    EXPECT_EQ(boxTexts(), QStringList{"All rooms have been recalculated to reflect your changes."});
    EXPECT_EQ(room(1).B, "1.780E+01");
    EXPECT_EQ(room(1).A, "1.5E+01") << "never taken as 1.5";
    EXPECT_EQ(room(1).SQFT, "267") << "15 x 17.8";

    // Typing in the box stops at six characters again once the text is shortened.
    replace("txtSpaceWidth", QStringLiteral("12"));
    type("txtSpaceWidth", QStringLiteral("34567"));
    EXPECT_EQ(text("txtSpaceWidth"), "123456");
}

TEST_F(DuctSheet, TheAdjustmentWaitsForACalculatedLoad)
{
    newJob();
    enterRoom("Living", "20", "15", "8", "11250");
    dialogs->clear();
    click("CmdShowAdjustWindow");
    EXPECT_EQ(boxTexts(), QStringList{"System Size cannot be adjusted until load has been calculated"});
    EXPECT_EQ(dialogs->shown().back().title, "Adjust System Size");
    EXPECT_FALSE(sheet->adjustmentPanel()->isVisible());
}

// Save Job waits for the calculation as the shell's does (WorksheetShellTest). A new job first
// saved here counts as loaded once the job keeps an all-rooms heat loss, which the load worksheet
// shows: rooms sized from a typed cooling load have none.
TEST_F(DuctSheet, SaveJobTellsWhetherTheJobKeepsATotalHeatLoss)
{
    newJob();
    enterRoom("Den", "12", "10", "8", "6000");
    typeCustomerNote();
    click("imgSaveDuct");
    calculateDen(2);
    typeCustomerNote();
    click("imgSaveDuct");
    EXPECT_EQ(loadTotalShown, QList<bool>({false, true}));
    EXPECT_FALSE(saveJobWaiting());
    EXPECT_EQ(saves, 2);
}

TEST_F(DuctSheet, TheShellPlacesTheWindowAndShowsTheCfmPerTonOnEachActivation)
{
    EXPECT_EQ(sheet->windowTitle(), "Hestwick Kelvoran - Branch Duct Sizing");
    QStringList captions, names;
    for (QAction *action : sheet->menuBar()->actions()) {
        captions << action->text();
        names << action->objectName();
    }
    EXPECT_EQ(captions, QStringList({"Main Menu", "Load Calc", "Heating Cost", "Cooling Cost", "Payback Analysis",
                                     "Prepare Bid", "Help"}));
    EXPECT_EQ(names, QStringList({"MainMenuBar", "LoadBar", "HeatingBar", "CoolingBar", "PaybackBar", "BidBar",
                                  "HelpBar"}));
    EXPECT_EQ(text("cmdCustomerInfo"), "Customer");

    // Moved and resized by the user, it goes back to the main menu's place and size.
    setMembers(room(1), {{"HCFM", "450"}, {"DUCTCFM", "400"}});
    sheet->move(300, 200);
    sheet->resize(200, 100);
    sheet->hide();
    sheet->showForm();
    EXPECT_EQ(sheet->pos(), home.pos());
    EXPECT_EQ(sheet->widthTwips(), 9600);
    EXPECT_EQ(sheet->heightTwips(), 7200);
    EXPECT_EQ(text("txtDefaultCFM"), "450");
    EXPECT_EQ(text("lblDefaultAirHandlerCFM"), worksheets::AdjustedCfmCaption);
    EXPECT_TRUE(red("lblDefaultAirHandlerCFM"));

    setMembers(room(1), {{"HCFM", "0"}});
    sheet->hide();
    sheet->showForm();
    EXPECT_EQ(text("txtDefaultCFM"), "400");
    EXPECT_EQ(text("lblDefaultAirHandlerCFM"), worksheets::DefaultCfmCaption);
    EXPECT_FALSE(red("lblDefaultAirHandlerCFM"));

    // Every control stands within the client area, above the window's lower edge.
    for (QWidget *control : sheet->client()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->objectName() == QLatin1String("PixBackground"))
            continue;
        EXPECT_LE(control->geometry().bottom(), 6315 / 15) << control->objectName().toStdString();
        EXPECT_LE(control->geometry().right(), 9480 / 15) << control->objectName().toStdString();
    }
}

// The question and the way back to the main menu are the shell's (WorksheetShellTest).
TEST_F(DuctSheet, MainMenuDropsTheJobFromTheBoxesAndClearsAndHidesTheLoadWorksheet)
{
    newJob();
    enterRoom("Living", "20", "15", "8", "11250");
    dialogs->answerNext(answer::No);
    choose("MainMenuBar");
    EXPECT_TRUE(room(1).S.isEmpty());
    EXPECT_EQ(text("txtCurrentRoom"), "");
    EXPECT_EQ(text("txtRoomCFM"), "");
    EXPECT_EQ(loadCleared, 1);
    EXPECT_EQ(loadHidden, 1);
}

} // namespace
} // namespace hk::test

namespace hk::test {
namespace {

// What is typed in a room box stays in the worksheet, never in the job or its document, until
// Calculate takes it into the room; the next room empties the boxes.
TEST_F(DuctSheet, TheRoomBoxesKeepWhatIsTypedUntilCalculateTakesIt)
{
    newJob();
    const model::JobParts unsavedBefore = test::jobDocument().unsaved();
    replace("txtCurrentRoom", "Living");
    replace("txtSpaceLength", "20");
    replace("txtSpaceWidth", "14");
    replace("txtSpaceHeight", "8");
    replace("txtCoolingBTUH", "11250");
    replace("txtSpaceWidth", "15");
    EXPECT_TRUE(test::jobDocument().room(1).isEmptySlot()) << "typed, not yet the room's";
    EXPECT_EQ(test::jobDocument().unsaved(), unsavedBefore);
    EXPECT_FALSE(roomMayBeLeft());

    click("imgCalculateDuct");
    EXPECT_EQ(room(1).S, "Living");
    EXPECT_EQ(room(1).B, "15");
    EXPECT_EQ(text("txtSqFt"), "300");
    click("cmdNextRoom");
    for (const char *name : {"txtCurrentRoom", "txtSpaceLength", "txtSpaceWidth", "txtSpaceHeight", "txtCoolingBTUH"})
        EXPECT_EQ(text(name), "") << name;
}

// A room no house has is refused by its caption and range, and nothing stored.
TEST_F(DuctSheet, CalculateRefusesARoomBoxBeyondItsRangeAndStoresNothing)
{
    newJob();
    enterRoom("Living", "20", "15", "8", "11250");
    const RoomRecord before = room(1);
    replace("txtSpaceLength", QStringLiteral("9999999"));
    ASSERT_TRUE(sheet->calculationDue());
    dialogs->clear();
    click("imgCalculateDuct");
    EXPECT_EQ(boxTexts(), QStringList{"Room Length must be between 0 and 500."});
    EXPECT_EQ(dialogs->shown().back().title, "Length of Space");
    EXPECT_EQ(QApplication::focusWidget(), widget("txtSpaceLength"));
    EXPECT_EQ(room(1).A, before.A);
    EXPECT_TRUE(sheet->calculationDue());

    replace("txtSpaceLength", QStringLiteral("500"));
    dialogs->clear();
    click("imgCalculateDuct");
    EXPECT_FALSE(sheet->calculationDue());
    EXPECT_EQ(room(1).A, "500");
}

} // namespace
} // namespace hk::test

namespace hk::test {
namespace {

// Whichever window changes the job, the worksheet shows its current room as the job now holds it,
// at once: the room's boxes, its sizes, the job's returns and their caption, the room list.
TEST_F(DuctSheet, ShowsTheCurrentRoomAndTheReturnsAsTheJobNowHoldsThem)
{
    newJob();
    enterRoom("Living", "20", "15", "8", "11250");
    model::JobDocument &document = test::jobDocument();
    model::Room living = document.room(1);
    living.name = QStringLiteral("Great Room");
    living.numbers.A = model::TypedNumber(QStringLiteral("22"));
    living.ducts->roomCFM = 400;
    living.ducts->runs = 1;
    living.ducts->cfmPerRun = 0;
    living.ducts->perRun = {};
    document.setRoom(1, living);
    expectShown({{"txtCurrentRoom", "Great Room"}, {"txtSpaceLength", "22"}, {"txtRoomCFM", "400"},
                 {"txtNumberofRuns", "na"}, {"txtMultipleRunCFM", "na"}, {"txtMultipleRunSize", "na"}});
    EXPECT_EQ(listed(), QStringList{"Great Room"});

    model::ReturnSizing returns = *document.job().returns;
    returns.allRoomsCFM = 1200;
    returns.count = 2;
    returns.cfmPerReturn = 600.5f;
    returns.overThousand = true;
    document.setReturns(returns);
    expectShown({{"txtAirHandlerCFM", "1200"}, {"txtMultipleNumberofReturns", "2"}, {"txtMultipleCFMPerReturn", "600"}});
    EXPECT_EQ(text("lblMultipleReturnTitle"), "Multiple Returns (Less than 1000 CFM each)");
    document.setReturns(std::nullopt);
    expectShown({{"txtAirHandlerCFM", ""}, {"txtReturnDuctSize", ""}, {"txtMultipleCFMPerReturn", ""}});
    EXPECT_EQ(text("lblMultipleReturnTitle"), "Multiple Returns");
}

// A room as it stands in the job: before it is sized its air flow reads "0" and what one run has
// not reads "na"; its cooling and heating loads to the whole BTUH (halves to even); a room not
// yet named shows blank boxes but for its CFM per ton and its note.
TEST_F(DuctSheet, ShowsEachStateOfARoomByOneRule)
{
    newJob();
    model::JobDocument &document = test::jobDocument();
    model::Room typed;
    typed.name = QStringLiteral("Den");
    typed.numbers.A = model::TypedNumber(QStringLiteral("12"));
    typed.numbers.B = model::TypedNumber(QStringLiteral("10"));
    typed.numbers.H = model::TypedNumber(QStringLiteral("8"));
    typed.numbers.HCFM = typed.numbers.DUCTCFM = model::TypedNumber(QStringLiteral("400"));
    typed.typedCoolingLoad = model::TypedNumber(QStringLiteral("1500.5"));
    model::Room calculated = typed;
    calculated.name = QStringLiteral("Study");
    calculated.loads = model::RoomLoadResults{};
    calculated.loads->BTU = 2501.5f;
    calculated.loads->QW = 9554.154f;
    model::Room unnamed;
    unnamed.numbers.HCFM = model::TypedNumber(QStringLiteral("450"));
    unnamed.numbers.DUCTCFM = model::TypedNumber(QStringLiteral("400"));
    unnamed.ductNote = QStringLiteral("Later");
    // Not yet saved: an empty DUCTCFM stands for the room's HCFM, as a save stores it.
    model::Room unsaved;
    unsaved.numbers.HCFM = model::TypedNumber(QStringLiteral("400"));
    document.setRoom(1, typed);
    document.setRoom(2, calculated);
    document.setRoom(3, unnamed);
    document.setRoom(4, unsaved);

    const struct {
        int slot;
        const char *name, *cooling, *heating, *roomCfm, *runs, *cfmPerTon, *note;
        bool adjusted;
    } cases[] = {
        {1, "Den", "1500", "na", "0", "na", "400", "", false},
        {2, "Study", "2502", "9554", "0", "na", "400", "", false},
        {3, "", "", "", "", "", "450", "Later", true},
        {4, "", "", "", "", "", "400", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.slot);
        document.setCurrentRoom(c.slot);
        expectShown({{"txtCurrentRoom", c.name}, {"txtCoolingBTUH", c.cooling}, {"txtHeatingBTUH", c.heating},
                     {"txtRoomCFM", c.roomCfm}, {"txtNumberofRuns", c.runs}, {"txtDefaultCFM", c.cfmPerTon},
                     {"txtSqFt", ""}, {"txtNotes", c.note}});
        EXPECT_EQ(red("lblDefaultAirHandlerCFM"), c.adjusted);
        EXPECT_EQ(text("lblDefaultAirHandlerCFM"), c.adjusted ? worksheets::AdjustedCfmCaption : worksheets::DefaultCfmCaption);
    }
    EXPECT_EQ(listed(), QStringList({"Den", "Study"}));
}

// What is typed in the room boxes stays there until the room is calculated, left or picked
// again, whatever else changes the room meanwhile (its note here).
TEST_F(DuctSheet, WhatIsTypedInTheRoomBoxesOutlastsANote)
{
    newJob();
    enterRoom("Living", "20", "15", "8", "11250");
    replace("txtSpaceWidth", QStringLiteral("16"));
    type("txtNotes", QStringLiteral("Undercut door"));
    EXPECT_EQ(room(1).DUCTNOTE, "Undercut door");
    EXPECT_EQ(text("txtSpaceWidth"), "16");
    EXPECT_TRUE(sheet->calculationDue());
    click("imgCalculateDuct");
    EXPECT_EQ(room(1).B, "16");
    EXPECT_EQ(text("txtSqFt"), "320");
}

} // namespace
} // namespace hk::test

namespace hk::test {
namespace {

// A job only opened offers no calculation: the key that opened it (Enter in the customer
// window) is released in the room box the focus moved to, and that release once turned
// Calculate yellow; nor does the offer of the room typed before the job was opened stay.
TEST_F(DuctSheet, AJobOnlyOpenedOffersNoCalculation)
{
    newJob();
    threeRooms();
    replace("txtCoolingBTUH", "1900");
    ASSERT_TRUE(sheet->calculationDue());
    sheet->openJob(JobOpening{.newJob = false, .customerName = QStringLiteral("Smith")});
    QApplication::processEvents();
    EXPECT_EQ(text("txtCurrentRoom"), "Living");
    EXPECT_FALSE(sheet->calculationDue());
    QTest::keyRelease(box("txtCurrentRoom"), Qt::Key_Return);
    EXPECT_FALSE(sheet->calculationDue());
    // A key pressed and released in the box is typing, and offers it.
    QTest::keyClick(box("txtCurrentRoom"), Qt::Key_End);
    EXPECT_TRUE(sheet->calculationDue());
}

} // namespace
} // namespace hk::test
