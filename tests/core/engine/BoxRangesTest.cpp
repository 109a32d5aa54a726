// Every number box the engine reads, through the limits of its range: a value at each limit is
// taken, one just beyond is refused with the box's caption and the range, before anything is
// calculated or stored. The heating and cooling cost boxes (Calculate and Save Job), the payback
// prices and costs, and the duct worksheet's room boxes.

#include "engine/CoolingCost.h"
#include "engine/DuctRoomCommands.h"
#include "engine/HeatingCost.h"
#include "engine/Payback.h"
#include "shared/NumberText.h"
#include "shared/ValueRanges.h"

#include <gtest/gtest.h>

namespace hk::engine {
namespace {

// The distance past a limit that must already be refused: for a range of low to high, the refused
// values are low - 0.01 and high + 0.01.
constexpr double Step = 0.01;

// Limits are handed to the readers as box text, as a user would type them, so each value passes
// through the same parsing as a real entry.
QString text(double value)
{
    return num::doubleText(value);
}

// The values at a kind's limits and just beyond them.
struct Limits {
    // Each list holds two texts: inside is {low, high} and outside is {low - Step, high + Step}.
    QStringList inside, outside;
};
Limits limitsOf(ValueKind kind)
{
    const ValueRange range = valueRange(kind);
    return {{text(range.low), text(range.high)}, {text(range.low - Step), text(range.high + Step)}};
}

// One case pairs a member pointer to a single box's text with the kind whose range applies to it
// and the caption the refusal must name.
template <class Entries>
struct CostCase {
    QString Entries::*text;
    ValueKind kind;
    const char *caption;
};

// Every box holds a value inside its range, so changing one box per case makes that box the only
// possible cause of a refusal.
const HeatingEntries HeatingBaseline{.heatLoss = "36000", .degreeDays = "5000", .outsideWinter = "10",
                                     .elecCost = ".15", .heatPumpCop = "3", .lpGasCost = "2.5", .lpGasEff = "80",
                                     .ngasCost = "1.2", .ngasEff = "80", .fuelOilCost = "3.75", .fuelOilEff = "80"};

TEST(BoxRanges, EveryHeatingCostBoxIsReadWithinItsRangeAtCalculateAndSave)
{
    using E = HeatingEntries;
    const CostCase<E> cases[] = {
        {&E::heatLoss, ValueKind::BuildingLoad, "Total Heat Loss for Building"},
        {&E::degreeDays, ValueKind::DegreeDays, "Length of Heating Season in Degree Days"},
        {&E::outsideWinter, ValueKind::OutsideWinter, "Outside Winter Design Temperature"},
        {&E::elecCost, ValueKind::EnergyPrice, "Electric Cost Per K.W.H."},
        {&E::heatPumpCop, ValueKind::Cop, "Heat Pump Efficiency in C.O.P."},
        {&E::lpGasCost, ValueKind::EnergyPrice, "L.P. Gas Cost Per Gallon"},
        {&E::lpGasEff, ValueKind::Efficiency, "L.P. Gas Appliance Efficiency"},
        {&E::ngasCost, ValueKind::EnergyPrice, "Natural Gas Cost Per C.C.F."},
        {&E::ngasEff, ValueKind::Efficiency, "Natural Gas Appliance Efficiency"},
        {&E::fuelOilCost, ValueKind::EnergyPrice, "Fuel Oil Cost Per Gallon"},
        {&E::fuelOilEff, ValueKind::Efficiency, "Fuel Oil Appliance Efficiency"},
    };
    // The unchanged baseline must pass first; otherwise each outside value below would be refused
    // whatever it was, and the test would prove nothing.
    ASSERT_FALSE(readHeatingInputs(HeatingBaseline, BoxUse::Calculate).refusal);
    for (const CostCase<E> &c : cases) {
        SCOPED_TRACE(c.caption);
        const Limits limits = limitsOf(c.kind);
        // A value exactly at a limit must pass both when calculating and when saving.
        for (const QString &value : limits.inside) {
            E entries = HeatingBaseline;
            entries.*c.text = value;
            EXPECT_FALSE(readHeatingInputs(entries, BoxUse::Calculate).refusal) << value.toStdString();
            EXPECT_FALSE(readHeatingInputs(entries, BoxUse::Save).refusal) << value.toStdString();
        }
        // The range message is built once per box from its kind and caption. Calculate appends one
        // closing line and Save another, so both messages are compared against this same text.
        const QString range = rangeRefusal(c.kind, QLatin1String(c.caption));
        for (const QString &value : limits.outside) {
            E entries = HeatingBaseline;
            entries.*c.text = value;
            const auto calculated = readHeatingInputs(entries, BoxUse::Calculate).refusal;
            ASSERT_TRUE(calculated) << value.toStdString();
            EXPECT_EQ(calculated->message, range + "\rThe costs have not been calculated.");
            if (c.text == &E::outsideWinter)
                continue; // Save Job keeps the job's own winter temperature, never this box
            const auto saved = readHeatingInputs(entries, BoxUse::Save).refusal;
            ASSERT_TRUE(saved) << value.toStdString();
            EXPECT_EQ(saved->message, range + "\rThe job has not been saved.");
        }
    }
    // Nothing is calculated from a winter no house knows.
    E absurd = HeatingBaseline;
    // Far beyond the range, the full calculation, not just the reader, refuses. It names the
    // winter box and leaves rows empty, so the range check comes before any cost is worked out.
    absurd.outsideWinter = QStringLiteral("99999999");
    const HeatingCostResult result = calculateHeatingCost(absurd, {});
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->box, HeatingBox::OutsideWinter);
    EXPECT_TRUE(result.rows.empty());
}

TEST(BoxRanges, EveryCoolingCostBoxIsReadWithinItsRangeAtCalculateAndSave)
{
    using E = CoolingEntries;
    // Cooling baseline with every box inside its range. Each case below changes exactly one box.
    const E baseline{.heatGain = "30000", .seer = "14", .elecCost = ".15", .hours = "1000"};
    const CostCase<E> cases[] = {
        {&E::heatGain, ValueKind::BuildingLoad, "Total Heat Gain for Building"},
        {&E::seer, ValueKind::Seer, "S.E.E.R. for Cooling System"},
        {&E::elecCost, ValueKind::EnergyPrice, "Electric Cost Per K.W.H."},
        {&E::hours, ValueKind::CoolingHours, "Hours of Operation"},
    };
    for (const CostCase<E> &c : cases) {
        SCOPED_TRACE(c.caption);
        const Limits limits = limitsOf(c.kind);
        for (const QString &value : limits.inside) {
            E entries = baseline;
            entries.*c.text = value;
            EXPECT_FALSE(readCoolingInputs(entries, BoxUse::Calculate).refusal) << value.toStdString();
            EXPECT_FALSE(readCoolingInputs(entries, BoxUse::Save).refusal) << value.toStdString();
        }
        for (const QString &value : limits.outside) {
            E entries = baseline;
            entries.*c.text = value;
            const auto refused = readCoolingInputs(entries, BoxUse::Calculate).refusal;
            ASSERT_TRUE(refused) << value.toStdString();
            EXPECT_EQ(refused->message,
                      rangeRefusal(c.kind, QLatin1String(c.caption)) + "\rThe costs have not been calculated.");
            // Save is only required to refuse here; its message is not compared.
            EXPECT_TRUE(readCoolingInputs(entries, BoxUse::Save).refusal) << value.toStdString();
        }
    }
    // 999,999 hours a year gave costs in the hundreds of thousands.
    E absurd = baseline;
    // 999999 is well above the 8,760 upper limit that the expected message states, so the hours
    // box is the one refused.
    absurd.hours = QStringLiteral("999999");
    const CoolingCostResult result = calculateCoolingCost(absurd);
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->box, CoolingBox::Hours);
    EXPECT_EQ(result.refusal->message,
              "Hours of Operation must be between 0 and 8,760.\rThe costs have not been calculated.");
}

