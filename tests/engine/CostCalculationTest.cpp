// The heating cost, cooling cost, payback and bid total calculations against worked cases.
//
// The expected texts in CostCases.inc were worked out by cost_reference.py, an independent Python
// rendering of the rules (single-precision inputs through struct.pack('f'), the arithmetic in the
// precision each calculation uses, its own display patterns). Some of its cases were searched for
// because their cents come out differently in the other precision. Regenerate with
//   python3 cost_reference.py > CostCases.inc

#include "engine/BidTotal.h"
#include "engine/CoolingCost.h"
#include "engine/HeatingCost.h"
#include "engine/Payback.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace hk;
using namespace hk::worksheets;

namespace {

using Boxes = std::vector<std::pair<const char *, const char *>>;

// One worked heating case from CostCases.inc. boxes are control names with their texts; the three
// outputs, IW and GTHL are job values passed through HeatingJobValues. costs holds 65 texts: 13
// rows of 5 fuels.
struct HeatingCase {
    const char *label;
    Boxes boxes;
    float NGOUTPUT, LPOUTPUT, OILOUTPUT;
    const char *IW;
    const char *GTHL;
    int highlightedRow;
    std::array<const char *, 65> costs; // row by row: gas, electric, LP, heat pump, oil
};

// Eleven thermostat rows, each with an expected hours text and an expected cost text.
struct CoolingCase {
    const char *label;
    Boxes boxes;
    std::array<const char *, 11> hours;
    std::array<const char *, 11> costs;
};

// When calculated is false, the case expects the failure notice and no texts.
struct PaybackCase {
    const char *label;
    Boxes boxes;
    bool calculated;
    std::vector<const char *> texts; // the two prices, then the ten results
};

struct BidCase {
    const char *priceEquipment;
    const char *priceOther;
    // nullptr means bidTotal returns no total, so the window leaves the total's text as it was.
    const char *total; // nullptr: the total keeps its text
};

#include "CostCases.inc"

// Turns the case's name/text pairs into the control texts the calculations read.
ControlTexts texts(const Boxes &boxes)
{
    ControlTexts out;
    for (const auto &[name, text] : boxes)
        out.insert(QString::fromUtf8(name), QString::fromUtf8(text));
    return out;
}

QString q(const char *text)
{
    return QString::fromUtf8(text);
}

// Braced in the member order of HeatingJobValues: the three heat contents, then IW and GTHL.
HeatingJobValues heatingJob(const HeatingCase &c)
{
    return {c.NGOUTPUT, c.LPOUTPUT, c.OILOUTPUT, q(c.IW), q(c.GTHL)};
}

// The worked example's boxes and job values, for the cases written here.
ControlTexts heatingBoxes()
{
    // Case 0 is the base that the hand-written tests change one box at a time.
    return texts(kHeatingCases[0].boxes);
}

} // namespace

TEST(HeatingCost, WorkedCasesGiveTheReferenceTable)
{
    for (const HeatingCase &c : kHeatingCases) {
        SCOPED_TRACE(c.label);
        const HeatingCostResult result = calculateHeatingCost(texts(c.boxes), heatingJob(c));
        ASSERT_FALSE(result.refusal) << result.refusal->message.toStdString();
        EXPECT_EQ(result.highlightedRow, c.highlightedRow);
        // 78 labels, six per row across 13 rows: the thermostat caption and five costs.
        ASSERT_EQ(result.labels.size(), 13 * 6);
        for (int r = 0; r < HeatingRows; ++r) {
            const HeatingRow &row = HeatingTable[static_cast<std::size_t>(r)];
            EXPECT_EQ(result.labels.value(q(row.thermostatLabel)), q(row.thermostatCaption));
            // Row r, column col is costs[r * 5 + col]; row 2's heat pump cost (column 3), for
            // example, is costs[13].
            for (std::size_t col = 0; col < 5; ++col)
                EXPECT_EQ(result.labels.value(q(row.costLabels[col])).toStdString(),
                          c.costs[static_cast<std::size_t>(r) * 5 + col])
                    << row.costLabels[col];
        }
    }
}

