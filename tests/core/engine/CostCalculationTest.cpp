// The heating cost, cooling cost, payback and bid total calculations against worked cases.
//
// The expected texts in CostCases.inc were worked out by cost_reference.py, an independent Python
// rendering of the rules (single-precision inputs through struct.pack('f'), the arithmetic in the
// precision each calculation uses, the payback in exact decimals, its own display patterns). Some
// of its cases were searched for because their cents come out differently in the other
// precision. Regenerate with
//   python3 cost_reference.py > CostCases.inc

#include "engine/BidTotal.h"
#include "engine/CoolingCost.h"
#include "engine/HeatingCost.h"
#include "engine/Payback.h"
#include "shared/NumberText.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

using namespace hk;
using namespace hk::engine;

namespace {

using Boxes = std::vector<std::pair<const char *, const char *>>;

struct HeatingCase {
    const char *label;
    Boxes boxes;
    float NGOUTPUT, LPOUTPUT, OILOUTPUT;
    const char *IW;
    const char *GTHL;
    int highlightedRow;
    std::array<const char *, 65> costs; // row by row: gas, electric, LP, heat pump, oil
};

struct CoolingCase {
    const char *label;
    Boxes boxes;
    std::array<const char *, 11> hours;
    std::array<const char *, 11> costs;
};

struct PaybackCase {
    const char *label;
    Boxes boxes;
    bool calculated;
    const char *refusal; // not calculated: the range refusal, or nullptr for the failure notice
    std::vector<const char *> texts; // the two prices, then the ten results
};

struct BidCase {
    const char *priceEquipment;
    const char *priceOther;
    const char *total; // nullptr: the total keeps its text
};

#include "CostCases.inc"

QString q(const char *text)
{
    return QString::fromUtf8(text);
}

// The cases name the boxes as the worksheets do.
template <class Box, class Entries>
struct NamedBox {
    const char *name;
    Box box;
    QString Entries::*text;
};
using HeatingName = NamedBox<HeatingBox, HeatingEntries>;
const HeatingName HeatingNames[] = {
    {"txtHeatLoss", HeatingBox::HeatLoss, &HeatingEntries::heatLoss},
    {"txtKWHCost", HeatingBox::ElecCost, &HeatingEntries::elecCost},
    {"txtEFFHeatPump", HeatingBox::HeatPumpCop, &HeatingEntries::heatPumpCop},
    {"txtLPGasCost", HeatingBox::LpGasCost, &HeatingEntries::lpGasCost},
    {"txtEFFLPGas", HeatingBox::LpGasEff, &HeatingEntries::lpGasEff},
    {"txtDegreeDays", HeatingBox::DegreeDays, &HeatingEntries::degreeDays},
    {"txtNaturalGasCost", HeatingBox::NgasCost, &HeatingEntries::ngasCost},
    {"txtNaturalGasEFF", HeatingBox::NgasEff, &HeatingEntries::ngasEff},
    {"txtFuelOilCost", HeatingBox::FuelOilCost, &HeatingEntries::fuelOilCost},
    {"txtEFFFuelOil", HeatingBox::FuelOilEff, &HeatingEntries::fuelOilEff},
    {"txtOutsideWinter", HeatingBox::OutsideWinter, &HeatingEntries::outsideWinter},
    {"txtNGOutput", HeatingBox::NgOutput, &HeatingEntries::ngOutput},
    {"txtLPOutput", HeatingBox::LpOutput, &HeatingEntries::lpOutput},
    {"txtOilOutput", HeatingBox::OilOutput, &HeatingEntries::oilOutput},
};
using CoolingName = NamedBox<CoolingBox, CoolingEntries>;
const CoolingName CoolingNames[] = {
    {"txtHeatGain", CoolingBox::HeatGain, &CoolingEntries::heatGain},
    {"txtSEER", CoolingBox::Seer, &CoolingEntries::seer},
    {"txtKWHCost", CoolingBox::ElecCost, &CoolingEntries::elecCost},
    {"txtCoolingHours", CoolingBox::Hours, &CoolingEntries::hours},
};
using PaybackName = NamedBox<int, PaybackEntries>;
const PaybackName PaybackNames[] = {
    {"txtStandardName", 0, &PaybackEntries::standardName},
    {"txtStandardPrice", 0, &PaybackEntries::standardPrice},
    {"txtStandardCoolingCost", 0, &PaybackEntries::standardCooling},
    {"txtStandardHeatingCost", 0, &PaybackEntries::standardHeating},
    {"txtHiEFFName", 0, &PaybackEntries::hiName},
    {"txtHiEFFPrice", 0, &PaybackEntries::hiPrice},
    {"txtHiEFFCoolingCost", 0, &PaybackEntries::hiCooling},
    {"txtHiEFFHeatingCost", 0, &PaybackEntries::hiHeating},
};

template <class Box, class Entries, std::size_t N>
const NamedBox<Box, Entries> &named(const NamedBox<Box, Entries> (&names)[N], const char *name)
{
    for (const NamedBox<Box, Entries> &box : names)
        if (std::string_view(box.name) == name)
            return box;
    throw std::invalid_argument(name);
}

HeatingBox heatingBox(const char *name)
{
    return named(HeatingNames, name).box;
}

CoolingBox coolingBox(const char *name)
{
    return named(CoolingNames, name).box;
}

// The entry of the box of that name.
QString &at(HeatingEntries &entries, const char *name)
{
    return entries.*named(HeatingNames, name).text;
}
QString &at(CoolingEntries &entries, const char *name)
{
    return entries.*named(CoolingNames, name).text;
}
QString &at(PaybackEntries &entries, const char *name)
{
    return entries.*named(PaybackNames, name).text;
}

template <class Entries>
Entries entriesOf(const Boxes &boxes)
{
    Entries entries;
    for (const auto &[name, text] : boxes)
        at(entries, name) = q(text);
    return entries;
}

HeatingJobValues heatingJob(const HeatingCase &c)
{
    // The job total as its rows keep it, "36,000", read as the job store reads it.
    return {c.NGOUTPUT, c.LPOUTPUT, c.OILOUTPUT, q(c.IW), num::tryToDouble(q(c.GTHL))};
}

// The worked example's boxes and job values, for the cases written here.
HeatingEntries heatingBoxes()
{
    return entriesOf<HeatingEntries>(kHeatingCases[0].boxes);
}

CoolingEntries coolingBoxes(const CoolingCase &c)
{
    return entriesOf<CoolingEntries>(c.boxes);
}

} // namespace

