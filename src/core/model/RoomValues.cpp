#include "model/RoomValues.h"

#include <algorithm>

namespace hk::model {

namespace {

using K = ValueKind;

constexpr RoomValue Values[] = {
    {nullptr, "S", "Room Name", std::nullopt, RoomNameWidth, "txtRoomName"},
    {&RoomNumbers::A, "A", "Room Length", K::RoomDimension, RoomValueWidth, "txtRoomLength"},
    {&RoomNumbers::B, "B", "Room Width", K::RoomDimension, RoomValueWidth, "txtRoomWidth"},
    {&RoomNumbers::H, "H", "Wall Height", K::WallHeight, RoomValueWidth, "txtWallHeight"},
    {&RoomNumbers::L1, "L1", "Exposed Length", K::WallLength, RoomValueWidth, "txtExposedLength"},
    {&RoomNumbers::L2, "L2", "Length against unconditioned space", K::WallLength, RoomValueWidth,
     "txtUnconditionedLength"},
    {&RoomNumbers::WN, "WN", "Windows facing NE and NW", K::GlassOrDoorArea, RoomValueWidth, "txtWindowsNENW"},
    {&RoomNumbers::WE, "WE", "Windows facing E and W", K::GlassOrDoorArea, RoomValueWidth, "txtWindowsEW"},
    {&RoomNumbers::WW, "WW", "Windows facing SE and SW", K::GlassOrDoorArea, RoomValueWidth, "txtWindowsSESW"},
    {&RoomNumbers::W, "W", "Windows facing North", K::GlassOrDoorArea, RoomValueWidth, "txtWindowsNorth"},
    {&RoomNumbers::WS, "WS", "Windows facing South", K::GlassOrDoorArea, RoomValueWidth, "txtWindowsSouth"},
    {&RoomNumbers::ED, "ED", "Exterior Doors", K::GlassOrDoorArea, RoomValueWidth, "txtSqFtDoors"},
    {&RoomNumbers::ND, "ND", "Number of Exterior Doors normally used", K::DoorCount, RoomValueWidth,
     "txtNumberExtDoors"},
    {&RoomNumbers::NP, "NP", "Number of people normally in room", K::People, RoomValueWidth, "txtNumberPeople"},
    {&RoomNumbers::LW, "LW", "Incandescent light in room", K::Watts, RoomValueWidth, "txtWattsIncendescent"},
    {&RoomNumbers::LF, "LF", "Flourescent light in room", K::Watts, RoomValueWidth, "txtWattsFourescent"},
    {&RoomNumbers::DL, "DL", "Duct length from A/H to space", K::DuctLength, RoomValueWidth, "txtDuctLength"},
    {&RoomNumbers::NM, "NM", "Number of large electric motors in room", K::Motors, RoomValueWidth, "txtNumberMotors"},
    {&RoomNumbers::HP, "HP", "Average electric motor horsepower", K::Horsepower, RoomValueWidth, "txtMotorHorsepower"},
    {&RoomNumbers::ASF, "ASF", "Total Appliance Sensible Heat", K::ApplianceBtuh, RoomValueWidth,
     "txtApplianceSensible"},
    {&RoomNumbers::AL, "AL", "Total Appliance Latent Heat", K::ApplianceBtuh, RoomValueWidth, "txtApplianceLatent"},
    {&RoomNumbers::TM, "TM", "Outside Air (Above Grade) summer temperature", K::OutsideSummer, RoomValueWidth,
     "txtOutsideSummer"},
    {&RoomNumbers::TMB, "TMB", "Outside Air (Below Grade) summer temperature", K::GroundTemperature, RoomValueWidth,
     "txtOutsideSummerB"},
    {&RoomNumbers::TI, "TI", "Inside Air summer temperature", K::InsideTemperature, RoomValueWidth, "txtInsideSummer"},
    {&RoomNumbers::IW, "IW", "Inside Air winter temperature", K::InsideTemperature, RoomValueWidth, "txtInsideWinter"},
    {&RoomNumbers::TN, "TN", "Unconditioned Space Air summer temperature", K::SpaceTemperature, RoomValueWidth,
     "txtUnconditionedSummer"},
    {&RoomNumbers::A2W, "A2W", "Unconditioned Space Air winter temperature", K::SpaceTemperature, RoomValueWidth,
     "txtUnconditionedWinter"},
    {&RoomNumbers::AW, "AW", "Outside Air (Above Grade) winter temperature", K::OutsideWinter, RoomValueWidth,
     "txtOutsideWinter"},
    {&RoomNumbers::AWB, "AWB", "Outside Air (Below Grade) winter temperature", K::GroundTemperature, RoomValueWidth,
     "txtOutsideWinterB"},
    {&RoomNumbers::TR, "TR", "Above Ceiling Attic/Crawl Space Air summer temperature",
     K::SpaceTemperature, RoomValueWidth, "txtAboveCeilingSummer"},
    {&RoomNumbers::RW, "RW", "Above Ceiling Attic/Crawl Space Air winter temperature",
     K::SpaceTemperature, RoomValueWidth, "txtAboveCeilingWinter"},
    {&RoomNumbers::TF, "TF", "Concrete Slab summer temperature", K::GroundTemperature, RoomValueWidth, "txtSummerSlab"},
    {&RoomNumbers::TF2, "TF2", "Unheated Basement Air summer temperature", K::SpaceTemperature, RoomValueWidth,
     "txtSummerBasement"},
    {&RoomNumbers::TF4, "TF4", "Below Floor Crawl Space Air summer temperature", K::SpaceTemperature, RoomValueWidth,
     "txtSummerCrawlSpace"},
    {&RoomNumbers::FW, "FW", "Concrete Slab winter temperature", K::GroundTemperature, RoomValueWidth, "txtWinterSlab"},
    {&RoomNumbers::FW2, "FW2", "Unheated Basement Air winter temperature", K::SpaceTemperature, RoomValueWidth,
     "txtWinterBasement"},
    {&RoomNumbers::FW4, "FW4", "Below Floor Crawl Space Air winter temperature", K::SpaceTemperature, RoomValueWidth,
     "txtWinterCrawlSpace"},
    {&RoomNumbers::U1, "U1", "U-factor of Exposed Walls (A)", K::UFactor, RoomValueWidth, "txtUFactorExposedWallA"},
    {&RoomNumbers::U1B, "U1B", "U-factor of Exposed Walls (B)", K::UFactor, RoomValueWidth, "txtUFactorExposedWallB"},
    {&RoomNumbers::U2, "U2", "U-factor of Unconditioned Walls", K::UFactor, RoomValueWidth, "txtUFactorPartition"},
    {&RoomNumbers::UR, "UR", "U-factor of Ceiling or Roof", K::UFactor, RoomValueWidth, "txtUFactorRoof"},
    {&RoomNumbers::UF, "UF", "U-factor of Floor (A)", K::UFactor, RoomValueWidth, "txtUFactorFloor"},
    {&RoomNumbers::UFB, "UFB", "U-factor of Floor (B)", K::UFactor, RoomValueWidth, "txtUFactorFloorB"},
    {&RoomNumbers::UFC, "UFC", "U-factor of Floor/Ceiling (C)", K::UFactor, RoomValueWidth, "txtUFactorFloorC"},
    {&RoomNumbers::UD, "UD", "U-factor of Doors", K::UFactor, RoomValueWidth, "txtUFactorDoor"},
    {&RoomNumbers::UG, "UG", "U-factor of Windows", K::UFactor, RoomValueWidth, "txtUFactorWindow"},
    {&RoomNumbers::FS, "FS", "Occupant Sensible Load BTUH per person", K::OccupantBtuh, RoomValueWidth,
     "txtOccupantSensibleLoad"},
    {&RoomNumbers::FL, "FL", "Occupant Latent Load BTUH per person", K::OccupantBtuh, RoomValueWidth,
     "txtOccupantLatentload"},
    {&RoomNumbers::FI, "FI", "Duct Insulation Factor", K::DuctInsulationFactor, RoomValueWidth,
     "txtDuctInsulationFactor"},
    {&RoomNumbers::DSF, "DSF", "Duct Temperature Difference - Summer", K::DuctTemperatureDifference, RoomValueWidth,
     "txtDuctTemperatureDiffSummer"},
    {&RoomNumbers::DW, "DW", "Duct Temperature Difference - Winter", K::DuctTemperatureDifference, RoomValueWidth,
     "txtDuctTemperatureDiffWinter"},
    {&RoomNumbers::HW, "HW", "Space Humidity Difference Inside/Outside - Winter", K::HumidityDifference, RoomValueWidth,
     "txtHumidityDiffWinter"},
    {&RoomNumbers::HS, "HS", "Space Humidity Difference Inside/Outside - Summer", K::HumidityDifference, RoomValueWidth,
     "txtHumidityDiffSummer"},
    {&RoomNumbers::CMP, "CMP", "C.F.M. Fresh Air Per Person", K::FreshAirCfm, RoomValueWidth, "txtCFMAir"},
    {&RoomNumbers::ACF, "ACF", "Air Change Factor (Air Change Per Hour)", K::AirChanges, RoomValueWidth,
     "txtAirChangeFactor"},
    {&RoomNumbers::SF, "SF", "Space Shading Factor", K::ShadingFactor, RoomValueWidth, "txtSpaceShadingFactor"},
    {&RoomNumbers::HCFM, "HCFM", "Air Handler Design CFM per Ton", K::CfmPerTon, RoomValueWidth, "txtAirHandlerCFM"},
    {&RoomNumbers::HYDR, "HYDR", "Hydronic Heat BTUH per Linear Ft.", K::HydronicBtuh, RoomValueWidth,
     "txtHydronicHeat"},
};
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
    return Values;
}

std::span<const RoomValue> roomInputValues()
{
    return roomValues().first(RoomInputCount);
}

std::span<const RoomValue> roomDesignValues()
{
    return roomValues().subspan(RoomInputCount);
}

const RoomValue *roomValue(QAnyStringView column)
{
    const auto *found = std::find_if(std::begin(Values), std::end(Values), [column](const RoomValue &value) {
        return QAnyStringView::equal(QLatin1StringView(value.column), column);
    });
    return found == std::end(Values) ? nullptr : found;
}

Room withTypedInputs(Room room, const RoomInputTexts &typed)
{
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
    return value ? value->kind : std::nullopt;
}

namespace {

std::optional<QString> outOfRange(const RoomValue *value, std::optional<double> number)
{
    if (!value || !value->kind || !number)
        return std::nullopt;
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
    return outOfRange(&value, boxValue(typed));
}

} // namespace hk::model
