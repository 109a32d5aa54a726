/*
 * Holds one table of every value a user types for a room and answers lookups on it by column. Its
 * rows keep a fixed order: the name, the 20 load worksheet inputs, then the 37 design values, so
 * the first RoomInputCount rows line up with RoomInputTexts. Lookups search the table in order for
 * an exact column match. A second table gives captions for results and sizes and is read only when
 * the first has no row. Range checks pass a row's kind and caption on to hk::outOfRange.
 */
#include "model/RoomValues.h"

#include <algorithm>

namespace hk::model {

namespace {

using K = ValueKind;

// Row 0 is the name, with no member and no kind; withTypedInputs and roomInputValues rely on the
// rows up to AL being the inputs in box order. Members of RoomNumbers without a row here (TR2,
// RW2, TF3, FW3, URB, UC, UW, DUCTCFM) are typed by no user, so roomValue gives nullptr for them.
constexpr RoomValue Values[] = {
    {nullptr, "S", "Room Name", std::nullopt, RoomNameWidth},
    {&RoomNumbers::A, "A", "Room Length", K::RoomDimension, RoomValueWidth},
    {&RoomNumbers::B, "B", "Room Width", K::RoomDimension, RoomValueWidth},
    {&RoomNumbers::H, "H", "Wall Height", K::WallHeight, RoomValueWidth},
    {&RoomNumbers::L1, "L1", "Exposed Length", K::WallLength, RoomValueWidth},
    {&RoomNumbers::L2, "L2", "Length against unconditioned space", K::WallLength, RoomValueWidth},
    {&RoomNumbers::WN, "WN", "Windows facing NE and NW", K::GlassOrDoorArea, RoomValueWidth},
    {&RoomNumbers::WE, "WE", "Windows facing E and W", K::GlassOrDoorArea, RoomValueWidth},
    {&RoomNumbers::WW, "WW", "Windows facing SE and SW", K::GlassOrDoorArea, RoomValueWidth},
    {&RoomNumbers::W, "W", "Windows facing North", K::GlassOrDoorArea, RoomValueWidth},
    {&RoomNumbers::WS, "WS", "Windows facing South", K::GlassOrDoorArea, RoomValueWidth},
    {&RoomNumbers::ED, "ED", "Exterior Doors", K::GlassOrDoorArea, RoomValueWidth},
    {&RoomNumbers::ND, "ND", "Number of Exterior Doors normally used", K::DoorCount, RoomValueWidth},
    {&RoomNumbers::NP, "NP", "Number of people normally in room", K::People, RoomValueWidth},
    {&RoomNumbers::LW, "LW", "Incandescent light in room", K::Watts, RoomValueWidth},
    {&RoomNumbers::LF, "LF", "Flourescent light in room", K::Watts, RoomValueWidth},
    {&RoomNumbers::DL, "DL", "Duct length from A/H to space", K::DuctLength, RoomValueWidth},
    {&RoomNumbers::NM, "NM", "Number of large electric motors in room", K::Motors, RoomValueWidth},
    {&RoomNumbers::HP, "HP", "Average electric motor horsepower", K::Horsepower, RoomValueWidth},
    {&RoomNumbers::ASF, "ASF", "Total Appliance Sensible Heat", K::ApplianceBtuh, RoomValueWidth},
    {&RoomNumbers::AL, "AL", "Total Appliance Latent Heat", K::ApplianceBtuh, RoomValueWidth},
    {&RoomNumbers::TM, "TM", "Outside Air (Above Grade) summer temperature", K::OutsideSummer, RoomValueWidth},
    {&RoomNumbers::TMB, "TMB", "Outside Air (Below Grade) summer temperature", K::GroundTemperature, RoomValueWidth},
    {&RoomNumbers::TI, "TI", "Inside Air summer temperature", K::InsideTemperature, RoomValueWidth},
    {&RoomNumbers::IW, "IW", "Inside Air winter temperature", K::InsideTemperature, RoomValueWidth},
    {&RoomNumbers::TN, "TN", "Unconditioned Space Air summer temperature", K::SpaceTemperature, RoomValueWidth},
    {&RoomNumbers::A2W, "A2W", "Unconditioned Space Air winter temperature", K::SpaceTemperature, RoomValueWidth},
    {&RoomNumbers::AW, "AW", "Outside Air (Above Grade) winter temperature", K::OutsideWinter, RoomValueWidth},
    {&RoomNumbers::AWB, "AWB", "Outside Air (Below Grade) winter temperature", K::GroundTemperature, RoomValueWidth},
    {&RoomNumbers::TR, "TR", "Above Ceiling Attic/Crawl Space Air summer temperature",
     K::SpaceTemperature, RoomValueWidth},
    {&RoomNumbers::RW, "RW", "Above Ceiling Attic/Crawl Space Air winter temperature",
     K::SpaceTemperature, RoomValueWidth},
    {&RoomNumbers::TF, "TF", "Concrete Slab summer temperature", K::GroundTemperature, RoomValueWidth},
    {&RoomNumbers::TF2, "TF2", "Unheated Basement Air summer temperature", K::SpaceTemperature, RoomValueWidth},
    {&RoomNumbers::TF4, "TF4", "Below Floor Crawl Space Air summer temperature", K::SpaceTemperature, RoomValueWidth},
    {&RoomNumbers::FW, "FW", "Concrete Slab winter temperature", K::GroundTemperature, RoomValueWidth},
    {&RoomNumbers::FW2, "FW2", "Unheated Basement Air winter temperature", K::SpaceTemperature, RoomValueWidth},
    {&RoomNumbers::FW4, "FW4", "Below Floor Crawl Space Air winter temperature", K::SpaceTemperature, RoomValueWidth},
    {&RoomNumbers::U1, "U1", "U-factor of Exposed Walls (A)", K::UFactor, RoomValueWidth},
    {&RoomNumbers::U1B, "U1B", "U-factor of Exposed Walls (B)", K::UFactor, RoomValueWidth},
    {&RoomNumbers::U2, "U2", "U-factor of Unconditioned Walls", K::UFactor, RoomValueWidth},
    {&RoomNumbers::UR, "UR", "U-factor of Ceiling or Roof", K::UFactor, RoomValueWidth},
    {&RoomNumbers::UF, "UF", "U-factor of Floor (A)", K::UFactor, RoomValueWidth},
    {&RoomNumbers::UFB, "UFB", "U-factor of Floor (B)", K::UFactor, RoomValueWidth},
    {&RoomNumbers::UFC, "UFC", "U-factor of Floor/Ceiling (C)", K::UFactor, RoomValueWidth},
    {&RoomNumbers::UD, "UD", "U-factor of Doors", K::UFactor, RoomValueWidth},
    {&RoomNumbers::UG, "UG", "U-factor of Windows", K::UFactor, RoomValueWidth},
    {&RoomNumbers::FS, "FS", "Occupant Sensible Load BTUH per person", K::OccupantBtuh, RoomValueWidth},
    {&RoomNumbers::FL, "FL", "Occupant Latent Load BTUH per person", K::OccupantBtuh, RoomValueWidth},
    {&RoomNumbers::FI, "FI", "Duct Insulation Factor", K::DuctInsulationFactor, RoomValueWidth},
    {&RoomNumbers::DSF, "DSF", "Duct Temperature Difference - Summer", K::DuctTemperatureDifference, RoomValueWidth},
    {&RoomNumbers::DW, "DW", "Duct Temperature Difference - Winter", K::DuctTemperatureDifference, RoomValueWidth},
    {&RoomNumbers::HW, "HW", "Space Humidity Difference Inside/Outside - Winter", K::HumidityDifference, RoomValueWidth},
    {&RoomNumbers::HS, "HS", "Space Humidity Difference Inside/Outside - Summer", K::HumidityDifference, RoomValueWidth},
    {&RoomNumbers::CMP, "CMP", "C.F.M. Fresh Air Per Person", K::FreshAirCfm, RoomValueWidth},
    {&RoomNumbers::ACF, "ACF", "Air Change Factor (Air Change Per Hour)", K::AirChanges, RoomValueWidth},
    {&RoomNumbers::SF, "SF", "Space Shading Factor", K::ShadingFactor, RoomValueWidth},
    {&RoomNumbers::HCFM, "HCFM", "Air Handler Design CFM per Ton", K::CfmPerTon, RoomValueWidth},
    {&RoomNumbers::HYDR, "HYDR", "Hydronic Heat BTUH per Linear Ft.", K::HydronicBtuh, RoomValueWidth},
};
// Stops the build when a row is added or dropped without the counts changing, which would leave
// roomInputValues out of line with RoomInputTexts.
static_assert(std::size(Values) == RoomInputCount + RoomDesignValueCount);

// The words of a room's results and sizes, which no user types.
constexpr std::pair<const char *, const char *> ResultCaptions[] = {
    {"WQ", "Wall Heat Gain"},
    {"QR", "Ceiling or Roof Heat Gain"},
    {"QF", "Floor Heat Gain"},
    {"QG", "Glass Heat Gain"},
    {"QD", "Exterior Door and North Window Heat Gain"},
    {"QS", "Solar Heat Gain"},
    {"QT", "Total Transmission Heat Gain"},
    {"ISF", "Internal Sensible Heat Gain"},
    {"IL", "Internal Latent Heat Gain"},
    {"VS", "Sensible Ventilation or Infiltration Gain"},
    {"VL", "Latent Ventilation or Infiltration Gain"},
    {"DG", "Duct Heat Gain"},
    {"BS", "Total Sensible Heat Gain"},
    {"BL", "Total Latent Heat Gain"},
    {"BTU", "Cooling Load (BTUH)"},
    {"T", "Cooling Load (Tons)"},
    {"WTL", "Winter Transmission Loss"},
    {"SW", "Winter Sensible Ventilation or Infiltration Loss"},
    {"L8", "Winter Latent Ventilation or Infiltration Loss"},
    {"DHL", "Winter Duct Loss"},
    {"QW", "Heating Load"},
    {"HHEAT", "Hydronic Baseboard Length"},
    {"SQFT", "Floor Area"},
    {"CUFT", "Room Volume"},
    {"ROOMCFM", "Room CFM"},
    {"DUCTCFM", "Default CFM per Ton"},
    {"TOTALCFM", "Air Handler CFM"},
};

} // namespace

std::span<const RoomValue> roomValues()
{
    // A view over the static table, valid for the whole run; its rows are const.
    return Values;
}

std::span<const RoomValue> roomInputValues()
{
    // The name row and the 20 inputs.
    return roomValues().first(RoomInputCount);
}

const RoomValue *roomValue(QAnyStringView column)
{
    // An exact, case-sensitive match of each row's Latin-1 column against the given text, taking
    // the first row that matches. "S" finds the name row, while "hcfm", a result column such as
    // "BTU", or "DUCTCFM" give nullptr.
    const auto *found = std::find_if(std::begin(Values), std::end(Values), [column](const RoomValue &value) {
        return QAnyStringView::equal(QLatin1StringView(value.column), column);
    });
    return found == std::end(Values) ? nullptr : found;
}

Room withTypedInputs(Room room, const RoomInputTexts &typed)
{
    // The room arrives by value and is returned changed. The name is replaced every time, and the
    // loop starts at 1 because the name row has no member to dereference. A number is rebuilt only
    // when its text differs: A holding "12" and typed "12" keeps its TypedNumber as it is, while
    // "12.5" makes a new one from the text.
    room.name = typed[0];
    for (int index = 1; index < RoomInputCount; ++index) {
        TypedNumber &number = room.numbers.*Values[index].member;
        if (typed[size_t(index)] != number.text())
            number = TypedNumber(typed[size_t(index)]);
    }
    return room;
}

QString roomValueCaption(QAnyStringView column)
{
    // Typed values are tried first, then results and sizes. "S" gives "Room Name", "DUCTCFM" gives
    // "Default CFM per Ton" from the result table, and a column found in neither, such as "TR2",
    // gives an empty string.
    if (const RoomValue *value = roomValue(column))
        return QLatin1StringView(value->caption);
    for (const auto &[name, caption] : ResultCaptions)
        if (QAnyStringView::equal(QLatin1StringView(name), column))
            return QLatin1StringView(caption);
    return {};
}

std::optional<ValueKind> roomValueKind(QAnyStringView column)
{
    const RoomValue *value = roomValue(column);
    // nullopt both for a column with no row and for the name, whose row has no kind.
    return value ? value->kind : std::nullopt;
}

namespace {

std::optional<QString> outOfRange(const RoomValue *value, std::optional<double> number)
{
    // Refuses nothing when there is no row, when the row has no kind (the name), or when boxValue
    // read no number; otherwise the row's kind decides and its caption names the value in the
    // message.
    if (!value || !value->kind || !number)
        return std::nullopt;
    // Qualified so the call reaches hk::outOfRange and not this helper of the same name.
    return hk::outOfRange(*value->kind, *number, QLatin1StringView(value->caption));
}

} // namespace

std::optional<QString> roomValueOutOfRange(QAnyStringView column, const QString &text)
{
    return outOfRange(roomValue(column), boxValue(text));
}

std::optional<QString> roomValueOutOfRange(QAnyStringView column, const TypedNumber &typed)
{
    return outOfRange(roomValue(column), boxValue(typed));
}

std::optional<QString> roomValueOutOfRange(const RoomValue &value, const TypedNumber &typed)
{
    // Takes the row directly, skipping the search by column.
    return outOfRange(&value, boxValue(typed));
}

} // namespace hk::model