TEST(HeatingCost, WorkedCasesGiveTheReferenceTable)
{
    for (const HeatingCase &c : kHeatingCases) {
        SCOPED_TRACE(c.label);
        const HeatingCostResult result = calculateHeatingCost(entriesOf<HeatingEntries>(c.boxes), heatingJob(c));
        // An outside winter design temperature of 80 F is no climate's: the reference works it
        // out, the worksheet refuses it by its range.
        if (std::string_view(c.label) == "outside above the base temperatures: negative costs") {
            ASSERT_TRUE(result.refusal);
            EXPECT_EQ(result.refusal->message, QStringLiteral("Outside Winter Design Temperature must be between -60 "
                                                              "and 70.\rThe costs have not been calculated."));
            continue;
        }
        ASSERT_FALSE(result.refusal) << result.refusal->message.toStdString();
        EXPECT_EQ(result.highlightedRow, c.highlightedRow);
        ASSERT_EQ(result.rows.size(), 13u);
        for (std::size_t r = 0; r < result.rows.size(); ++r) {
            const HeatingCostRow &row = result.rows[r];
            EXPECT_EQ(row.thermostat, 80 - int(r));
            for (std::size_t fuel = 0; fuel < HeatingFuels; ++fuel)
                EXPECT_EQ(row.costs[fuel].toStdString(), c.costs[r * 5 + fuel]) << "row " << r << " fuel " << fuel;
        }
    }
}