TEST(HeatingCost, TakesTheNineCostValuesAsSingles)
{
    ControlTexts boxes = heatingBoxes();
    // An empty LP gas cost reads as 0 instead of being refused.
    boxes[QStringLiteral("txtLPGasCost")] = QString();
    boxes[QStringLiteral("txtKWHCost")] = QStringLiteral("0.1137");
    const HeatingCostResult result = calculateHeatingCost(boxes, heatingJob(kHeatingCases[0]));
    ASSERT_FALSE(result.refusal);
    EXPECT_EQ(result.values.LPGASCOST, 0.0f);
    // Exact float equality, so the box text is read into single precision; 0.1137 must equal the
    // float literal, not the double one.
    EXPECT_EQ(result.values.ELECCOST, 0.1137f);
    EXPECT_EQ(result.values.HEATPUMPCOP, 2.5f);
    EXPECT_EQ(result.values.LPGASEFF, 80.0f);
    EXPECT_EQ(result.values.DEGREEDAYS, 5000.0f);
    EXPECT_EQ(result.values.NGASCOST, 1.0f);
    EXPECT_EQ(result.values.NGASEFF, 80.0f);
    EXPECT_EQ(result.values.FUELOILCOST, 1.5f);
    EXPECT_EQ(result.values.FUELOILEFF, 75.0f);
    EXPECT_EQ(result.heatLoss, 50000.0f);

    // A blank Total Heat Loss box gives 36000, not the 50000 read from the box before, so a blank
    // box does not supply the heat loss.
    boxes[QStringLiteral("txtHeatLoss")] = QStringLiteral(" ");
    EXPECT_EQ(calculateHeatingCost(boxes, heatingJob(kHeatingCases[0])).heatLoss, 36000.0f);
    // The same inputs give the same table twice.
    EXPECT_EQ(calculateHeatingCost(boxes, heatingJob(kHeatingCases[0])).labels,
              calculateHeatingCost(boxes, heatingJob(kHeatingCases[0])).labels);
}

