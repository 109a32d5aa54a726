// The cost worksheets' boxes as views of their entries in the document: what is typed goes there
// at once and becomes the job's only where it did before (Calculate, Save Job, the customer
// window); a change of the entries shows in the boxes; the print dialog reads the entries; an
// unloaded worksheet leaves none.

#include "OpenedSheetFixture.h"
#include "support/widgets/OpenDocument.h"
#include "worksheets/CoolingCostWorksheet.h"
#include "worksheets/HeatingCostWorksheet.h"

namespace hk::test {
namespace {

using worksheets::CoolingCostWorksheet;
using worksheets::HeatingCostWorksheet;

class HeatingEntriesTest : public OpenedSheetTest<HeatingCostWorksheet> {
protected:
    void SetUp() override
    {
        OpenedSheetTest::SetUp();
        JobConditions job = test::openJob().conditions;
        job.NGOUTPUT = 100000;
        job.LPOUTPUT = 91500;
        job.OILOUTPUT = 138000;
        job.IW = QStringLiteral("70");
        job.ELECCOST = 0.09f;
        test::jobDocument().setConditions(job, model::Change::Fill);
        sheet->showJob(typical, QStringLiteral("Estimated Seasonal Heating Costs for Ann Smith"),
                       QStringLiteral("Heat note"));
    }
    static HeatingEntries entries() { return test::jobDocument().costEntries().heating.value_or(HeatingEntries{}); }