TEST(HeatingCost, TakesTheNineCostValuesAsSingles)
{
    HeatingEntries boxes = heatingBoxes();
    boxes.lpGasCost = QString();
    boxes.elecCost = QStringLiteral("0.1137");
    const HeatingCostResult result = calculateHeatingCost(boxes, heatingJob(kHeatingCases[0]));
    ASSERT_FALSE(result.refusal);
    EXPECT_EQ(result.values.LPGASCOST, 0.0f);
    EXPECT_EQ(result.values.ELECCOST, 0.1137f);
    EXPECT_EQ(result.values.HEATPUMPCOP, 2.5f);
    EXPECT_EQ(result.values.LPGASEFF, 80.0f);
    EXPECT_EQ(result.values.DEGREEDAYS, 5000.0f);
    EXPECT_EQ(result.values.NGASCOST, 1.0f);
    EXPECT_EQ(result.values.NGASEFF, 80.0f);
    EXPECT_EQ(result.values.FUELOILCOST, 1.5f);
    EXPECT_EQ(result.values.FUELOILEFF, 75.0f);
    EXPECT_EQ(result.heatLoss, 50000.0f);

    boxes.heatLoss = QStringLiteral(" ");
    EXPECT_EQ(calculateHeatingCost(boxes, heatingJob(kHeatingCases[0])).heatLoss, 36000.0f);
    // The same inputs give the same table twice.
    EXPECT_EQ(calculateHeatingCost(boxes, heatingJob(kHeatingCases[0])).rows,
              calculateHeatingCost(boxes, heatingJob(kHeatingCases[0])).rows);
}

TEST(HeatingCost, RefusesWhatWouldDivideByZeroOrIsNotANumber)
{
    struct Refused {
        const char *box;      // the box changed
        const char *text;     // its text
        const char *named;    // the box the refusal names
        const char *message;  // its first line
    };
    const Refused cases[] = {
        {"txtEFFHeatPump", "0", "txtEFFHeatPump", "Heat Pump Efficiency in C.O.P. cannot be 0."},
        {"txtEFFLPGas", " ", "txtEFFLPGas", "L.P. Gas Appliance Efficiency cannot be 0."},
        {"txtNaturalGasEFF", "0.0", "txtNaturalGasEFF", "Natural Gas Appliance Efficiency cannot be 0."},
        {"txtEFFFuelOil", "", "txtEFFFuelOil", "Fuel Oil Appliance Efficiency cannot be 0."},
        {"txtNaturalGasEFF", "1E-50", "txtNaturalGasEFF", "Natural Gas Appliance Efficiency cannot be 0."},
        {"txtOutsideWinter", "65", "txtOutsideWinter",
         "The Outside Winter Design Temperature cannot be 65 F: the costs are worked out from its "
         "difference to the base temperatures of 65 to 77 F."},
        {"txtOutsideWinter", "70", "txtOutsideWinter",
         "The Outside Winter Design Temperature cannot be 70 F: the costs are worked out from its "
         "difference to the base temperatures of 65 to 77 F."},
        // Beyond the range of a winter design temperature before any base temperature is met.
        {"txtOutsideWinter", "77", "txtOutsideWinter", "Outside Winter Design Temperature must be between -60 and 70."},
        {"txtKWHCost", "1.2.3", "txtKWHCost", "Electric Cost Per K.W.H. is \"1.2.3\", which is not a number."},
        {"txtHeatLoss", ".", "txtHeatLoss", "Total Heat Loss for Building is \".\", which is not a number."},
        {"txtDegreeDays", "1E+39", "txtDegreeDays", "Length of Heating Season in Degree Days is \"1E+39\", which is too large."},
        {"txtFuelOilCost", "abc", "txtFuelOilCost", "Fuel Oil Cost Per Gallon is \"abc\", which is not a number."},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " = '" + c.text + "'");
        HeatingEntries boxes = heatingBoxes();
        at(boxes, c.box) = q(c.text);
        const HeatingCostResult result = calculateHeatingCost(boxes, heatingJob(kHeatingCases[0]));
        ASSERT_TRUE(result.refusal);
        EXPECT_EQ(result.refusal->box, heatingBox(c.named));
        EXPECT_EQ(result.refusal->message, q(c.message) + QStringLiteral("\rThe costs have not been calculated."));
        EXPECT_TRUE(result.rows.empty());
    }
    // The heat contents come from the job and are shown in their locked boxes.
    const char *contents[] = {"txtNGOutput", "txtLPOutput", "txtOilOutput"};
    for (int i = 0; i < 3; ++i) {
        HeatingJobValues job = heatingJob(kHeatingCases[0]);
        (i == 0 ? job.NGOUTPUT : i == 1 ? job.LPOUTPUT : job.OILOUTPUT) = 0.0f;
        const HeatingCostResult result = calculateHeatingCost(heatingBoxes(), job);
        ASSERT_TRUE(result.refusal);
        EXPECT_EQ(result.refusal->box, heatingBox(contents[i]));
    }
    // An outside temperature between two base temperatures, or beyond them, is calculated.
    for (const char *outside : {"65.5", "64", "69.5", "-40"}) {
        HeatingEntries boxes = heatingBoxes();
        boxes.outsideWinter = q(outside);
        EXPECT_FALSE(calculateHeatingCost(boxes, heatingJob(kHeatingCases[0])).refusal) << outside;
    }
}

