/*
 * Holds the static tables behind the Room Details panel. detailBoxes() holds 37 entries: 16
 * temperatures, 9 U-factors and 12 conditions. Each entry ties a box name to its room value and
 * column, its condition flag, its tab, its prompt and check title, and the caption label it sits
 * beside. Their order matters: RoomDetailsPanel stores its boxes in this order and maps a box back
 * to its entry by index. The row label lists set the order of the rows on each page, and
 * rowLabelName turns a label into the name the entries refer to. uFactorLists() tells the layout
 * which boxes get a List button.
 */
#include "loadsheet/RoomDetailsTable.h"

namespace hk::loadsheet {

// A design value and the room table column that keeps it.
#define HK_NUMBER(name) &model::RoomNumbers::name, #name
using F = DesignCondition;

const std::array<DetailBox, DetailBoxCount> &detailBoxes()
{
    // Short names keep each table entry on as few lines as possible.
    constexpr auto T = DetailTab::Temperatures;
    constexpr auto U = DetailTab::UFactors;
    constexpr auto C = DetailTab::Conditions;
    // Built once on the first call. The basement and crawl-space boxes report the slab's
    // conditions, F::TF and F::FW, so a key in any of the three marks the same condition. Only the
    // below-grade wall box carries FlagOn::KeyUp. F::HCFM makes RoomDetails.cpp apply to all
    // rooms, and F::HYDR adds a note to its confirmation. U-factor boxes have empty prompts.
    static const std::array<DetailBox, DetailBoxCount> table{{
        {"txtOutsideSummer", HK_NUMBER(TM), F::TM, T, "Enter Average Summer Above Ground Temperature",
         "Outside Temperature", "lblSummerTemp_0"},
        {"txtOutsideWinter", HK_NUMBER(AW), F::AW, T, "Enter Average Above Ground Winter Temperature",
         "Outside Temperature", "lblWinterTemp_0"},
        {"txtOutsideSummerB", HK_NUMBER(TMB), F::TMB, T, "Enter Average Summer Below Ground Temperature",
         "", "lblSummerTemp_9"},
        {"txtOutsideWinterB", HK_NUMBER(AWB), F::AWB, T, "Enter Average Below Ground Winter Temperature",
         "", "lblWinterTemp_9"},
        {"txtInsideSummer", HK_NUMBER(TI), F::TI, T, "Enter Indoor Thermostat Setting",
         "Inside Temperature", "lblSummerTemp_1"},
        {"txtInsideWinter", HK_NUMBER(IW), F::IW, T, "Enter Indoor Design Temperature",
         "Inside Temperature", "lblWinterTemp_1"},
        {"txtUnconditionedSummer", HK_NUMBER(TN), F::TN, T, "Enter Unconditioned Space Temperature",
         "Unconditioned Space", "lblSummerTemp_2"},
        {"txtUnconditionedWinter", HK_NUMBER(A2W), F::A2W, T,
         "Enter Unconditioned Space Temperature (i.e. 65)", "Unconditioned Space",
         "lblWinterTemp_2"},
        {"txtAboveCeilingSummer", HK_NUMBER(TR), F::TR, T, "Enter Above Ceiling Temperature", "",
         "lblSummerTemp_3"},
        {"txtAboveCeilingWinter", HK_NUMBER(RW), F::RW, T, "Enter Above Ceiling Temperature", "",
         "lblWinterTemp_3"},
        {"txtSummerSlab", HK_NUMBER(TF), F::TF, T, "Enter Ground Temperature", "", "lblSummerTemp_5"},
        {"txtWinterSlab", HK_NUMBER(FW), F::FW, T, "Enter Ground Temperature", "", "lblWinterTemp_5"},
        {"txtSummerBasement", HK_NUMBER(TF2), F::TF, T, "Enter Basement Temperature", "",
         "lblSummerTemp_6"},
        {"txtWinterBasement", HK_NUMBER(FW2), F::FW, T, "Enter Basement Temperature", "",
         "lblWinterTemp_6"},
        {"txtSummerCrawlSpace", HK_NUMBER(TF4), F::TF, T, "Enter Crawl Space Temperature", "",
         "lblSummerTemp_7"},
        {"txtWinterCrawlSpace", HK_NUMBER(FW4), F::FW, T, "Enter Crawl Space Temperature", "",
         "lblWinterTemp_7"},

        {"txtUFactorRoof", HK_NUMBER(UR), F::UR, U, "", "Ceiling or Roof", "lblUFactors_0"},
        {"txtUFactorExposedWallA", HK_NUMBER(U1), F::U1, U, "", "", "lblUFactors_1"},
        {"txtUFactorExposedWallB", HK_NUMBER(U1B), F::U1B, U, "", "", "lblUFactors_2", FlagOn::KeyUp},
        {"txtUFactorPartition", HK_NUMBER(U2), F::U2, U, "", "Partitions", "lblUFactors_3"},
        {"txtUFactorFloor", HK_NUMBER(UF), F::UF, U, "", "Floor", "lblUFactors_4"},
        {"txtUFactorFloorB", HK_NUMBER(UFB), F::UFB, U, "", "", "lblUFactors_8"},
        {"txtUFactorFloorC", HK_NUMBER(UFC), F::UFC, U, "", "", "lblUFactors_9"},
        {"txtUFactorDoor", HK_NUMBER(UD), F::UD, U, "", "Door", "lblUFactors_5"},
        {"txtUFactorWindow", HK_NUMBER(UG), F::UG, U, "", "Window", "lblUFactors_6"},

        {"txtOccupantSensibleLoad", HK_NUMBER(FS), F::FS, C, "Enter Occupant Sensible Load",
         "Occupant Sensible Load BTUH per person", "lblConditions_0"},
        {"txtOccupantLatentload", HK_NUMBER(FL), F::FL, C, "Enter Occupant Latent Load",
         "Occupant Latent Load BTUH per person", "lblConditions_1"},
        {"txtDuctInsulationFactor", HK_NUMBER(FI), F::FI, C, "Enter Duct Insulation Factor",
         "Duct Insulation Factor", "lblConditions_2"},
        {"txtDuctTemperatureDiffSummer", HK_NUMBER(DSF), F::DSF, C, "Enter Duct Temp Difference Summer",
         "Duct Temperature Difference - Summer", "lblConditions_3"},
        {"txtDuctTemperatureDiffWinter", HK_NUMBER(DW), F::DW, C, "Enter Duct Temp Difference Winter",
         "Duct Temperature Difference - Winter", "lblConditions_4"},
        {"txtHumidityDiffWinter", HK_NUMBER(HW), F::HW, C, "Enter Humidity Difference Winter",
         "Space Hummidity Difference Inside/Outside - Winter", "lblConditions_5"},
        {"txtHumidityDiffSummer", HK_NUMBER(HS), F::HS, C, "Enter Humidity Difference Summer",
         "Space Hummidity Difference Inside/Outside - Summer", "lblConditions_6"},
        {"txtCFMAir", HK_NUMBER(CMP), F::CMP, C, "Enter CFM Fresh Air Per Person",
         "C.F.M. Fresh Air Per Person", "lblConditions_7"},
        {"txtAirChangeFactor", HK_NUMBER(ACF), F::ACF, C,
         "Enter Air Change Factor (Air Change Per Hour)", "Air Change Factor (Air Change Per Hour)",
         "lblConditions_8"},
        {"txtSpaceShadingFactor", HK_NUMBER(SF), F::SF, C, "Enter Space Shading Factor",
         "Space Shading Factor", "lblConditions_9"},
        {"txtAirHandlerCFM", HK_NUMBER(HCFM), F::HCFM, C,
         "Normal A/C Design 400 C.F.M,  Heat Pumps 450 C.F.M", "Air Handler Design CFM per Ton",
         "lblConditions_10"},
        {"txtHydronicHeat", HK_NUMBER(HYDR), F::HYDR, C, "Hydronic heat BTUH per linear foot ", "",
         "lblConditions_11"},
    }};
    return table;
}

namespace {
// Order on the page, top to bottom. The element numbers only name the labels and are not
// consecutive. The second row is element 9, "lblSummerTemp_9", the caption of txtOutsideSummerB.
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
// Floor (B) and Floor/Ceiling (C), elements 8 and 9, are shown right after Floor (A).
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

// Views of the arrays above, in page order.
std::span<const RowLabel> summerTempLabels() { return SummerTemp; }
std::span<const RowLabel> winterTempLabels() { return WinterTemp; }
std::span<const RowLabel> uFactorLabels() { return UFactors; }
std::span<const RowLabel> conditionLabels() { return Conditions; }

// Joins an array name and an element: ("lblUFactors", 8) gives "lblUFactors_8".
QString rowLabelName(const char *array, int element)
{
    return QString::fromLatin1(array) + QLatin1Char('_') + QString::number(element);
}

// Built once on the first call. Each entry's box name must equal a box in detailBoxes(), or the
// layout adds no List button for it. Its flag matches that box's entry.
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

#undef HK_NUMBER

} // namespace hk::loadsheet