TEST(HeatingCost, RefusesWhatWouldDivideByZeroOrIsNotANumber)
{
    struct Refused {
        const char *box;      // the box changed
        const char *text;     // its text
        const char *named;    // the box the refusal names
        const char *message;  // its first line
    };
    // A blank, an empty text, "0.0" and "1E-50" all count as a zero efficiency; 1E-50 is below the
    // smallest float and reads as 0. 1E+39 is above the largest float, so it is refused as too
    // large.
    const Refused cases[] = {
        {"txtEFFHeatPump", "0", "txtEFFHeatPump", "Heat Pump Efficiency in C.O.P. cannot be 0."},
        {"txtEFFLPGas", " ", "txtEFFLPGas", "L.P. Gas Appliance Efficiency cannot be 0."},
        {"txtNaturalGasEFF", "0.0", "txtNaturalGasEFF", "Natural Gas Appliance Efficiency cannot be 0."},
        {"txtEFFFuelOil", "", "txtEFFFuelOil", "Fuel Oil Appliance Efficiency cannot be 0."},
        {"txtNaturalGasEFF", "1E-50", "txtNaturalGasEFF", "Natural Gas Appliance Efficiency cannot be 0."},
        {"txtOutsideWinter", "65", "txtOutsideWinter",
         "The Outside Winter Design Temperature cannot be 65 F: the costs are worked out from its "
         "difference to the base temperatures of 65 to 77 F."},
        {"txtOutsideWinter", "77", "txtOutsideWinter",
         "The Outside Winter Design Temperature cannot be 77 F: the costs are worked out from its "
         "difference to the base temperatures of 65 to 77 F."},
        {"txtKWHCost", "1.2.3", "txtKWHCost", "Electric Cost Per K.W.H. is not a number: 1.2.3"},
        {"txtHeatLoss", ".", "txtHeatLoss", "Total Heat Loss for Building is not a number: ."},
        {"txtDegreeDays", "1E+39", "txtDegreeDays", "Length of Heating Season in Degree Days is too large: 1E+39"},
        {"txtFuelOilCost", "abc", "txtFuelOilCost", "Fuel Oil Cost Per Gallon is not a number: abc"},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " = '" + c.text + "'");
        ControlTexts boxes = heatingBoxes();
        boxes[q(c.box)] = q(c.text);
        const HeatingCostResult result = calculateHeatingCost(boxes, heatingJob(kHeatingCases[0]));
        ASSERT_TRUE(result.refusal);
        EXPECT_EQ(result.refusal->box, q(c.named));
        // Each refusal's message is its own first line, then a carriage return and the fixed
        // closing line.
        EXPECT_EQ(result.refusal->message, q(c.message) + QStringLiteral("\rThe costs have not been calculated."));
        EXPECT_TRUE(result.labels.isEmpty());
    }
    // The heat contents come from the job and are shown in their locked boxes.
    const char *contents[] = {"txtNGOutput", "txtLPOutput", "txtOilOutput"};
    // Each of the three job heat contents set to 0 in turn must be refused, naming the locked box
    // that shows it.
    for (int i = 0; i < 3; ++i) {
        HeatingJobValues job = heatingJob(kHeatingCases[0]);
        (i == 0 ? job.NGOUTPUT : i == 1 ? job.LPOUTPUT : job.OILOUTPUT) = 0.0f;
        const HeatingCostResult result = calculateHeatingCost(heatingBoxes(), job);
        ASSERT_TRUE(result.refusal);
        EXPECT_EQ(result.refusal->box, q(contents[i]));
    }
    // An outside temperature between two base temperatures, or beyond them, is calculated.
    for (const char *outside : {"65.5", "64", "78", "-40"}) {
        ControlTexts boxes = heatingBoxes();
        boxes[QStringLiteral("txtOutsideWinter")] = q(outside);
        EXPECT_FALSE(calculateHeatingCost(boxes, heatingJob(kHeatingCases[0])).refusal) << outside;
    }
}

// A box counts as filled when its text is not empty; a blank is enough.
TEST(HeatingCost, ReadinessNeedsTextInElevenBoxes)
{
    ControlTexts boxes = heatingBoxes();
    EXPECT_TRUE(heatingInputsComplete(boxes));
    boxes[QStringLiteral("txtEFFLPGas")] = QStringLiteral(" "); // a blank counts as filled
    EXPECT_TRUE(heatingInputsComplete(boxes));
    for (const CostBox &box : HeatingInputBoxes) {
        ControlTexts missing = heatingBoxes();
        // Empties each of HeatingInputBoxes in turn, and each alone must make the inputs
        // incomplete.
        missing[q(box.name)] = QString();
        EXPECT_FALSE(heatingInputsComplete(missing)) << box.name;
    }
}

TEST(CoolingCost, WorkedCasesGiveTheReferenceTable)
{
    for (const CoolingCase &c : kCoolingCases) {
        SCOPED_TRACE(c.label);
        const CoolingCostResult result = calculateCoolingCost(texts(c.boxes));
        ASSERT_FALSE(result.refusal) << result.refusal->message.toStdString();
        // 33 labels: a thermostat caption, an hours text and a cost text for each of the eleven
        // rows.
        ASSERT_EQ(result.labels.size(), 11 * 3);
        for (std::size_t k = 0; k < CoolingTable.size(); ++k) {
            const CoolingRow &row = CoolingTable[k];
            EXPECT_EQ(result.labels.value(q(row.thermostatLabel)), q(row.thermostatCaption));
            EXPECT_EQ(result.labels.value(q(row.hoursLabel)).toStdString(), c.hours[k]) << row.hoursLabel;
            EXPECT_EQ(result.labels.value(q(row.costLabel)).toStdString(), c.costs[k]) << row.costLabel;
        }
    }
}