TEST(HeatingCost, ReadinessNeedsTextInElevenBoxes)
{
    HeatingEntries boxes = heatingBoxes();
    EXPECT_TRUE(heatingInputsComplete(boxes));
    boxes.lpGasEff = QStringLiteral(" "); // a blank counts as filled
    EXPECT_TRUE(heatingInputsComplete(boxes));
    for (const auto &[name, text] : kHeatingCases[0].boxes) {
        HeatingEntries missing = heatingBoxes();
        at(missing, name) = QString();
        EXPECT_FALSE(heatingInputsComplete(missing)) << name;
    }
    // The heat contents come from the job, not from their boxes.
    boxes.ngOutput = boxes.lpOutput = boxes.oilOutput = QString();
    EXPECT_TRUE(heatingInputsComplete(boxes));
}

TEST(HeatingCost, SaveJobReadsTheTenEditableBoxesAndRefusesAnEmptyOne)
{
    HeatingEntries boxes = heatingBoxes();
    boxes.outsideWinter = QStringLiteral("x"); // shown from the job, never saved from its box
    const auto saved = readHeatingInputs(boxes, BoxUse::Save);
    ASSERT_FALSE(saved.refusal) << saved.refusal->message.toStdString();
    EXPECT_EQ(saved.inputs.heatLoss, 50000.0f);
    EXPECT_EQ(saved.inputs.DEGREEDAYS, 5000.0f);
    EXPECT_EQ(saved.inputs.FUELOILEFF, 75.0f);
    struct Refused {
        const char *box, *text, *message;
    };
    const Refused cases[] = {
        {"txtLPGasCost", "", "L.P. Gas Cost Per Gallon is empty."},
        {"txtEFFLPGas", "  ", "L.P. Gas Appliance Efficiency is empty."},
        {"txtHeatLoss", "1.2.3", "Total Heat Loss for Building is \"1.2.3\", which is not a number."},
        {"txtDegreeDays", "1E+39", "Length of Heating Season in Degree Days is \"1E+39\", which is too large."},
    };
    for (const Refused &c : cases) {
        HeatingEntries bad = heatingBoxes();
        at(bad, c.box) = q(c.text);
        const auto read = readHeatingInputs(bad, BoxUse::Save);
        ASSERT_TRUE(read.refusal) << c.box;
        EXPECT_EQ(read.refusal->box, heatingBox(c.box));
        EXPECT_EQ(read.refusal->message, q(c.message) + QStringLiteral("\rThe job has not been saved."));
    }
    // Save Job names the first bad box down the left column; Calculate reads the prices first.
    boxes.degreeDays = QStringLiteral("x");
    boxes.elecCost = QStringLiteral("y");
    EXPECT_EQ(readHeatingInputs(boxes, BoxUse::Save).refusal->box, HeatingBox::DegreeDays);
    EXPECT_EQ(readHeatingInputs(boxes, BoxUse::Calculate).refusal->box, HeatingBox::ElecCost);
}

TEST(CoolingCost, SaveJobRefusesAnEmptyBoxTopToBottom)
{
    CoolingEntries boxes = coolingBoxes(kCoolingCases[0]);
    boxes.elecCost = QString();
    boxes.hours = QStringLiteral("x");
    const auto saved = readCoolingInputs(boxes, BoxUse::Save);
    ASSERT_TRUE(saved.refusal);
    EXPECT_EQ(saved.refusal->box, CoolingBox::ElecCost);
    EXPECT_EQ(saved.refusal->message, QStringLiteral("Electric Cost Per K.W.H. is empty.\rThe job has not been saved."));
    // Calculate counts the empty price as 0 and reads the hours first.
    EXPECT_EQ(readCoolingInputs(boxes, BoxUse::Calculate).refusal->box, CoolingBox::Hours);
}

