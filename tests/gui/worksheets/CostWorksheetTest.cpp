// What the heating and cooling cost worksheets share, tested once, on the cooling one: the grey
// Calculate over a calculated table, Print only once a table is shown, and the steps every opening
// of a job takes. Their boxes, tables and messages are tested with each worksheet.

#include "OpenedSheetFixture.h"
#include "worksheets/CoolingCostWorksheet.h"
#include "support/widgets/OpenDocument.h"

namespace hk::test {
namespace {

using worksheets::CoolingCostWorksheet;

class CostWorksheet : public OpenedSheetTest<CoolingCostWorksheet> {
protected:
    // The four values typed in and calculated into the table.
    void calculateTable()
    {
        for (const auto &[name, keys] : {std::pair{"txtHeatGain", "24000"}, std::pair{"txtSEER", "10"},
                                         std::pair{"txtKWHCost", "0.10"}, std::pair{"txtCoolingHours", "1000"}})
            replace(name, QLatin1String(keys));
        click("ImgCalc");
    }
    // A stored job with all four cooling values.
    static void storeCompleteJob()
    {
        JobConditions job = test::openJob().conditions;
        job.COOLBTUH = TypedNumber(QStringLiteral("24000"));
        job.ELECCOST = 0.12f;
        job.SEER = TypedNumber(QStringLiteral("13"));
        job.OPHOURS = TypedNumber(QStringLiteral("1200"));
        test::jobDocument().setConditions(job, model::Change::Fill);
    }
};

TEST_F(CostWorksheet, TheGreyCalculateSaysAShownTableIsUpToDate)
{
    calculateTable();
    ASSERT_FALSE(sheet->calculationDue());
    dialogs->clear();
    click("cmdCalculate");
    EXPECT_EQ(boxTexts(), QStringList{"The current input values have been calculated.\rIf you make a change, you can "
                                      "recalculate."});
}

TEST_F(CostWorksheet, PrintWaitsForACalculatedTable)
{
    click("cmdPrint");
    EXPECT_EQ(lastBox().text, "There are no calculated results to print.");
    EXPECT_EQ(log.count("print"), 0);
    calculateTable();
    // A box emptied afterwards leaves the table shown, and printable.
    replace("txtSEER", QString());
    click("cmdPrint");
    EXPECT_EQ(log.count("print"), 1);
}

TEST_F(CostWorksheet, OpeningAJobBringsTheWindowUpEnabledAndHidesTheCustomerWindowOnce)
{
    for (const bool newJob : {true, false}) {
        SCOPED_TRACE(newJob);
        sheet->setEnabled(false);
        log.clear();
        open(newJob);
        EXPECT_TRUE(sheet->isEnabled());
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(log, QStringList{"customer hidden"});
        EXPECT_FALSE(saveJobWaiting());
    }
}

TEST_F(CostWorksheet, AChangedCustomerOpensTheJobUnsaved)
{
    storeCompleteJob();
    open(false, true);
    EXPECT_TRUE(text("lblAmount1").startsWith(QLatin1Char('$'))) << "the stored job's table is worked out";
    EXPECT_TRUE(saveJobWaiting());
}

// Opening a job marks nothing and takes nothing back: conditions another window changed and left
// unsaved are still to save once a stored job's table is worked out as the worksheet comes up.
TEST_F(CostWorksheet, ConditionsChangedInAnotherWindowStayToSaveWhenTheWorksheetOpens)
{
    sheet->unload(); // left for another worksheet
    ASSERT_FALSE(sheet->isLoaded());
    storeCompleteJob();
    JobConditions job = test::openJob().conditions;
    job.IW = QStringLiteral("72"); // changed on the load worksheet's Room Details
    test::jobDocument().setConditions(job);
    open(false);
    EXPECT_TRUE(text("lblAmount1").startsWith(QLatin1Char('$'))) << "the stored job's table is worked out";
    EXPECT_TRUE(test::jobDocument().unsaved().testFlag(model::JobPart::Conditions));
    EXPECT_TRUE(saveJobWaiting());
}

} // namespace
} // namespace hk::test
