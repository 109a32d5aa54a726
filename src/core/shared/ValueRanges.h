#pragma once
// The range of every value a user types: what a real house, climate or price can have. One table,
// keyed by what the value is; every window checks its number boxes against it where it already
// checks them (Calculate, Apply, Save) and refuses a value outside with the box's caption and the
// range, before anything is calculated or stored.

#include "shared/TypedNumber.h"

#include <QString>
#include <optional>
#include <span>

namespace hk {

enum class ValueKind {
    // Temperatures, degrees F.
    OutsideWinter,     // winter outside design temperature, above grade
    OutsideSummer,     // summer outside design temperature, above grade
    GroundTemperature, // below grade and under a slab
    InsideTemperature, // the thermostat
    SpaceTemperature,  // unconditioned space, attic, basement, crawl space
    // The room, feet and square feet.
    RoomDimension, // length, width
    WallHeight,
    WallLength, // exposed, against unconditioned space
    DuctLength,
    GlassOrDoorArea,
    // What is in the room.
    DoorCount,
    People,
    Motors,
    Watts,
    Horsepower,
    ApplianceBtuh,
    // Design conditions.
    UFactor,
    OccupantBtuh,
    DuctInsulationFactor,
    DuctTemperatureDifference,
    HumidityDifference, // grains
    FreshAirCfm,        // per person
    AirChanges,         // per hour
    ShadingFactor,
    CfmPerTon,
    HydronicBtuh, // per linear foot
    // Loads and systems, BTUH.
    RoomLoad,
    BuildingLoad,
    SystemBtuh,
    // Seasons, fuels and equipment.
    DegreeDays,
    CoolingHours,
    EnergyPrice,   // $ per kWh, CCF or gallon
    Efficiency,    // per cent
    Cop,
    Seer,
    EnergyContent, // BTU per CCF or gallon
    Money,         // a price or a season's cost, $
};

struct ValueRange {
    double low;
    double high;
};

ValueRange valueRange(ValueKind kind);
// Every kind, in the table's order (for the test that runs each through its limits).
std::span<const ValueKind> valueKinds();
bool inRange(ValueKind kind, double value);

// "Room Length must be between 0 and 500.": the one refusal of a value outside its range.
QString rangeRefusal(ValueKind kind, const QString &caption);
// The refusal when `value` is outside the range of `kind`; nothing when it is inside.
std::optional<QString> outOfRange(ValueKind kind, double value, const QString &caption);

// A box's text as a window shows it, what its value is and its caption.
struct RangedText {
    ValueKind kind;
    QString text;
    QString caption;
};
struct RangeRefusal {
    qsizetype index; // of the box refused, among those given
    QString message;
};
// A box's number as its range is checked: its text read strictly, else the number it begins with;
// none for a blank box. A typed number gives what it was read as, reading nothing again.
std::optional<double> boxValue(const QString &text);
std::optional<double> boxValue(const TypedNumber &typed);

// The first box whose number (boxValue) lies outside its range. A blank box is no range's concern.
std::optional<RangeRefusal> firstOutOfRange(std::span<const RangedText> boxes);

// Glass and doors are part of the exposed walls the room's loads subtract them from: the question
// asked when together they are larger than those walls (Exposed Length by Wall Height); nothing
// when they fit.
std::optional<QString> openingsLargerThanWalls(double openings, double walls);
// The same of a room's values as read once (its typed numbers).
template <class Values>
std::optional<QString> openingsLargerThanWalls(const Values &room)
{
    const auto number = [](const auto &value) { return boxValue(value).value_or(0.0); };
    return openingsLargerThanWalls(number(room.WN) + number(room.WE) + number(room.WW) + number(room.W)
                                       + number(room.WS) + number(room.ED),
                                   number(room.L1) * number(room.H));
}

} // namespace hk