TEST(CoolingCost, WorkedCasesGiveTheReferenceTable)
{
    for (const CoolingCase &c : kCoolingCases) {
        SCOPED_TRACE(c.label);
        const CoolingCostResult result = calculateCoolingCost(coolingBoxes(c));
        // No building gains a negative load: the reference works it out, the worksheet refuses it.
        if (std::string_view(c.label) == "negative heat gain") {
            ASSERT_TRUE(result.refusal);
            EXPECT_EQ(result.refusal->message, QStringLiteral("Total Heat Gain for Building must be between 0 and "
                                                              "10,000,000.\rThe costs have not been calculated."));
            continue;
        }
        ASSERT_FALSE(result.refusal) << result.refusal->message.toStdString();
        ASSERT_EQ(result.rows.size(), 11u);
        for (std::size_t k = 0; k < result.rows.size(); ++k) {
            EXPECT_EQ(result.rows[k].hours.toStdString(), c.hours[k]) << "row " << k;
            EXPECT_EQ(result.rows[k].cost.toStdString(), c.costs[k]) << "row " << k;
        }
    }
}

TEST(CoolingCost, RefusesABoxThatIsNotANumber)
{
    const std::pair<const char *, const char *> cases[] = {
        {"txtHeatGain", "36000.5.1"}, {"txtSEER", "."}, {"txtCoolingHours", "1E+40"}, {"txtKWHCost", "0..1"}};
    for (const auto &[box, text] : cases) {
        CoolingEntries boxes = coolingBoxes(kCoolingCases[0]);
        at(boxes, box) = q(text);
        const CoolingCostResult result = calculateCoolingCost(boxes);
        ASSERT_TRUE(result.refusal) << box;
        EXPECT_EQ(result.refusal->box, coolingBox(box));
        EXPECT_TRUE(result.refusal->message.endsWith(QStringLiteral("\rThe costs have not been calculated.")));
        EXPECT_TRUE(result.rows.empty());
    }
    // The first box read that fails is the one named.
    CoolingEntries boxes = coolingBoxes(kCoolingCases[0]);
    boxes.elecCost = QStringLiteral("x");
    boxes.seer = QStringLiteral("y");
    EXPECT_EQ(calculateCoolingCost(boxes).refusal->box, CoolingBox::Seer);
    EXPECT_EQ(calculateCoolingCost(boxes).refusal->message,
              QStringLiteral("S.E.E.R. for Cooling System is \"y\", which is not a number.\rThe costs have not been calculated."));
}

// The costs are divided by the SEER: one that is not above 0 is refused as the heating worksheet
// refuses an efficiency of 0, never worked with as a stand-in that gives costs in the millions.
TEST(CoolingCost, RefusesASeerThatIsNotAboveZero)
{
    const std::pair<const char *, const char *> cases[] = {
        {"0", "cannot be 0."}, {"", "cannot be 0."}, {"  ", "cannot be 0."}, {"0.000", "cannot be 0."},
        {"-2", "must be between 0 and 50."}}; // below 0, the range of a S.E.E.R. refuses it
    for (const auto &[seer, problem] : cases) {
        SCOPED_TRACE(seer);
        CoolingEntries boxes = coolingBoxes(kCoolingCases[0]);
        boxes.seer = q(seer);
        const CoolingCostResult result = calculateCoolingCost(boxes);
        ASSERT_TRUE(result.refusal);
        EXPECT_EQ(result.refusal->box, CoolingBox::Seer);
        EXPECT_EQ(result.refusal->message, QStringLiteral("S.E.E.R. for Cooling System ") + q(problem) +
                                               QStringLiteral("\rThe costs have not been calculated."));
        EXPECT_TRUE(result.rows.empty());
    }
    // The hours are no divisor: none still gives a table.
    CoolingEntries boxes = coolingBoxes(kCoolingCases[0]);
    boxes.hours = QStringLiteral("0");
    EXPECT_FALSE(calculateCoolingCost(boxes).refusal);
}