    const HeatingEntries typical{.heatLoss = "34130",   .degreeDays = "5000",  .outsideWinter = "5",
                                 .elecCost = "0.10",    .heatPumpCop = "2",    .lpGasCost = "2.00",
                                 .lpGasEff = "80",      .ngasCost = "1.00",    .ngasEff = "80",
                                 .fuelOilCost = "3.00", .fuelOilEff = "80",    .lpOutput = "91500",
                                 .ngOutput = "100000",  .oilOutput = "138000"};
};

class CoolingEntriesTest : public OpenedSheetTest<CoolingCostWorksheet> {
protected:
    static CoolingEntries entries() { return test::jobDocument().costEntries().cooling.value_or(CoolingEntries{}); }
};

TEST_F(HeatingEntriesTest, AShownJobIsTheWorksheetsEntriesAndEachKeyTypedReachesThemAtOnce)
{
    EXPECT_EQ(test::jobDocument().costEntries().heating, typical);
    EXPECT_FALSE(test::jobDocument().costEntries().cooling);
    const struct {
        const char *box;
        QString HeatingEntries::*entry;
    } cases[] = {
        {"txtHeatLoss", &HeatingEntries::heatLoss},       {"txtDegreeDays", &HeatingEntries::degreeDays},
        {"txtKWHCost", &HeatingEntries::elecCost},        {"txtEFFHeatPump", &HeatingEntries::heatPumpCop},
        {"txtLPGasCost", &HeatingEntries::lpGasCost},     {"txtEFFLPGas", &HeatingEntries::lpGasEff},
        {"txtNaturalGasCost", &HeatingEntries::ngasCost}, {"txtNaturalGasEFF", &HeatingEntries::ngasEff},
        {"txtFuelOilCost", &HeatingEntries::fuelOilCost}, {"txtEFFFuelOil", &HeatingEntries::fuelOilEff},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        replace(c.box, QStringLiteral("4"));
        EXPECT_EQ(entries().*c.entry, "4");
        type(c.box, QStringLiteral("2"));
        EXPECT_EQ(entries().*c.entry, "42");
        EXPECT_EQ(text(c.box), "42");
    }
    // Typed, not yet the job's: its conditions are as they were, nothing is to save.
    EXPECT_EQ(test::openJob().conditions.ELECCOST, 0.09f);
    EXPECT_EQ(test::openJob().conditions.HEATBTUH.text(), QString());
    EXPECT_FALSE(test::jobDocument().unsaved().testFlag(model::JobPart::Conditions));
    EXPECT_EQ(sheet->printedEntries().heating, entries());
    EXPECT_FALSE(sheet->printedEntries().cooling);
}

// The worksheet shows the document: entries changed there are in the boxes, and the box typed in
// keeps its cursor where the user left it.
TEST_F(HeatingEntriesTest, EntriesChangedInTheDocumentShowInTheBoxesAndTypingKeepsItsPlace)
{
    HeatingEntries changed = typical;
    changed.degreeDays = QStringLiteral("4500");
    changed.lpOutput = QStringLiteral("92000");
    test::jobDocument().setCostEntries({.heating = changed, .cooling = std::nullopt});
    EXPECT_EQ(text("txtDegreeDays"), "4500");
    EXPECT_EQ(text("txtLPOutput"), "92000");
    EXPECT_EQ(text("txtHeatLoss"), "34130");

    QLineEdit *loss = box("txtHeatLoss");
    loss->setFocus();
    loss->setCursorPosition(2);
    QTest::keyClicks(loss, QStringLiteral("9"));
    EXPECT_EQ(loss->text(), "349130");
    EXPECT_EQ(loss->cursorPosition(), 3);
    EXPECT_EQ(entries().heatLoss, "349130");
}

// What the calculations and the save read is what was typed, as the boxes show it.
TEST_F(HeatingEntriesTest, CalculateAndSaveJobTakeTheEntriesIntoTheJob)
{
    replace("txtKWHCost", QStringLiteral("0.12"));
    click("imgCalculate");
    EXPECT_EQ(test::openJob().conditions.ELECCOST, 0.12f);
    EXPECT_EQ(test::openJob().conditions.HEATBTUH.text(), QString());
    replace("txtHeatLoss", QStringLiteral("35000"));
    click("imgSave");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(test::openJob().conditions.HEATBTUH.text(), "35000");
    EXPECT_EQ(entries().heatLoss, "35000");
}

// A value typed survives the way to the customer window and back; a refused save keeps the job's
// conditions as they were and the entries as typed.
TEST_F(CoolingEntriesTest, ATypedValueSurvivesTheCustomerWindowAndARefusedSaveKeepsTheJob)
{
    open(true);
    replace("txtHeatGain", QStringLiteral("24000"));
    replace("txtKWHCost", QStringLiteral("0.13"));
    EXPECT_EQ(entries().heatGain, "24000");
    EXPECT_EQ(test::openJob().conditions.COOLBTUH.text(), QString());
    click("cmdCustomerInfo");
    EXPECT_EQ(test::openJob().conditions.COOLBTUH.text(), "24000");
    EXPECT_EQ(test::openJob().conditions.ELECCOST, 0.13f);
    open(false);
    EXPECT_EQ(text("txtHeatGain"), "24000");
    EXPECT_EQ(text("txtKWHCost"), "0.13");
    EXPECT_EQ(entries().elecCost, "0.13");

    const JobConditions before = test::openJob().conditions;
    replace("txtSEER", QString());
    replace("txtHeatGain", QStringLiteral("25000"));
    dialogs->clear();
    click("imgSave");
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(lastBox().title, "Save Job");
    EXPECT_EQ(test::openJob().conditions, before);
    EXPECT_EQ(entries().heatGain, "25000");
    EXPECT_EQ(entries().seer, QString());
    EXPECT_EQ(text("txtHeatGain"), "25000");
}

TEST_F(CoolingEntriesTest, TheReportsReadTheEntriesAndAnUnloadedWorksheetLeavesNone)
{
    sheet->showJob({.heatGain = "36000", .seer = "13", .elecCost = "0.11", .hours = "1000"},
                   QStringLiteral("Estimated Seasonal Cooling Costs for Ann Smith"), QStringLiteral("Cool note"));
    type("txtCoolingHours", QStringLiteral("5"));
    const CoolingEntries typed{.heatGain = "36000", .seer = "13", .elecCost = "0.11", .hours = "10005"};
    EXPECT_EQ(entries(), typed);
    EXPECT_EQ(sheet->printedEntries().cooling, typed);
    EXPECT_FALSE(sheet->printedEntries().heating);

    ASSERT_TRUE(sheet->unload());
    EXPECT_FALSE(test::jobDocument().costEntries().cooling);
    EXPECT_EQ(text("txtHeatGain"), "");
}

} // namespace
} // namespace hk::test
