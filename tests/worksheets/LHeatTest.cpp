// The heating cost worksheet driven as the user drives it: the boxes a job shows, Calculate and
// its explanations, the locked boxes' notice, the refusals, Save Job and its take-over.

#include "CostSheetFixture.h"
#include "shared/Messages.h"
#include "worksheets/LHeat.h"

namespace hk::test {
namespace {

using worksheets::LHeat;

class LHeatTest : public CostSheetTest<LHeat> {
protected:
    // A job of 34130 BTUH over 5000 degree days at 5 F outside, with round prices and 80 %
    // appliances; the heat contents are the job's.
    void showTypicalJob()
    {
        JobConditions &job = appState().Conditions;
        // The job's heat contents match the output boxes shown below, so both carry the same
        // values.
        job.NGOUTPUT = 100000;
        job.LPOUTPUT = 91500;
        job.OILOUTPUT = 138000;
        job.IW = QStringLiteral("70");
        sheet->showJob({{"txtHeatLoss", "34130"},     {"txtDegreeDays", "5000"},     {"txtOutsideWinter", "5"},
                        {"txtKWHCost", "0.10"},       {"txtEFFHeatPump", "2"},       {"txtLPGasCost", "2.00"},
                        {"txtEFFLPGas", "80"},        {"txtLPOutput", "91500"},      {"txtNaturalGasCost", "1.00"},
                        {"txtNaturalGasEFF", "80"},   {"txtNGOutput", "100000"},     {"txtFuelOilCost", "3.00"},
                        {"txtEFFFuelOil", "80"},      {"txtOilOutput", "138000"}},
                       QStringLiteral("Estimated Seasonal Heating Costs for Ann Smith"), QStringLiteral("Heat note"));
    }
};

TEST_F(LHeatTest, AJobWithEveryValueIsCalculatedIntoTheTableAndTheJob)
{
    showTypicalJob();
    EXPECT_EQ(text("lblHeatingCostTitle"), "Estimated Seasonal Heating Costs for Ann Smith");
    EXPECT_EQ(text("lblNGCost1"), "0.00");
    ASSERT_TRUE(sheet->calculationDue());
    // Every box holds a value, so Calculate runs straight away and shows no box.
    click("imgCalculate");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    // Worked out by hand in single-precision inputs (tests/worksheets/cost_reference.py rules):
    // Q = 34130 x 24 x 5000 BTU; 80 F divides by 60 degrees, 68 F by 72.
    const std::pair<const char *, const char *> expected[] = {
        {"lblNGCost1", "$853.25"},      {"lblElectricCost1", "$2000.00"},  {"lblLPCost1", "$1865.03"},
        {"lblHeatPump1", "$1000.00"},   {"lblFuelOil1", "$1854.89"},       {"LblNGCost13", "$711.04"},
        {"lblElectricCost13", "$1666.67"}, {"lblLPCost13", "$1554.19"},    {"lblHeatPump13", "$833.33"},
        {"lblFuelOil13", "$1545.74"},
    };
    for (const auto &[name, cost] : expected)
        EXPECT_EQ(text(name), QLatin1String(cost)) << name;
    // Rows step one degree, from 80 F at row 1 to 68 F at row 13, so row 11 is 70 F, the IW value
    // the job carries, and that row is marked.
    EXPECT_TRUE(red("lbl70"));
    EXPECT_TRUE(red("lblFuelOil11"));
    EXPECT_FALSE(red("lblFuelOil10"));
    EXPECT_FALSE(sheet->calculationDue());
    EXPECT_TRUE(sheet->jobUnsaved());
    const JobConditions &job = appState().Conditions;
    // Calculate writes the degree days and prices into the job even before Save Job.
    EXPECT_EQ(job.DEGREEDAYS, 5000.0f);
    EXPECT_EQ(job.ELECCOST, 0.1f);
    EXPECT_EQ(job.FUELOILCOST, 3.0f);
    EXPECT_EQ(job.HEATBTUH, QString()); // the heat loss reaches the job at Save Job only
}

TEST_F(LHeatTest, CalculateRefusesAZeroEfficiencyAndLeavesTheTableAsItWas)
{
    showTypicalJob();
    click("imgCalculate");
    // replaceKeys types into the box as key presses, so the sheet's key handling runs.
    replaceKeys(box("txtEFFLPGas"), QStringLiteral("0"));
    ASSERT_TRUE(sheet->calculationDue());
    click("imgCalculate");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(lastBox().title, "Calculate");
    EXPECT_TRUE(lastBox().text.startsWith("L.P. Gas Appliance Efficiency")) << lastBox().text.toStdString();
    // The zero efficiency is refused before it can produce an infinite cost in the message.
    EXPECT_FALSE(lastBox().text.contains("inf"));
    // The table keeps the costs from the earlier calculation.
    EXPECT_EQ(text("lblLPCost1"), "$1865.03");
}

TEST_F(LHeatTest, TheGreyCalculateExplainsAndTheLockedBoxesShowTheirNotice)
{
    click("cmdCalculate");
    EXPECT_EQ(lastBox().text, "Values for all Heating Operating Cost factors (including Total Heat Loss,\r"
                              "Electric Cost per K.W.H., etc.) are required to calculate. When all conditions\r"
                              "have been met, the CALCULATE button will turn yellow.");
    showTypicalJob();
    box("txtNGOutput")->setFocus();
    // A key typed into a box filled from Setup only brings up the notice; the text is left
    // unchanged.
    QTest::keyClick(box("txtNGOutput"), Qt::Key_5);
    EXPECT_EQ(lastBox().title, "Natural Gas Energy Content");
    EXPECT_EQ(lastBox().text, "This is a Default Value specified in Setup. It should be common\r"
                              "to all jobs in your area. It cannot be changed here.");
    EXPECT_EQ(text("txtNGOutput"), "100000");
    box("txtOutsideWinter")->setFocus();
    // Backspace is refused the same way in the outside temperature box.
    QTest::keyClick(box("txtOutsideWinter"), Qt::Key_Backspace);
    EXPECT_EQ(lastBox().title, "Outside Winter Temperature");
    EXPECT_EQ(text("txtOutsideWinter"), "5");
    click("imgCalculate");
    click("cmdCalculate");
    EXPECT_EQ(lastBox().text, "The current input values have been calculated.\rIf you make a change, you can "
                              "recalculate.");
}

TEST_F(LHeatTest, EmptyingANeededBoxShowsTheGreyCalculateAtTheNextKeyRelease)
{
    showTypicalJob();
    ASSERT_TRUE(sheet->calculationDue());
    replaceKeys(box("txtEFFLPGas"), QString());
    // An empty required box stops Calculate from being due.
    EXPECT_FALSE(sheet->calculationDue());
    QTest::keyClicks(box("txtEFFLPGas"), QStringLiteral("8"));
    // The check runs again on the next key release, so typing one digit makes Calculate due again.
    EXPECT_TRUE(sheet->calculationDue());
    replaceKeys(box("txtDegreeDays"), QStringLiteral("12345678"));
    // Degree days keep only their first six characters.
    EXPECT_EQ(text("txtDegreeDays"), "123456");
}

TEST_F(LHeatTest, SaveJobTakesTheBoxesIntoTheJobOrRefusesAnEmptyBoxNamingIt)
{
    showTypicalJob();
    click("imgCalculate");
    // This preset price shows that a refused save does not overwrite the job.
    appState().Conditions.LPGASCOST = 1.5f;
    replaceKeys(box("txtLPGasCost"), QString());
    dialogs->clear();
    click("imgSave");
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(lastBox().title, "Save Job");
    EXPECT_EQ(lastBox().text, "L.P. Gas Cost Per Gallon is empty.\rThe job has not been saved.");
    EXPECT_EQ(appState().Conditions.LPGASCOST, 1.5f);
    // The heat loss has not reached the job either, since nothing was saved.
    EXPECT_EQ(appState().Conditions.HEATBTUH, QString());

    replaceKeys(box("txtLPGasCost"), QStringLiteral("2.25"));
    replaceKeys(box("txtHeatLoss"), QStringLiteral("41000"));
    click("imgSave");
    EXPECT_EQ(saves, 1);
    const JobConditions &job = appState().Conditions;
    EXPECT_EQ(job.LPGASCOST, 2.25f);
    // Save Job is what carries the heat loss into the job, along with the COP and the
    // efficiencies.
    EXPECT_EQ(job.HEATBTUH, "41000");
    EXPECT_EQ(job.HEATPUMPCOP, 2.0f);
    EXPECT_EQ(job.NGASEFF, 80.0f);
    EXPECT_FALSE(sheet->jobUnsaved());
}

TEST_F(LHeatTest, OpeningAnotherJobPutsTheTableAndItsMarkedRowBack)
{
    showTypicalJob();
    click("imgCalculate");
    ASSERT_TRUE(red("lbl70"));
    // Opening the job again resets the sheet.
    showTypicalJob();
    EXPECT_EQ(text("lblNGCost1"), "0.00");
    EXPECT_EQ(text("lblFuelOil11"), "0.00");
    // The mark on the 70 F row is cleared together with the costs.
    EXPECT_FALSE(red("lbl70"));
}

} // namespace
} // namespace hk::test