TEST(CoolingCost, ReadinessNeedsTextInTheFourBoxes)
{
    CoolingEntries boxes = coolingBoxes(kCoolingCases[0]);
    EXPECT_TRUE(coolingInputsComplete(boxes));
    boxes.seer = QStringLiteral(" ");
    EXPECT_TRUE(coolingInputsComplete(boxes));
    for (const char *box : {"txtHeatGain", "txtSEER", "txtKWHCost", "txtCoolingHours"}) {
        CoolingEntries missing = coolingBoxes(kCoolingCases[0]);
        at(missing, box) = QString();
        EXPECT_FALSE(coolingInputsComplete(missing)) << box;
    }
}

// The texts the job keeps and the page shows of a calculation: the two prices written again,
// then the results, to be compared one by one with the expected ones.
static void expectPaybackTexts(const PaybackResults &results, const std::vector<const char *> &expected)
{
    JobPayback job;
    storePaybackResults(results, job);
    const QString shown[] = {job.PSTANDARDPRICE,   job.PHIEFFPRICE,      job.PPRICEDIFFERENCE,
                             job.STDANNUALCOST,    job.PHIANNUALCOST,    job.PANNUALSAVINGSAMOUNT,
                             job.PPAYBACKPERIOD,   job.PSAVINGSAMOUNT1,  job.PSAVINGSAMOUNT5,
                             job.PSAVINGSAMOUNT10, job.PSAVINGSAMOUNT15, job.PSAVINGSAMOUNT20};
    ASSERT_EQ(expected.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(shown[i].toStdString(), expected[i]) << "result " << i;
}

static void expectReferencePayback(const PaybackCase &c)
{
    SCOPED_TRACE(c.label);
    PaybackEntries boxes = entriesOf<PaybackEntries>(c.boxes);
    boxes.standardName = QStringLiteral("Standard");
    boxes.hiName = QStringLiteral("High");
    const PaybackResult result = calculatePayback(boxes);
    if (!c.calculated) {
        EXPECT_EQ(result.failure, c.refusal ? q(c.refusal) : PaybackFailureNotice);
        return;
    }
    ASSERT_TRUE(result.failure.isEmpty()) << result.failure.toStdString();
    expectPaybackTexts(result.results, c.texts);
}

TEST(Payback, WorkedCasesGiveTheReferenceResults)
{
    for (const PaybackCase &c : kPaybackCases)
        expectReferencePayback(c);
}

// Jobs at realistic prices and costs whose cents single-precision arithmetic gets wrong (savings
// of 3,608.78 over 20 years shown as $72,175.59, a typed 123,456.78 shown as 123456.80), and the
// top of the ranges: every result is the exact one to the cent.
TEST(Payback, EveryResultIsRightToTheCent)
{
    for (const PaybackCase &c : kPaybackCentCases)
        expectReferencePayback(c);
}

// At the top of the money range a single holds whole dollars at best; there every result shown
// and printed agrees to the cent with the values typed.
TEST(Payback, TheTopOfTheRangesIsRightToTheCent)
{
    const struct {
        const char *label;
        PaybackEntries boxes;
        std::vector<const char *> texts; // none: no savings
    } cases[] = {
        {"the largest prices and costs",
         {"Standard", "1.00", "9999999.99", "9999999.99", "High", "9,999,999.99", "1.00", "1.00"},
         {"1.00", "9,999,999.99", "$9,999,998.99", "$19,999,999.98", "$2.00", "19,999,997.98", "0.50",
          "$19,999,997.98", "$99,999,989.90", "$199,999,979.80", "$299,999,969.70", "$399,999,959.60"}},
        {"a price a single takes for a million",
         {"Standard", "999999.99", "300", "500", "High", "1000000.25", "200", "350"},
         {"999999.99", "1,000,000.25", "$0.26", "$800.00", "$550.00", "250.00", "0.00", "$250.00", "$1,250.00",
          "$2,500.00", "$3,750.00", "$5,000.00"}},
        {"a period beyond a million years",
         {"Standard", "2000", "300.01", "500", "High", "14000", "300", "500"},
         {"2000.00", "14,000.00", "$12,000.00", "$800.01", "$800.00", "0.01", "1,200,000.00", "$0.01", "$0.05",
          "$0.10", "$0.15", "$0.20"}},
        {"equal annual costs in cents still save nothing",
         {"Standard", "1000", "0.1", "9999999.89", "High", "2000", "9999999.79", "0.2"},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const PaybackResult result = calculatePayback(c.boxes);
        if (c.texts.empty()) {
            EXPECT_EQ(result.failure, PaybackFailureNotice);
            continue;
        }
        ASSERT_TRUE(result.failure.isEmpty()) << result.failure.toStdString();
        expectPaybackTexts(result.results, c.texts);
    }
}

// Its lines break between sentences; the box wraps the long one.
TEST(Payback, FailureNoticeHasItsTwoSentences)
{
    EXPECT_EQ(PaybackFailureNotice.split(QLatin1Char('\r')),
              QStringList({QStringLiteral("Could not perform calculation. Check your numbers and try again."),
                           QStringLiteral("Note: your high efficiency equipment cost should be higher than your standard "
                                          "equipment cost and your high efficiency seasonal costs should be lower "
                                          "than your standard equipment seasonal costs.")}));
}

TEST(Payback, CompletenessTestArmsCalculate)
{
    const PaybackEntries complete = {
        .standardName = QStringLiteral("Acme 10"),
        .standardPrice = QStringLiteral("2000"),
        .standardCooling = QStringLiteral("300"),
        .standardHeating = QStringLiteral("500"),
        .hiName = QStringLiteral("Acme 16"),
        .hiPrice = QStringLiteral("3,000.00"), // leading number 3
        .hiCooling = QStringLiteral("200"),
        .hiHeating = QStringLiteral("1.2.3"), // leading number 1.2
    };
    EXPECT_TRUE(paybackInputsComplete(complete));
    const std::pair<const char *, const char *> changes[] = {
        {"txtStandardName", " "}, {"txtHiEFFName", "  "}, // names of blanks pass
    };
    for (const auto &[box, text] : changes) {
        PaybackEntries boxes = complete;
        at(boxes, box) = q(text);
        EXPECT_TRUE(paybackInputsComplete(boxes)) << box;
    }
    const std::pair<const char *, const char *> failing[] = {
        {"txtStandardName", ""},         {"txtHiEFFName", ""},
        {"txtStandardPrice", "0.00"},    {"txtStandardCoolingCost", ""},
        {"txtStandardHeatingCost", "x"}, {"txtHiEFFPrice", "."},
        {"txtHiEFFCoolingCost", "0"},    {"txtHiEFFHeatingCost", ",5"},
    };
    for (const auto &[box, text] : failing) {
        PaybackEntries boxes = complete;
        at(boxes, box) = q(text);
        EXPECT_FALSE(paybackInputsComplete(boxes)) << box << " = '" << text << "'";
    }
}

TEST(BidTotal, AddsThePricesThatAreAboveZero)
{
    for (const BidCase &c : kBidCases) {
        SCOPED_TRACE(std::string(c.priceEquipment) + " + " + c.priceOther);
        const BidTotalResult result = bidTotal({q(c.priceEquipment), q(c.priceOther)});
        EXPECT_TRUE(result.failure.isEmpty());
        if (c.total) {
            EXPECT_EQ(result.total, std::optional<QString>(q(c.total)));
        } else {
            EXPECT_FALSE(result.total);
        }
    }
    // Prices beyond the double range read as the largest double; their sum is refused.
    const QString huge = QStringLiteral("9").repeated(400);
    const BidTotalResult tooLarge = bidTotal({huge, huge});
    EXPECT_FALSE(tooLarge.total);
    EXPECT_FALSE(tooLarge.failure.isEmpty());
}

TEST(BidTotal, CalculateFollowsThePriceBoxes)
{
    struct Row {
        const char *own, *equipment, *other;
        std::optional<bool> due;
    };
    const Row rows[] = {
        {"1500", "1500", "", true},        // a price: the total is due
        {"", "", "", false},               // both empty: nothing to calculate
        {"", "", "250", std::nullopt},     // own box empty, the other not: unchanged
        {"", "1500", "", std::nullopt},
        {" ", " ", "", true},              // a blank is text
    };
    for (const Row &r : rows)
        EXPECT_EQ(bidCalculateDue(q(r.own), {q(r.equipment), q(r.other)}), r.due)
            << "'" << r.own << "' '" << r.equipment << "' '" << r.other << "'";
}
