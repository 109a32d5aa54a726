#include "shared/ValueRanges.h"

#include "shared/NumberText.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <utility>

namespace hk {

namespace {

using K = ValueKind;

// The ranges are wide enough for any house, climate or price in the US and Canada, and narrow
// enough that no result they give is absurd or too wide for the label, report column or stored
// text that shows it:
// - outside winter design temperatures reach -50 F in the Yukon and the north of the prairies;
//   summer design temperatures reach 120 F in the desert; ground temperatures stay well inside
//   -40..100; attics reach 160 F in the sun; a thermostat is set between 40 and 100.
// - a room (or an open hall) is at most 500 ft each way and 100 ft high; its walls together at
//   most 2,000 ft long (500 by 500 round); a duct run at most 1,000 ft; glass or doors at most the
//   200,000 sq ft that such walls could hold.
// - people, doors and motors in a room: a hall for 1,000, 100 doors, 100 motors; lights and
//   appliances to 1,000,000 watts or BTUH, motors to 1,000 hp.
// - U-factors stay below 2 (single glass is about 1.1); the design conditions as the tables for
//   residential loads give them, with room to spare.
// - a room's load at most 1,000,000 BTUH, a building's or a system's at most 10,000,000.
// - a heating season of at most 25,000 degree days (the far north has about 20,000); a cooling
//   season of at most the 8,760 hours of a year.
// - energy prices to $1,000 a unit, efficiencies to 100 per cent, a C.O.P. to 10, a S.E.E.R. to
//   50, energy contents to 1,000,000 BTU a unit.
// - a price or a season's cost to $9,999,999.99, so that every sum, difference and 20 years of
//   savings the payback and bid show fit their labels and the proposal's columns.
constexpr std::pair<ValueKind, ValueRange> Ranges[] = {
    {K::OutsideWinter, {-60, 70}},
    {K::OutsideSummer, {50, 125}},
    {K::GroundTemperature, {-40, 100}},
    {K::InsideTemperature, {40, 100}},
    {K::SpaceTemperature, {-60, 180}},
    {K::RoomDimension, {0, 500}},
    {K::WallHeight, {0, 100}},
    {K::WallLength, {0, 2000}},
    {K::DuctLength, {0, 1000}},
    {K::GlassOrDoorArea, {0, 200000}},
    {K::DoorCount, {0, 100}},
    {K::People, {0, 1000}},
    {K::Motors, {0, 100}},
    {K::Watts, {0, 1000000}},
    {K::Horsepower, {0, 1000}},
    {K::ApplianceBtuh, {0, 1000000}},
    {K::UFactor, {0, 2}},
    {K::OccupantBtuh, {0, 2000}},
    {K::DuctInsulationFactor, {0, 2}},
    {K::DuctTemperatureDifference, {0, 200}},
    {K::HumidityDifference, {-200, 200}},
    {K::FreshAirCfm, {0, 1000}},
    {K::AirChanges, {0, 20}},
    {K::ShadingFactor, {0, 1}},
    {K::CfmPerTon, {100, 1000}},
    {K::HydronicBtuh, {0, 10000}},
    {K::RoomLoad, {0, 1000000}},
    {K::BuildingLoad, {0, 10000000}},
    {K::SystemBtuh, {0, 10000000}},
    {K::DegreeDays, {0, 25000}},
    {K::CoolingHours, {0, 8760}},
    {K::EnergyPrice, {0, 1000}},
    {K::Efficiency, {0, 100}},
    {K::Cop, {0, 10}},
    {K::Seer, {0, 50}},
    {K::EnergyContent, {0, 1000000}},
    {K::Money, {0, 9999999.99}},
};

static_assert(std::size(Ranges) == std::size_t(K::Money) + 1, "every kind has its range");

constexpr std::array<ValueKind, std::size(Ranges)> Kinds = [] {
    std::array<ValueKind, std::size(Ranges)> kinds{};
    for (std::size_t i = 0; i < std::size(Ranges); ++i)
        kinds[i] = Ranges[i].first;
    return kinds;
}();

// A number as a user reads it: thousands grouped, a point only with a fraction ("8,760", "0.5").
QString groupedText(double value)
{
    return num::format(value, value == std::floor(value) ? QStringLiteral("#,##0") : QStringLiteral("#,##0.##"));
}

} // namespace

std::optional<double> boxValue(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    if (const std::optional<double> value = num::tryToDouble(text))
        return value;
    return num::leadingNumber(text);
}

std::optional<double> boxValue(const TypedNumber &typed)
{
    if (typed.isBlank())
        return std::nullopt;
    return typed.readsStrictly() ? typed.number() : typed.leading();
}

ValueRange valueRange(ValueKind kind)
{
    const auto *found = std::find_if(std::begin(Ranges), std::end(Ranges),
                                     [kind](const auto &entry) { return entry.first == kind; });
    return found->second;
}

std::span<const ValueKind> valueKinds()
{
    return Kinds;
}

bool inRange(ValueKind kind, double value)
{
    const ValueRange range = valueRange(kind);
    return value >= range.low && value <= range.high;
}

QString rangeRefusal(ValueKind kind, const QString &caption)
{
    const ValueRange range = valueRange(kind);
    return QStringLiteral("%1 must be between %2 and %3.").arg(caption, groupedText(range.low), groupedText(range.high));
}

std::optional<QString> outOfRange(ValueKind kind, double value, const QString &caption)
{
    if (inRange(kind, value))
        return std::nullopt;
    return rangeRefusal(kind, caption);
}

std::optional<RangeRefusal> firstOutOfRange(std::span<const RangedText> boxes)
{
    for (qsizetype index = 0; index < qsizetype(boxes.size()); ++index) {
        const RangedText &box = boxes[std::size_t(index)];
        if (const std::optional<double> value = boxValue(box.text))
            if (std::optional<QString> refused = outOfRange(box.kind, *value, box.caption))
                return RangeRefusal{index, *refused};
    }
    return std::nullopt;
}

std::optional<QString> openingsLargerThanWalls(double openings, double walls)
{
    if (openings <= walls)
        return std::nullopt;
    return QStringLiteral("The windows and doors of this room (%1 sq. ft.) are larger than its exposed walls "
                          "(%2 sq. ft.: Exposed Length by Wall Height).\r"
                          "Calculate the room with them all the same?")
        .arg(groupedText(openings), groupedText(walls));
}


} // namespace hk
