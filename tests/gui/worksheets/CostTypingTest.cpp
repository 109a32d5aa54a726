// What is typed on the cost worksheets stays in their boxes, never in the job's document, and
// becomes the job's only where it did before (Calculate, Save Job, the customer window); the
// print dialog reads the boxes as they stand; an unloaded worksheet keeps none.

#include "OpenedSheetFixture.h"
#include "support/widgets/OpenDocument.h"
#include "worksheets/CoolingCostWorksheet.h"
#include "worksheets/HeatingCostWorksheet.h"

namespace hk::test {
namespace {

using worksheets::CoolingCostWorksheet;
using worksheets::HeatingCostWorksheet;

class HeatingTypingTest : public OpenedSheetTest<HeatingCostWorksheet> {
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
    HeatingEntries entries() const { return std::get<HeatingEntries>(sheet->typedValues()); }

    const HeatingEntries typical{.heatLoss = "34130",   .degreeDays = "5000",  .outsideWinter = "5",
                                 .elecCost = "0.10",    .heatPumpCop = "2",    .lpGasCost = "2.00",
                                 .lpGasEff = "80",      .ngasCost = "1.00",    .ngasEff = "80",
                                 .fuelOilCost = "3.00", .fuelOilEff = "80",    .lpOutput = "91500",
                                 .ngOutput = "100000",  .oilOutput = "138000"};
};

class CoolingTypingTest : public OpenedSheetTest<CoolingCostWorksheet> {
protected:
    CoolingEntries entries() const { return std::get<CoolingEntries>(sheet->typedValues()); }
};

TEST_F(HeatingTypingTest, AShownJobIsInTheBoxesAndEachKeyTypedStaysThere)
{
    EXPECT_EQ(entries(), typical);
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
    EXPECT_FALSE(std::holds_alternative<CoolingEntries>(sheet->typedValues()));
}

// What the calculations and the save read is what was typed, as the boxes show it.
TEST_F(HeatingTypingTest, CalculateAndSaveJobTakeTheTypedValuesIntoTheJob)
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
// conditions as they were and the boxes as typed.
TEST_F(CoolingTypingTest, ATypedValueSurvivesTheCustomerWindowAndARefusedSaveKeepsTheJob)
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

TEST_F(CoolingTypingTest, TheReportsReadTheBoxesAndAnUnloadedWorksheetKeepsNone)
{
    sheet->showJob({.heatGain = "36000", .seer = "13", .elecCost = "0.11", .hours = "1000"},
                   QStringLiteral("Estimated Seasonal Cooling Costs for Ann Smith"), QStringLiteral("Cool note"));
    QTest::keyClick(widget("txtCoolingHours"), Qt::Key_End); // a shown text starts at its beginning
    type("txtCoolingHours", QStringLiteral("5"));
    const CoolingEntries typed{.heatGain = "36000", .seer = "13", .elecCost = "0.11", .hours = "10005"};
    EXPECT_EQ(entries(), typed);
    EXPECT_FALSE(std::holds_alternative<HeatingEntries>(sheet->typedValues()));

    ASSERT_TRUE(sheet->unload());
    EXPECT_EQ(entries(), CoolingEntries());
    EXPECT_EQ(text("txtHeatGain"), "");
}

} // namespace
} // namespace hk::test