TEST(BoxRanges, EveryPaybackPriceAndCostIsRefusedBeyondTheRangeOfMoney)
{
    using E = PaybackEntries;
    // Positional entries: name, price, cooling cost and heating cost for the standard equipment,
    // then the same four for the high-efficiency one. The high-efficiency price is higher and its
    // costs lower, which lets the payback be calculated (checked next).
    const E baseline{"Acme 10", "4000", "600", "900", "Acme 16", "5500", "400", "700"};
    const std::pair<QString E::*, const char *> cases[] = {
        {&E::standardPrice, "Purchase Price of Standard Efficiency Equipment"},
        {&E::standardCooling, "Seasonal Cooling Cost for Standard Efficiency Equipment"},
        {&E::standardHeating, "Seasonal Heating Cost for Standard Efficiency Equipment"},
        {&E::hiPrice, "Purchase Price of High Efficiency Equipment"},
        {&E::hiCooling, "Seasonal Cooling Cost for High Efficiency Equipment"},
        {&E::hiHeating, "Seasonal Heating Cost for High Efficiency Equipment"},
    };
    ASSERT_TRUE(calculatePayback(baseline).failure.isEmpty());
    // All six boxes share the Money kind, so one set of limits serves every case.
    const Limits limits = limitsOf(ValueKind::Money);
    for (const auto &[box, caption] : cases) {
        SCOPED_TRACE(caption);
        for (const QString &value : limits.inside) {
            E entries = baseline;
            entries.*box = value;
            // paybackRangeRefusal yields an empty result when every price and cost is inside the
            // money range.
            EXPECT_FALSE(paybackRangeRefusal(entries)) << value.toStdString();
        }
        for (const QString &value : limits.outside) {
            E entries = baseline;
            entries.*box = value;
            const QString range = rangeRefusal(ValueKind::Money, QLatin1String(caption));
            EXPECT_EQ(paybackRangeRefusal(entries), range) << value.toStdString();
            // The payback failure is exactly the range message, with no closing line appended,
            // unlike the heating and cooling refusals.
            EXPECT_EQ(calculatePayback(entries).failure, range) << value.toStdString();
        }
    }
}