TEST(CoolingCost, RefusesABoxThatIsNotANumber)
{
    const std::pair<const char *, const char *> cases[] = {
        {"txtHeatGain", "36000.5.1"}, {"txtSEER", "."}, {"txtCoolingHours", "1E+40"}, {"txtKWHCost", "0..1"}};
    for (const auto &[box, text] : cases) {
        ControlTexts boxes = texts(kCoolingCases[0].boxes);
        boxes[q(box)] = q(text);
        const CoolingCostResult result = calculateCoolingCost(boxes);
        ASSERT_TRUE(result.refusal) << box;
        EXPECT_EQ(result.refusal->box, q(box));
        EXPECT_TRUE(result.refusal->message.endsWith(QStringLiteral("\rThe costs have not been calculated.")));
        EXPECT_TRUE(result.labels.isEmpty());
    }
    // The first box read that fails is the one named.
    ControlTexts boxes = texts(kCoolingCases[0].boxes);
    // SEER is read before the kWh cost, so with both bad the refusal names SEER.
    boxes[QStringLiteral("txtKWHCost")] = QStringLiteral("x");
    boxes[QStringLiteral("txtSEER")] = QStringLiteral("y");
    EXPECT_EQ(calculateCoolingCost(boxes).refusal->box, QStringLiteral("txtSEER"));
    EXPECT_EQ(calculateCoolingCost(boxes).refusal->message,
              QStringLiteral("S.E.E.R. for Cooling System is not a number: y\rThe costs have not been calculated."));
}

TEST(CoolingCost, ReadinessNeedsTextInTheFourBoxes)
{
    ControlTexts boxes = texts(kCoolingCases[0].boxes);
    EXPECT_TRUE(coolingInputsComplete(boxes));
    boxes[QStringLiteral("txtSEER")] = QStringLiteral(" ");
    EXPECT_TRUE(coolingInputsComplete(boxes));
    for (const char *box : {"txtHeatGain", "txtSEER", "txtKWHCost", "txtCoolingHours"}) {
        ControlTexts missing = texts(kCoolingCases[0].boxes);
        // Removes the control outright rather than emptying it; a missing control also makes the
        // inputs incomplete.
        missing.remove(q(box));
        EXPECT_FALSE(coolingInputsComplete(missing)) << box;
    }
}

TEST(Payback, WorkedCasesGiveTheReferenceResults)
{
    for (const PaybackCase &c : kPaybackCases) {
        SCOPED_TRACE(c.label);
        ControlTexts boxes = texts(c.boxes);
        // The cases hold no names, so both names are added here; the calculation needs a name for
        // each piece of equipment.
        boxes.insert(QStringLiteral("txtStandardName"), QStringLiteral("Standard"));
        boxes.insert(QStringLiteral("txtHiEFFName"), QStringLiteral("High"));
        const PaybackResult result = calculatePayback(boxes);
        if (!c.calculated) {
            EXPECT_EQ(result.failure, PaybackFailureNotice);
            EXPECT_TRUE(result.texts.isEmpty());
            continue;
        }
        ASSERT_TRUE(result.failure.isEmpty());
        const char *order[] = {"txtStandardPrice",   "txtHiEFFPrice",      "lblPriceDifference",
                               "lblStdAnnualCost",   "lblHiAnnualCost",    "lblAnnualSavingsAmount",
                               "lblPaybackPeriod",   "lblSavingsAmount1",  "lblSavingsAmount5",
                               "lblSavingsAmount10", "lblSavingsAmount15", "lblSavingsAmount20"};
        // Twelve texts: the two prices written back, the price difference, the two annual costs,
        // the annual savings, the payback period and the savings over 1, 5, 10, 15 and 20 years.
        ASSERT_EQ(result.texts.size(), 12);
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_EQ(result.texts.value(q(order[i])).toStdString(), c.texts[i]) << order[i];
    }
}

TEST(Payback, FailureNoticeHasItsFourLines)
{
    // The notice's four lines are separated by carriage returns.
    EXPECT_EQ(PaybackFailureNotice.split(QLatin1Char('\r')),
              QStringList({QStringLiteral("Could not perform calculation. Check your numbers and try again."),
                           QStringLiteral("Note: your high efficiency equipment cost should be higher than your standard"),
                           QStringLiteral("equipment cost and your high efficiency seasonal costs should be lower"),
                           QStringLiteral("than your standard equipment seasonal costs.")}));
}

