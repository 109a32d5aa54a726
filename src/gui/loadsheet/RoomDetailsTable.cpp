#include "loadsheet/RoomDetailsTable.h"

namespace hk::loadsheet {

using R = RoomRecord;
using F = DesignCondition;

const std::array<DetailBox, DetailBoxCount> &detailBoxes()
{
    constexpr auto T = DetailTab::Temperatures;
    constexpr auto U = DetailTab::UFactors;
    constexpr auto C = DetailTab::Conditions;
    static const std::array<DetailBox, DetailBoxCount> table{{
        {"txtOutsideSummer", &R::TM, F::TM, T, "Enter Average Summer Above Ground Temperature",
         "Outside Temperature", "lblSummerTemp_0"},
        {"txtOutsideWinter", &R::AW, F::AW, T, "Enter Average Above Ground Winter Temperature",
         "Outside Temperature", "lblWinterTemp_0"},
        {"txtOutsideSummerB", &R::TMB, F::TMB, T, "Enter Average Summer Below Ground Temperature",
         "", "lblSummerTemp_9"},
        {"txtOutsideWinterB", &R::AWB, F::AWB, T, "Enter Average Below Ground Winter Temperature",
         "", "lblWinterTemp_9"},
        {"txtInsideSummer", &R::TI, F::TI, T, "Enter Indoor Thermostat Setting",
         "Inside Temperature", "lblSummerTemp_1"},
        {"txtInsideWinter", &R::IW, F::IW, T, "Enter Indoor Design Temperature",
         "Inside Temperature", "lblWinterTemp_1"},
        {"txtUnconditionedSummer", &R::TN, F::TN, T, "Enter Unconditioned Space Temperature",
         "Unconditioned Space", "lblSummerTemp_2"},
        {"txtUnconditionedWinter", &R::A2W, F::A2W, T,
         "Enter Unconditioned Space Temperature (i.e. 65)", "Unconditioned Space",
         "lblWinterTemp_2"},
        {"txtAboveCeilingSummer", &R::TR, F::TR, T, "Enter Above Ceiling Temperature", "",
         "lblSummerTemp_3"},
        {"txtAboveCeilingWinter", &R::RW, F::RW, T, "Enter Above Ceiling Temperature", "",
         "lblWinterTemp_3"},
        {"txtSummerSlab", &R::TF, F::TF, T, "Enter Ground Temperature", "", "lblSummerTemp_5"},
        {"txtWinterSlab", &R::FW, F::FW, T, "Enter Ground Temperature", "", "lblWinterTemp_5"},
        {"txtSummerBasement", &R::TF2, F::TF, T, "Enter Basement Temperature", "",
         "lblSummerTemp_6"},
        {"txtWinterBasement", &R::FW2, F::FW, T, "Enter Basement Temperature", "",
         "lblWinterTemp_6"},
        {"txtSummerCrawlSpace", &R::TF4, F::TF, T, "Enter Crawl Space Temperature", "",
         "lblSummerTemp_7"},
        {"txtWinterCrawlSpace", &R::FW4, F::FW, T, "Enter Crawl Space Temperature", "",
         "lblWinterTemp_7"},

        {"txtUFactorRoof", &R::UR, F::UR, U, "", "Ceiling or Roof", "lblUFactors_0"},
        {"txtUFactorExposedWallA", &R::U1, F::U1, U, "", "", "lblUFactors_1"},
        {"txtUFactorExposedWallB", &R::U1B, F::U1B, U, "", "", "lblUFactors_2", FlagOn::KeyUp},
        {"txtUFactorPartition", &R::U2, F::U2, U, "", "Partitions", "lblUFactors_3"},
        {"txtUFactorFloor", &R::UF, F::UF, U, "", "Floor", "lblUFactors_4"},
        {"txtUFactorFloorB", &R::UFB, F::UFB, U, "", "", "lblUFactors_8"},
        {"txtUFactorFloorC", &R::UFC, F::UFC, U, "", "", "lblUFactors_9"},
        {"txtUFactorDoor", &R::UD, F::UD, U, "", "Door", "lblUFactors_5"},
        {"txtUFactorWindow", &R::UG, F::UG, U, "", "Window", "lblUFactors_6"},

        {"txtOccupantSensibleLoad", &R::FS, F::FS, C, "Enter Occupant Sensible Load",
         "Occupant Sensible Load BTUH per person", "lblConditions_0"},
        {"txtOccupantLatentload", &R::FL, F::FL, C, "Enter Occupant Latent Load",
         "Occupant Latent Load BTUH per person", "lblConditions_1"},
        {"txtDuctInsulationFactor", &R::FI, F::FI, C, "Enter Duct Insulation Factor",
         "Duct Insulation Factor", "lblConditions_2"},
        {"txtDuctTemperatureDiffSummer", &R::DSF, F::DSF, C, "Enter Duct Temp Difference Summer",
         "Duct Temperature Difference - Summer", "lblConditions_3"},
        {"txtDuctTemperatureDiffWinter", &R::DW, F::DW, C, "Enter Duct Temp Difference Winter",
         "Duct Temperature Difference - Winter", "lblConditions_4"},
        {"txtHumidityDiffWinter", &R::HW, F::HW, C, "Enter Humidity Difference Winter",
         "Space Hummidity Difference Inside/Outside - Winter", "lblConditions_5"},
        {"txtHumidityDiffSummer", &R::HS, F::HS, C, "Enter Humidity Difference Summer",
         "Space Hummidity Difference Inside/Outside - Summer", "lblConditions_6"},
        {"txtCFMAir", &R::CMP, F::CMP, C, "Enter CFM Fresh Air Per Person",
         "C.F.M. Fresh Air Per Person", "lblConditions_7"},
        {"txtAirChangeFactor", &R::ACF, F::ACF, C,
         "Enter Air Change Factor (Air Change Per Hour)", "Air Change Factor (Air Change Per Hour)",
         "lblConditions_8"},
        {"txtSpaceShadingFactor", &R::SF, F::SF, C, "Enter Space Shading Factor",
         "Space Shading Factor", "lblConditions_9"},
        {"txtAirHandlerCFM", &R::HCFM, F::HCFM, C,
         "Normal A/C Design 400 C.F.M,  Heat Pumps 450 C.F.M", "Air Handler Design CFM per Ton",
         "lblConditions_10"},
        {"txtHydronicHeat", &R::HYDR, F::HYDR, C, "Hydronic heat BTUH per linear foot ", "",
         "lblConditions_11"},
    }};
    return table;
}

namespace {
constexpr RowLabel SummerTemp[] = {
    {"lblSummerTemp", 0, "Outside Air (Above Grade)"},
    {"lblSummerTemp", 9, "Outside Air (Below Grade)"},
    {"lblSummerTemp", 1, "Inside Air (Thermostat Setting)"},
    {"lblSummerTemp", 2, "Unconditioned Space Air"},
    {"lblSummerTemp", 3, "Above Ceiling Attic/Crawl Space Air"},
    {"lblSummerTemp", 5, "Concrete Slab (GroundTemperature)"},
    {"lblSummerTemp", 6, "Unheated Basement Air"},
    {"lblSummerTemp", 7, "Below Floor Crawl Space Air"},
};
constexpr RowLabel WinterTemp[] = {
    {"lblWinterTemp", 0, "Outside Air (Above Grade)"},
    {"lblWinterTemp", 9, "Outside Air (Below Grade)"},
    {"lblWinterTemp", 1, "Inside Air (Thermostat Setting)"},
    {"lblWinterTemp", 2, "Unconditioned Space Air"},
    {"lblWinterTemp", 3, "Above Ceiling Attic/Crawl Space Air"},
    {"lblWinterTemp", 5, "Concrete Slab (Ground Temperature)"},
    {"lblWinterTemp", 6, "Unheated Basement Air"},
    {"lblWinterTemp", 7, "Below Floor Crawl Space Air"},
};
constexpr RowLabel UFactors[] = {
    {"lblUFactors", 0, "Ceiling or Roof"},     {"lblUFactors", 1, "Exposed Walls (A)"},
    {"lblUFactors", 2, "Exposed Walls (B)"},   {"lblUFactors", 3, "Unconditioned Walls"},
    {"lblUFactors", 4, "Floor (A)"},           {"lblUFactors", 8, "Floor (B)"},
    {"lblUFactors", 9, "Floor/Ceiling (C)"},   {"lblUFactors", 5, "Doors"},
    {"lblUFactors", 6, "Windows"},
};
constexpr RowLabel Conditions[] = {
    {"lblConditions", 0, "Occupant Sensible Load BTUH per person"},
    {"lblConditions", 1, "Occupant Latent Load BTUH per person"},
    {"lblConditions", 2, "Duct Insulation Factor"},
    {"lblConditions", 3, "Duct Temperature Difference - Summer"},
    {"lblConditions", 4, "Duct Temperature Difference - Winter"},
    {"lblConditions", 5, "Space Humidity Difference Inside/Outside - Winter"},
    {"lblConditions", 6, "Space Humidity Difference Inside/Outside - Summer"},
    {"lblConditions", 7, "C.F.M. Fresh Air Per Person"},
    {"lblConditions", 8, "Air Change Factor (Air Change Per Hour)"},
    {"lblConditions", 9, "Space Shading Factor"},
    {"lblConditions", 10, "Air Handler Design CFM per Ton"},
    {"lblConditions", 11, "Hydronic Heat BTUH per Linear Ft."},
};
} // namespace

std::span<const RowLabel> summerTempLabels() { return SummerTemp; }
std::span<const RowLabel> winterTempLabels() { return WinterTemp; }
std::span<const RowLabel> uFactorLabels() { return UFactors; }
std::span<const RowLabel> conditionLabels() { return Conditions; }

QString rowLabelName(const char *array, int element)
{
    return QString::fromLatin1(array) + QLatin1Char('_') + QString::number(element);
}

const std::array<UFactorList, UFactorListCount> &uFactorLists()
{
    static const std::array<UFactorList, UFactorListCount> table{{
        {"lstUFactorCeiling", "UFactors for Top Floor Ceiling or Roof", "UCRoof1", "txtUFactorRoof",
         F::UR},
        {"lstUfactorExposedWallsA", "UFactors for Exposed Walls Above Grade", "UCWALL1",
         "txtUFactorExposedWallA", F::U1},
        {"lstUfactorExposedWallB", "UFactors for Exposed Walls Below Grade", "UCWALL1",
         "txtUFactorExposedWallB", F::U1B},
        {"lstUFactorPartitions", "UFactors for Partitions", "UCWall1", "txtUFactorPartition",
         F::U2},
        {"lstUFactorFloor", "UFactors for Floor Above Basement", "UCFloor1", "txtUFactorFloor",
         F::UF},
        {"lstUFactorFloorB", "UFactors for Concrete Slab", "UCFloor1", "txtUFactorFloorB",
         F::UFB},
        {"lstUFactorFloorC", "UFactors for Floor Between Conditioned Spaces", "UCFloor1",
         "txtUFactorFloorC", F::UFC},
        {"lstUFactorDoor", "UFactors for Doors", "UHDOOR1", "txtUFactorDoor", F::UD},
        {"lstUFactorWindow", "Ufactors for Windows", "UHWIN1", "txtUFactorWindow", F::UG},
    }};
    return table;
}

} // namespace hk::loadsheet