TEST(BoxRanges, EveryDuctRoomBoxIsRefusedBeyondItsRangeBeforeTheRoomIsStored)
{
    // The order here must match numericRoomBoxes(). The size check and the per-index
    // member-pointer check below fail if either list is reordered or grows.
    const std::tuple<QString TypedDuctRoom::*, ValueKind, const char *> cases[] = {
        {&TypedDuctRoom::length, ValueKind::RoomDimension, "Room Length"},
        {&TypedDuctRoom::width, ValueKind::RoomDimension, "Room Width"},
        {&TypedDuctRoom::height, ValueKind::WallHeight, "Room Height"},
        {&TypedDuctRoom::coolingLoad, ValueKind::RoomLoad, "Cooling BTUH for Room"},
    };
    ASSERT_EQ(numericRoomBoxes().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto &[entry, kind, caption] = cases[i];
        const NumericRoomBox &box = numericRoomBoxes()[i];
        SCOPED_TRACE(caption);
        ASSERT_EQ(box.entry, entry);
        // A complete room with every number inside its range. It serves both as the room as stored
        // and as the starting point for the edited entries.
        const TypedDuctRoom baseline{"Den", "12", "10", "8", "6000"};
        const Limits limits = limitsOf(kind);
        for (const QString &value : limits.inside) {
            TypedDuctRoom entries = baseline;
            // Only the box under test is changed, through the member pointer taken from
            // numericRoomBoxes itself.
            entries.*box.entry = value;
            Notices told;
            // refuseUnreadableBox compares the edited entries with the stored room. It returns
            // nullptr when nothing is refused, and adds no notice.
            EXPECT_EQ(refuseUnreadableBox(entries, baseline, told), nullptr) << value.toStdString();
            EXPECT_TRUE(told.isEmpty());
        }
        for (const QString &value : limits.outside) {
            TypedDuctRoom entries = baseline;
            entries.*box.entry = value;
            Notices told;
            // On refusal it returns the address of the refused box's own entry in
            // numericRoomBoxes. It adds exactly one notice, whose title is that box's checkTitle.
            EXPECT_EQ(refuseUnreadableBox(entries, baseline, told), &box) << value.toStdString();
            ASSERT_EQ(told.size(), 1);
            EXPECT_EQ(told.front().text, rangeRefusal(kind, QLatin1String(caption)));
            EXPECT_EQ(told.front().title, QLatin1String(box.checkTitle));
            // The same value as the room shows it (a calculated load below 0, a size stored so)
            // is the room's own: no range refuses it.
            Notices quiet;
            // Passing the edited entries as the stored room too means the value is unchanged from
            // what the room holds. That is only checked when num::isNumeric accepts the text.
            if (num::isNumeric(value)) {
                EXPECT_EQ(refuseUnreadableBox(entries, entries, quiet), nullptr) << value.toStdString();
            }
            // Whether or not the check above ran, no notice may be added for an unchanged value.
            EXPECT_TRUE(quiet.isEmpty());
        }
    }
}

} // namespace
} // namespace hk::engine
