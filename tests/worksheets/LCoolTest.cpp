// The cooling cost worksheet driven as the user drives it: typing the four values, Calculate and
// its explanations, the refusals, Save Job and its take-over into the job.

#include "CostSheetFixture.h"
#include "shared/Messages.h"
#include "worksheets/LCool.h"

namespace hk::test {
namespace {

using worksheets::LCool;

class LCoolTest : public CostSheetTest<LCool> {
protected:
    // A new job's values typed in: 24000 BTUH, SEER 10, $0.10 a kWh, 1000 hours.
    void typeNewJob(const QString &price = QStringLiteral("0.10"))
    {
        // The sheet's boxes are filled through replace, one value each, in the same order every
        // time, so any test that calls this starts from the same four inputs.
        replace("txtHeatGain", QStringLiteral("24000"));
        replace("txtSEER", QStringLiteral("10"));
        replace("txtKWHCost", price);
        replace("txtCoolingHours", QStringLiteral("1000"));
    }
};

TEST_F(LCoolTest, ANewJobTypedInIsCalculatedIntoTheTableWithTheEnteredRowInRed)
{
    // A fresh sheet with all four boxes empty has nothing to calculate.
    EXPECT_FALSE(sheet->calculationDue());
    typeNewJob();
    // Once the fourth box holds a value, Calculate becomes due.
    ASSERT_TRUE(sheet->calculationDue());
    click("ImgCalc");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    // 24000 BTUH / SEER 10 = 2.4 kWh an hour at $0.10: $0.24 an hour, 50 hours a row apart.
    EXPECT_EQ(text("lblH1"), "750");
    EXPECT_EQ(text("lblAmount1"), "$180.00");
    EXPECT_EQ(text("lblH6"), "1000");
    EXPECT_EQ(text("lblAmount6"), "$240.00");
    EXPECT_EQ(text("lblH11"), "1250");
    EXPECT_EQ(text("lblAmount11"), "$300.00");
    EXPECT_EQ(text("lbl80"), "80 ");
    // Row 6 holds the typed 1000 hours, so its amount is marked red, and lbl75 is marked with it.
    EXPECT_TRUE(red("lblAmount6"));
    EXPECT_TRUE(red("lbl75"));
    EXPECT_FALSE(red("lblAmount5"));
    EXPECT_FALSE(sheet->calculationDue());
    EXPECT_TRUE(sheet->jobUnsaved());
    // The result handed on is row 1's amount, $180.00, not the red row's $240.00.
    EXPECT_EQ(sheet->calculatedResult(), "$180.00");
}

TEST_F(LCoolTest, CalculateRefusesABoxThatIsNotANumberAndLeavesTheTableAsItWas)
{
    typeNewJob();
    click("ImgCalc");
    // A SEER box with two points is not a number, yet it still makes Calculate due.
    replace("txtSEER", QStringLiteral("1.2.3"));
    ASSERT_TRUE(sheet->calculationDue());
    click("ImgCalc");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(lastBox().title, "Calculate");
    // Only the start of the message is checked; the refusal names the box and quotes what was
    // typed.
    EXPECT_TRUE(lastBox().text.startsWith("S.E.E.R. for Cooling System is not a number: 1.2.3\r"));
    // The table keeps the $240.00 from the earlier good calculation.
    EXPECT_EQ(text("lblAmount6"), "$240.00");
    EXPECT_TRUE(sheet->calculationDue());
}

TEST_F(LCoolTest, TheGreyCalculateExplainsWhatIsMissingOrThatTheTableIsUpToDate)
{
    replace("txtHeatGain", QStringLiteral("24000"));
    // With only one of the four values typed, the grey button explains what is required instead of
    // calculating.
    click("cmdCalculate");
    EXPECT_EQ(lastBox().text, "Total Heat Gain, SEER, KWH Cost, and Hours of Operation values are required to "
                              "calculate.\rWhen all conditions have been met, the CALCULATE button will turn yellow.");
    click("cmdPrint");
    EXPECT_EQ(lastBox().text, "There are no calculated results to print.");
    // Print is refused while nothing has been calculated, and no print is made.
    EXPECT_EQ(prints, 0);
    typeNewJob();
    click("ImgCalc");
    // Emptying a box after a calculation does not make the grey button ask for values; it reports
    // that the inputs were already calculated.
    replace("txtSEER", QString());
    click("cmdCalculate");
    EXPECT_EQ(lastBox().text, "The current input values have been calculated.\rIf you make a change, you can "
                              "recalculate.");
    click("cmdPrint");
    // The earlier calculation can still be printed.
    EXPECT_EQ(prints, 1);
}

TEST_F(LCoolTest, KeysOtherThanDigitsAndThePointAreDroppedAndPriceAndHoursTakeSixCharacters)
{
    replace("txtSEER", QStringLiteral("1a-,3.5"));
    // Letters, the minus sign and the comma are dropped; the digits and the point stay.
    EXPECT_EQ(text("txtSEER"), "13.5");
    replace("txtKWHCost", QStringLiteral("0.123456"));
    // The price keeps its first six characters, so "0.123456" becomes "0.1234".
    EXPECT_EQ(text("txtKWHCost"), "0.1234");
    replace("txtCoolingHours", QStringLiteral("12345678"));
    EXPECT_EQ(text("txtCoolingHours"), "123456");
    replace("txtHeatGain", QStringLiteral("123456789"));
    // The heat gain box is not cut to six characters; all nine digits stay.
    EXPECT_EQ(text("txtHeatGain"), "123456789");
}

TEST_F(LCoolTest, SaveJobTakesTheFourBoxesIntoTheJobAndSaves)
{
    typeNewJob();
    click("ImgCalc");
    click("imgSave");
    EXPECT_EQ(saves, 1);
    const JobConditions &job = appState().Conditions;
    EXPECT_EQ(job.COOLBTUH, "24000");
    EXPECT_EQ(job.SEER, "10");
    EXPECT_EQ(job.OPHOURS, "1000");
    // The price reaches the job as a float, while the other three values are kept as text.
    EXPECT_EQ(job.ELECCOST, 0.1f);
    // After saving, the sheet no longer counts as unsaved, so a second Save Job only explains that
    // there is nothing new.
    EXPECT_FALSE(sheet->jobUnsaved());
    click("cmdSaveJob");
    EXPECT_EQ(lastBox().text, "There are currently no new calculations or changes to save.");
    EXPECT_EQ(lastBox().title, "Save Job");
}

TEST_F(LCoolTest, SaveJobRefusesAnEmptyOrUnreadableBoxNamingItAndKeepsTheJob)
{
    const struct {
        const char *box;
        const char *typed;
        const char *message;
    } cases[] = {
        {"txtKWHCost", "", "Electric Cost Per K.W.H. is empty.\rThe job has not been saved."},
        {"txtKWHCost", "..", "Electric Cost Per K.W.H. is not a number: ..\rThe job has not been saved."},
        {"txtSEER", "", "S.E.E.R. for Cooling System is empty.\rThe job has not been saved."},
        {"txtHeatGain", "1.2.", "Total Heat Gain for Building is not a number: 1.2.\rThe job has not been saved."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        // The job's price and SEER are reset before each case so that a refused save can be seen
        // to leave them as they were.
        appState().Conditions.ELECCOST = 0.07f;
        appState().Conditions.SEER = QStringLiteral("12");
        typeNewJob();
        click("ImgCalc");
        replace(c.box, QLatin1String(c.typed));
        // Earlier boxes are cleared so that lastBox is the Save Job refusal.
        dialogs->clear();
        click("imgSave");
        EXPECT_EQ(saves, 0);
        EXPECT_EQ(lastBox().title, "Save Job");
        EXPECT_EQ(lastBox().text, QLatin1String(c.message));
        EXPECT_EQ(appState().Conditions.ELECCOST, 0.07f);
        EXPECT_EQ(appState().Conditions.SEER, "12");
        EXPECT_TRUE(sheet->jobUnsaved());
        // Focus moves to the box that was refused.
        EXPECT_EQ(QApplication::focusWidget(), box(c.box));
    }
}

TEST_F(LCoolTest, YesToTheUnsavedDataQuestionTakesTheBoxesOverBeforeSaving)
{
    typeNewJob(QStringLiteral("0.12"));
    click("ImgCalc");
    // The Yes answer is queued before switching sheets; the Save Data question it answers is the
    // first box shown.
    dialogs->answerNext(answer::Yes);
    choose("HeatBar");
    EXPECT_EQ(dialogs->shown().front().title, "Save Data");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(appState().Conditions.ELECCOST, 0.12f);
    EXPECT_EQ(appState().Conditions.COOLBTUH, "24000");
    // After saving, the heating sheet is opened.
    EXPECT_EQ(opened, QStringList{"LHeat"});
}

TEST_F(LCoolTest, OpeningAJobShowsItsValuesAndPutsTheTableBackToItsPlaceholders)
{
    typeNewJob();
    click("ImgCalc");
    // The hours value is empty, so the opened job is not yet due for Calculate.
    sheet->showJob({{"txtHeatGain", "36000"}, {"txtSEER", "13"}, {"txtKWHCost", "0.11"}, {"txtCoolingHours", ""}},
                   QStringLiteral("Estimated Seasonal Cooling Costs for Ann Smith"), QStringLiteral("A note"));
    EXPECT_EQ(text("txtHeatGain"), "36000");
    EXPECT_EQ(text("lblCoolingCostTitle"), "Estimated Seasonal Cooling Costs for Ann Smith");
    // The table goes back to its placeholder text, and row 6 loses its red mark from the earlier
    // calculation.
    EXPECT_EQ(text("lblAmount6"), "0.00");
    EXPECT_EQ(text("lblH6"), "0000");
    EXPECT_FALSE(red("lblAmount6"));
    EXPECT_FALSE(sheet->calculationDue());
}

} // namespace
} // namespace hk::test
