// The heating cost worksheet driven as the user drives it: the boxes a job shows, Calculate and
// its explanations, the locked boxes' notice, the refusals, Save Job and its take-over. What it
// shares with the cooling one is tested once in CostWorksheetTest.cpp, the shell's part in
// WorksheetShellTest.cpp.

#include "OpenedSheetFixture.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/PendingActionPair.h"
#include "engine/CostWorksheetFill.h"
#include "worksheets/HeatingCostWorksheet.h"
#include "support/widgets/TextFits.h"

#include <QLabel>
#include <QRegularExpression>
#include "support/widgets/OpenDocument.h"

namespace hk::test {
namespace {

using worksheets::HeatingCostWorksheet;

class HeatingCostWorksheetTest : public OpenedSheetTest<HeatingCostWorksheet> {
protected:
    // A job of 34130 BTUH over 5000 degree days at 5 F outside, with round prices and 80 %
    // appliances; the heat contents are the job's.
    void showTypicalJob()
    {
        // Starts from the open job's conditions and writes the three heat contents into the job
        // first, so the job holds the same values that showJob puts in the locked boxes below.
        JobConditions job = test::openJob().conditions;
        job.NGOUTPUT = 100000;
        job.LPOUTPUT = 91500;
        job.OILOUTPUT = 138000;
        job.IW = QStringLiteral("70");
        // Stores the adjusted conditions with Change::Fill before the sheet is shown, so the sheet
        // reads a job that already carries these values.
        test::jobDocument().setConditions(job, model::Change::Fill);
        // Every box gets a value, so Calculate is offered at once. The designated initialisers
        // must keep the declaration order of the showJob argument type.
        sheet->showJob({.heatLoss = "34130",   .degreeDays = "5000",  .outsideWinter = "5",
                        .elecCost = "0.10",    .heatPumpCop = "2",    .lpGasCost = "2.00",
                        .lpGasEff = "80",      .ngasCost = "1.00",    .ngasEff = "80",
                        .fuelOilCost = "3.00", .fuelOilEff = "80",    .lpOutput = "91500",
                        .ngOutput = "100000",  .oilOutput = "138000"},
                       QStringLiteral("Estimated Seasonal Heating Costs for Ann Smith"), QStringLiteral("Heat note"));
    }
};

TEST_F(HeatingCostWorksheetTest, AJobWithEveryValueIsCalculatedIntoTheTableAndTheJob)
{
    showTypicalJob();
    EXPECT_EQ(text("lblHeatingCostTitle"), "Estimated Seasonal Heating Costs for Ann Smith");
    // Before Calculate the cost table holds its blank "0.00" and no dollar figures.
    EXPECT_EQ(text("lblNGCost1"), "0.00");
    // Every needed box is filled, so Calculate is due. The assertion stops the test here because
    // the click below would prove nothing otherwise.
    ASSERT_TRUE(sheet->calculationDue());
    click("imgCalculate");
    // Streams the last message box's text so that an unexpected refusal shows its own wording.
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    // Worked out by hand in single-precision inputs (tests/gui/worksheets/cost_reference.py rules):
    // Q = 34130 x 24 x 5000 BTU; 80 F divides by 60 degrees, 68 F by 72.
    const std::pair<const char *, const char *> expected[] = {
        {"lblNGCost1", "$853.25"},      {"lblElectricCost1", "$2000.00"},  {"lblLPCost1", "$1865.03"},
        {"lblHeatPump1", "$1000.00"},   {"lblFuelOil1", "$1854.89"},       {"LblNGCost13", "$711.04"},
        {"lblElectricCost13", "$1666.67"}, {"lblLPCost13", "$1554.19"},    {"lblHeatPump13", "$833.33"},
        {"lblFuelOil13", "$1545.74"},
    };
    // Natural gas traced: 34130 x 24 x 5000 = 4,095,600,000 BTU, over 100000 x 0.80 is 51195,
    // times $1.00 is 51195, over 60 is $853.25 and over 72 is $711.04. Electric at 3413 BTU per
    // kWh is 1,200,000 kWh x $0.10 / 60 = $2000.00, and the heat pump at COP 2 halves that to
    // $1000.00.
    for (const auto &[name, cost] : expected)
        EXPECT_EQ(text(name), QLatin1String(cost)) << name;
    // Calculate marks lbl70 and the fuel oil cell lblFuelOil11 in red, while its neighbour
    // lblFuelOil10 stays plain.
    EXPECT_TRUE(red("lbl70"));
    EXPECT_TRUE(red("lblFuelOil11"));
    EXPECT_FALSE(red("lblFuelOil10"));
    // A finished calculation is no longer due, and the new figures leave Save Job waiting.
    EXPECT_FALSE(sheet->calculationDue());
    EXPECT_TRUE(saveJobWaiting());
    // Calculate itself writes the degree days and prices into the job as floats, so they are
    // compared with float literals such as 0.1f.
    const JobConditions &job = test::openJob().conditions;
    EXPECT_EQ(job.DEGREEDAYS, 5000.0f);
    EXPECT_EQ(job.ELECCOST, 0.1f);
    EXPECT_EQ(job.FUELOILCOST, 3.0f);
    EXPECT_EQ(job.HEATBTUH.text(), QString()); // the heat loss reaches the job at Save Job only
}

TEST_F(HeatingCostWorksheetTest, CalculateRefusesAZeroEfficiencyAndLeavesTheTableAsItWas)
{
    showTypicalJob();
    click("imgCalculate");
    // The zero is typed after a successful Calculate, so the table already holds figures that the
    // refusal must leave alone.
    replaceKeys(box("txtEFFLPGas"), QStringLiteral("0"));
    // Zero still counts as a value, so Calculate stays due and the range check is what refuses it.
    ASSERT_TRUE(sheet->calculationDue());
    click("imgCalculate");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(lastBox().title, "Calculate");
    EXPECT_TRUE(lastBox().text.startsWith("L.P. Gas Appliance Efficiency")) << lastBox().text.toStdString();
    // A division by the zero efficiency must not leak into the message as an infinity.
    EXPECT_FALSE(lastBox().text.contains("inf"));
    // The refused Calculate leaves the figure from the first Calculate in place.
    EXPECT_EQ(text("lblLPCost1"), "$1865.03");
}

TEST_F(HeatingCostWorksheetTest, TheGreyCalculateExplainsAndTheLockedBoxesShowTheirNotice)
{
    // With no job shown, only the grey cmdCalculate is present, and clicking it explains what is
    // needed. Lines in the text are split with \r.
    click("cmdCalculate");
    EXPECT_EQ(lastBox().text, "Values for all Heating Operating Cost factors (including Total Heat Loss, "
                              "Electric Cost per K.W.H., etc.) are required to calculate.\rWhen all conditions "
                              "have been met, the CALCULATE button will turn yellow.");
    showTypicalJob();
    box("txtNGOutput")->setFocus();
    // Typing into a locked box brings up its notice and leaves its value unchanged.
    QTest::keyClick(box("txtNGOutput"), Qt::Key_5);
    EXPECT_EQ(lastBox().title, "Natural Gas Energy Content");
    EXPECT_EQ(lastBox().text, "This is a Default Value specified in Setup.\rIt should be common "
                              "to all jobs in your area. It cannot be changed here.");
    EXPECT_EQ(text("txtNGOutput"), "100000");
    box("txtOutsideWinter")->setFocus();
    // Backspace counts as typing too: it would delete a character, so it brings up the notice and
    // the 5 stays.
    QTest::keyClick(box("txtOutsideWinter"), Qt::Key_Backspace);
    EXPECT_EQ(lastBox().title, "Outside Winter Temperature");
    EXPECT_EQ(text("txtOutsideWinter"), "5");
}

TEST_F(HeatingCostWorksheetTest, OnlyAKeyThatTypesSomethingInALockedBoxShowsTheNotice)
{
    showTypicalJob();
    // Each key carries the number of notices it should raise: keys that only move or modify raise
    // none, while printable keys and Return raise one.
    const struct {
        Qt::Key key;
        int notices;
    } keys[] = {{Qt::Key_Shift, 0}, {Qt::Key_Left, 0}, {Qt::Key_End, 0}, {Qt::Key_Control, 0},
                {Qt::Key_A, 1},     {Qt::Key_7, 1},    {Qt::Key_Return, 1}};
    for (const auto &k : keys) {
        // Focus is restored and the dialog log cleared on every round, so each count belongs to
        // one key alone.
        box("txtLPOutput")->setFocus();
        dialogs->clear();
        QTest::keyClick(box("txtLPOutput"), k.key);
        // Names the key on failure using its key sequence text.
        EXPECT_EQ(dialogs->shown().size(), k.notices) << QKeySequence(k.key).toString().toStdString();
        EXPECT_EQ(text("txtLPOutput"), "91500");
    }
    // The final round, Return, leaves the LP gas notice as the last box.
    EXPECT_EQ(lastBox().title, "L.P. Gas Energy Content");
}

// Tab runs down the left column, through the right column's prices and efficiencies, to the notes
// and then the heat contents; only the editable boxes turn yellow while they have the focus.
TEST_F(HeatingCostWorksheetTest, TabRunsThroughTheBoxesInOrderAndOnlyEditableOnesTurnYellow)
{
    showTypicalJob();
    const struct {
        const char *box;
        bool editable;
    } order[] = {{"txtHeatLoss", true},       {"txtDegreeDays", true},    {"txtOutsideWinter", false},
                 {"txtKWHCost", true},        {"txtEFFHeatPump", true},   {"txtLPGasCost", true},
                 {"txtEFFLPGas", true},       {"txtNaturalGasCost", true}, {"txtNaturalGasEFF", true},
                 {"txtFuelOilCost", true},    {"txtEFFFuelOil", true},    {"txtNotes", false},
                 {"txtLPOutput", false},      {"txtNGOutput", false},     {"txtOilOutput", false}};
    // The window must be active for setFocus and the Tab key to move the application's focus
    // widget. processEvents then delivers the focus events before the first check.
    sheet->activateWindow();
    widget(order[0].box)->setFocus();
    QApplication::processEvents();
    QWidget *previous = nullptr;
    for (const auto &step : order) {
        QWidget *focused = QApplication::focusWidget();
        // Each later step depends on where Tab went, so the first wrong focus ends the test.
        ASSERT_EQ(focused, widget(step.box)) << step.box << " but " << qPrintable(focused ? focused->objectName() : "none");
        // Editable boxes go yellow on focus. The notes box stays white and the other locked boxes
        // light grey.
        const auto expected = step.editable ? colour::Yellow : step.box == std::string("txtNotes") ? colour::White
                                                                                                   : colour::LightGrey;
        EXPECT_EQ(backColour(focused), classicColour(expected)) << step.box;
        if (previous) {
            // The box just left must have lost its yellow.
            EXPECT_NE(backColour(previous), classicColour(colour::Yellow)) << qPrintable(previous->objectName());
        }
        previous = focused;
        QTest::keyClick(focused, Qt::Key_Tab);
        QApplication::processEvents();
    }
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
}

TEST_F(HeatingCostWorksheetTest, EmptyingANeededBoxShowsTheGreyCalculateAtTheNextKeyRelease)
{
    showTypicalJob();
    ASSERT_TRUE(sheet->calculationDue());
    // Emptying a needed box takes the calculation away immediately, and typing one digit brings it
    // back.
    replaceKeys(box("txtEFFLPGas"), QString());
    EXPECT_FALSE(sheet->calculationDue());
    QTest::keyClicks(box("txtEFFLPGas"), QStringLiteral("8"));
    EXPECT_TRUE(sheet->calculationDue());
    replaceKeys(box("txtDegreeDays"), QStringLiteral("12345678"));
    // Typing into the degree days box keeps only its first six characters: 12345678 becomes
    // 123456.
    EXPECT_EQ(text("txtDegreeDays"), "123456");
}

TEST_F(HeatingCostWorksheetTest, SaveJobTakesTheBoxesIntoTheJobOrRefusesAnEmptyBoxNamingIt)
{
    showTypicalJob();
    click("imgCalculate");
    // Sets the job's LP price directly to 1.5, so the refused save can be shown to leave the job
    // untouched.
    test::fillConditions(test::jobDocument(), [&](auto &part) { part.LPGASCOST = 1.5f; });
    replaceKeys(box("txtLPGasCost"), QString());
    // Clears the log so that lastBox below is the save's message and not an earlier one.
    dialogs->clear();
    click("imgSave");
    // saves counts completed saves, and a refusal adds none.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(lastBox().title, "Save Job");
    EXPECT_EQ(lastBox().text, "L.P. Gas Cost Per Gallon is empty.\rThe job has not been saved.");
    EXPECT_EQ(test::openJob().conditions.LPGASCOST, 1.5f);
    // The heat loss is still absent from the job because only a successful Save Job takes it.
    EXPECT_EQ(test::openJob().conditions.HEATBTUH.text(), QString());

    replaceKeys(box("txtLPGasCost"), QStringLiteral("2.25"));
    replaceKeys(box("txtHeatLoss"), QStringLiteral("41000"));
    // Now every box has a value, so Save Job takes the boxes into the job: the new price, the
    // typed heat loss as text, and the unchanged efficiencies as floats.
    click("imgSave");
    EXPECT_EQ(saves, 1);
    const JobConditions &job = test::openJob().conditions;
    EXPECT_EQ(job.LPGASCOST, 2.25f);
    EXPECT_EQ(job.HEATBTUH.text(), "41000");
    EXPECT_EQ(job.HEATPUMPCOP, 2.0f);
    EXPECT_EQ(job.NGASEFF, 80.0f);
    // A completed save leaves nothing waiting.
    EXPECT_FALSE(saveJobWaiting());
}

TEST_F(HeatingCostWorksheetTest, OpeningAnotherJobPutsTheTableAndItsMarkedRowBack)
{
    showTypicalJob();
    click("imgCalculate");
    ASSERT_TRUE(red("lbl70"));
    // Showing a job again resets the table to "0.00" and clears the red marks from the previous
    // Calculate.
    showTypicalJob();
    EXPECT_EQ(text("lblNGCost1"), "0.00");
    EXPECT_EQ(text("lblFuelOil11"), "0.00");
    EXPECT_FALSE(red("lbl70"));
}


// --- Opening a job from the customer window ---------------------------------------------------

class HeatingCostWorksheetOpening : public HeatingCostWorksheetTest {
protected:
    // A stored job with every heating value, 34130 BTUH saved and in the load calculation.
    void storeJob()
    {
        JobConditions job = test::openJob().conditions;
        // The saved heat loss is stored as typed text, which is compared with the load total when
        // the job opens.
        job.HEATBTUH = TypedNumber(QStringLiteral("34130"));
        job.ELECCOST = 0.1f;
        job.HEATPUMPCOP = 2.5f;
        job.LPGASCOST = 2.0f;
        job.LPGASEFF = 80;
        job.DEGREEDAYS = 4500;
        job.NGASCOST = 1.05f;
        job.NGASEFF = 92;
        job.FUELOILCOST = 3.1f;
        job.FUELOILEFF = 78;
        job.LPOUTPUT = 91500;
        job.NGOUTPUT = 100000;
        job.OILOUTPUT = 138500;
        job.AW = QStringLiteral("5");
        test::jobDocument().setConditions(job, model::Change::Fill);
        // The load total 34130.2 rounds to the saved 34130, so opening raises no heat loss
        // question (compare the test with 30000 below).
        giveLoadTotals(0, 34130.2f);
    }
};

TEST_F(HeatingCostWorksheetOpening, ANewJobShowsTheDefaultsAndTheRoundedLoadTotal)
{
    setNote("HeatNote", QStringLiteral("Our heating note"));
    // A load total of 34129.6 rounds up to the 34130 expected in txtHeatLoss.
    giveLoadTotals(0, 34129.6f);
    // Opens as a new job, so the boxes take their defaults and the note set just above, and the
    // table stays blank.
    open(true);
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    const std::pair<const char *, const char *> expected[] = {
        {"txtHeatLoss", "34130"},    {"txtKWHCost", "0.15"},       {"txtNaturalGasCost", "1.2"},
        {"txtLPGasCost", "2.5"},     {"txtFuelOilCost", "3.75"},   {"txtDegreeDays", "5000"},
        {"txtNaturalGasEFF", "80"},  {"txtEFFLPGas", "80"},        {"txtEFFHeatPump", "3"},
        {"txtEFFFuelOil", "80"},     {"txtNGOutput", "100000"},    {"txtLPOutput", "91500"},
        {"txtOilOutput", "138500"},  {"txtOutsideWinter", "10"}}; // the factory design table's
    for (const auto &[name, value] : expected)
        EXPECT_EQ(text(name), value) << name;
    EXPECT_EQ(text("lblHeatingCostTitle"), "Estimated Seasonal Heating Costs for Ann Smith");
    EXPECT_EQ(notes(), "Our heating note");
    EXPECT_EQ(text("lblNGCost1"), "0.00");
}

// A stored job shows its costs as it opens, as the cooling costs do: the table Calculate gives,
// with nothing to calculate or save.
TEST_F(HeatingCostWorksheetOpening, AStoredJobWithEveryValueShowsItsCostsWhenOpened)
{
    storeJob();
    open(false);
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    EXPECT_EQ(text("txtHeatLoss"), "34130");
    EXPECT_EQ(text("txtNaturalGasCost"), "1.05");
    EXPECT_EQ(text("txtEFFHeatPump"), "2.5");
    // The costs are worked out while the job opens, so neither Calculate nor Save Job is left
    // waiting.
    EXPECT_FALSE(sheet->calculationDue());
    EXPECT_FALSE(saveJobWaiting());
    const QStringList costs = {"lblNGCost1", "lblFuelOil1", "lblHeatPump1", "lblElectricCost1", "LblNGCost13"};
    QStringList shown;
    for (const QString &cost : costs)
        shown << text(cost.toLatin1().constData());
    // The opened sheet shows a real natural gas figure, not the blank "0.00".
    EXPECT_NE(shown[0], "0.00");
    // The same as Calculate on the same boxes.
    sheet->calculatePair()->setPending(true);
    click("imgCalculate");
    for (qsizetype i = 0; i < costs.size(); ++i)
        EXPECT_EQ(text(costs[i].toLatin1().constData()), shown[i]) << costs[i].toStdString();

    // Degree days never saved: an empty box, Calculate not offered.
    test::fillConditions(test::jobDocument(), [&](auto &part) { part.DEGREEDAYS = 0; });
    open(false, true);
    EXPECT_EQ(text("txtDegreeDays"), "");
    EXPECT_FALSE(sheet->calculationDue());
}

TEST_F(HeatingCostWorksheetOpening, StoredDegreeDaysLongerThanTheBoxTakesAreShownWhole)
{
    storeJob();
    // 4500.25 has seven characters, one more than the six the box lets the user type.
    test::fillConditions(test::jobDocument(), [&](auto &part) { part.DEGREEDAYS = 4500.25f; });
    open(false);
    EXPECT_EQ(text("txtDegreeDays"), "4500.25");
    EXPECT_FALSE(sheet->calculationDue()) << "worked out as it opened";
    typeCustomerNote();
    click("imgSave");
    // Save Job keeps the whole stored value instead of cutting it to the box's length.
    EXPECT_EQ(test::openJob().conditions.DEGREEDAYS, 4500.25f);
    // Typing is still cut to six characters after the longer stored value.
    replaceKeys(box("txtDegreeDays"), QStringLiteral("12345678"));
    EXPECT_EQ(text("txtDegreeDays"), "123456");
}

TEST_F(HeatingCostWorksheetOpening, TheOutsideTemperatureComesFromTheSavedRecordWhenThereIsOne)
{
    storeJob();
    JobRecord saved;
    saved.set(QStringLiteral("AW"), FieldValue(QStringLiteral("-5")));
    // A saved record's value replaces the job's own and is written back into the job.
    open(false, false, &saved);
    EXPECT_EQ(test::openJob().conditions.AW, "-5");
    EXPECT_EQ(text("txtOutsideWinter"), "-5");

    JobRecord empty;
    empty.set(QStringLiteral("AW"), FieldValue(QString()));
    open(false, false, &empty);
    // A saved record with an empty value shows "0".
    EXPECT_EQ(text("txtOutsideWinter"), "0");

    // A job never saved keeps the temperature it holds.
    test::fillConditions(test::jobDocument(), [&](auto &part) { part.AW = QStringLiteral("12"); });
    // With no saved record, the job's own value shows.
    open(false);
    EXPECT_EQ(text("txtOutsideWinter"), "12");
}

TEST_F(HeatingCostWorksheetOpening, ASavedHeatLossUnlikeTheLoadTotalIsQuestioned)
{
    storeJob();
    test::fillConditions(test::jobDocument(), [&](auto &part) { part.HEATBTUH = TypedNumber(QStringLiteral("30000")); });
    // No keeps the saved value: nothing to save. Yes puts the total in: a change to save.
    for (const auto &[reply, shown] : {std::pair{answer::No, "30000"}, std::pair{answer::Yes, "34130"}}) {
        dialogs->clear();
        // Queues the reply that the heat loss question receives during open.
        dialogs->answerNext(reply);
        open(false);
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(lastBox().title, "Total Heat Loss");
        EXPECT_EQ(lastBox().text, engine::HeatingTotalQuestion);
        EXPECT_EQ(text("txtHeatLoss"), shown);
        // Only Yes changes the box away from the saved value, so only Yes leaves Save Job waiting.
        EXPECT_EQ(saveJobWaiting(), reply == answer::Yes) << reply;
    }
}

// The words of every caption beside the boxes are read whole, none running into its box; only a
// dot leader may end under the box's edge.
TEST_F(HeatingCostWorksheetTest, EveryCaptionBesideABoxIsReadWhole)
{
    // Trailing dots and spaces are the leader; they are removed before measuring, so only the
    // words must fit.
    static const QRegularExpression leader(QStringLiteral("[. ]+$"));
    for (const char *box : {"txtHeatLoss", "txtDegreeDays", "txtOutsideWinter", "txtKWHCost", "txtEFFHeatPump",
                            "txtLPGasCost", "txtEFFLPGas", "txtLPOutput", "txtNaturalGasCost", "txtNaturalGasEFF",
                            "txtNGOutput", "txtFuelOilCost", "txtEFFFuelOil", "txtOilOutput"}) {
        // Each caption is found by its box's object name followed by "Caption"; a missing one
        // stops the test for that box.
        const auto *caption = sheet->findChild<QLabel *>(QLatin1String(box) + QStringLiteral("Caption"));
        ASSERT_NE(caption, nullptr) << box;
        const QString words = caption->text().remove(leader);
        EXPECT_TRUE(fitsWhole(caption, words)) << box << ": " << textWidth(caption, words) << " px in " << textRoom(caption);
        // The caption's rectangle ends at or before the left edge of its box.
        EXPECT_LE(caption->geometry().right(), widget(box)->geometry().left()) << box;
    }
}

// A value no house or climate can have is refused by its caption and range, the table kept.
TEST_F(HeatingCostWorksheetTest, CalculateRefusesABoxBeyondItsRangeNamingItsCaption)
{
    showTypicalJob();
    click("imgCalculate");
    // 25001 is one past the degree days limit, typed after a good Calculate.
    replace("txtDegreeDays", QStringLiteral("25001"));
    ASSERT_TRUE(sheet->calculationDue());
    dialogs->clear();
    click("imgCalculate");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(lastBox().title, "Calculate");
    EXPECT_EQ(lastBox().text, "Length of Heating Season in Degree Days must be between 0 and 25,000.\r"
                              "The costs have not been calculated.");
    EXPECT_EQ(text("lblLPCost1"), "$1865.03");
    // The refusal also moves focus to the box that is out of range.
    EXPECT_EQ(QApplication::focusWidget(), box("txtDegreeDays"));

    // The limit is inclusive: 25000 is accepted, and Calculate writes it into the job.
    replace("txtDegreeDays", QStringLiteral("25000"));
    dialogs->clear();
    click("imgCalculate");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    EXPECT_EQ(test::openJob().conditions.DEGREEDAYS, 25000.0f);
}

} // namespace
} // namespace hk::test

namespace hk::test {
namespace {

// A customer name too long for the heading's line is wrapped whole above the first row, as on
// every other worksheet: it was cut at both edges once.
TEST_F(HeatingCostWorksheetTest, ALongCustomerNameIsShownWholeInTheHeading)
{
    // Passes the heading label, the fixed words before the name, and two boxes from the sheet.
    expectLongNameWrapped("lblHeatingCostTitle", "Estimated Seasonal Heating Costs for ", {"txtHeatLoss", "txtLPOutput"});
}

} // namespace
} // namespace hk::test