TEST(Payback, CompletenessTestArmsCalculate)
{
    // Prices and costs are judged by their leading number: "3,000.00" reads as 3 and "1.2.3" as
    // 1.2. Both are above zero, so both pass.
    const ControlTexts complete = {
        {QStringLiteral("txtStandardName"), QStringLiteral("Acme 10")},
        {QStringLiteral("txtStandardPrice"), QStringLiteral("2000")},
        {QStringLiteral("txtStandardCoolingCost"), QStringLiteral("300")},
        {QStringLiteral("txtStandardHeatingCost"), QStringLiteral("500")},
        {QStringLiteral("txtHiEFFName"), QStringLiteral("Acme 16")},
        {QStringLiteral("txtHiEFFPrice"), QStringLiteral("3,000.00")}, // leading number 3
        {QStringLiteral("txtHiEFFCoolingCost"), QStringLiteral("200")},
        {QStringLiteral("txtHiEFFHeatingCost"), QStringLiteral("1.2.3")}, // leading number 1.2
    };
    EXPECT_TRUE(paybackInputsComplete(complete));
    const std::pair<const char *, const char *> changes[] = {
        {"txtStandardName", " "}, {"txtHiEFFName", "  "}, // names of blanks pass
    };
    for (const auto &[box, text] : changes) {
        ControlTexts boxes = complete;
        boxes[q(box)] = q(text);
        EXPECT_TRUE(paybackInputsComplete(boxes)) << box;
    }
    // Each of these fails on its own. A name must not be empty. A price or cost with no leading
    // number above zero fails: "0.00", "", "x", ".", "0" and ",5", whose number stops at the
    // comma.
    const std::pair<const char *, const char *> failing[] = {
        {"txtStandardName", ""},         {"txtHiEFFName", ""},
        {"txtStandardPrice", "0.00"},    {"txtStandardCoolingCost", ""},
        {"txtStandardHeatingCost", "x"}, {"txtHiEFFPrice", "."},
        {"txtHiEFFCoolingCost", "0"},    {"txtHiEFFHeatingCost", ",5"},
    };
    for (const auto &[box, text] : failing) {
        ControlTexts boxes = complete;
        boxes[q(box)] = q(text);
        EXPECT_FALSE(paybackInputsComplete(boxes)) << box << " = '" << text << "'";
    }
}

TEST(BidTotal, AddsThePricesThatAreAboveZero)
{
    for (const BidCase &c : kBidCases) {
        SCOPED_TRACE(std::string(c.priceEquipment) + " + " + c.priceOther);
        const BidTotalResult result = bidTotal(q(c.priceEquipment), q(c.priceOther));
        EXPECT_TRUE(result.failure.isEmpty());
        // With no expected total, bidTotal must return none and must not report a failure either.
        if (c.total) {
            EXPECT_EQ(result.total, std::optional<QString>(q(c.total)));
        } else {
            EXPECT_FALSE(result.total);
        }
    }
    // Prices beyond the double range read as the largest double; their sum is refused.
    const QString huge = QStringLiteral("9").repeated(400);
    // Each price reads as the largest double, and their sum overflows; the call gives no total and
    // a failure text.
    const BidTotalResult tooLarge = bidTotal(huge, huge);
    EXPECT_FALSE(tooLarge.total);
    EXPECT_FALSE(tooLarge.failure.isEmpty());
}

TEST(BidTotal, CalculateFollowsThePriceBoxes)
{
    struct Row {
        const char *own, *equipment, *other;
        // true: the total must be calculated; false: there is nothing to calculate; nullopt: the
        // button is left as it is.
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
        EXPECT_EQ(bidCalculateDue(q(r.own), q(r.equipment), q(r.other)), r.due)
            << "'" << r.own << "' '" << r.equipment << "' '" << r.other << "'";
}
