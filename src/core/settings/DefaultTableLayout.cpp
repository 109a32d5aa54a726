/*
 * Describes, as constant data, the four tabs of default design values and how they map onto their
 * database tables. Each layout names its tab and table, says whether its values come in the four
 * sets Custom, Poor, Normal and Best or as one value, and lists its lines. A line ties a table row
 * and a position on the tab to a label, a caption, its entry boxes, a value rule, and a code on
 * the set tabs or a value kind on the cost tab. defaultTabs gives the tabs in order,
 * defaultTableLayout finds one, columns names its value columns, and boxTitle turns a line and a
 * column into a readable box title.
 */
#include "settings/DefaultTableLayout.h"

#include <QRegularExpression>

namespace hk::settings {

namespace {

// Short names keep the line tables below readable. Across them SignAllowed marks only temperature
// lines and Factor only the operating cost lines; every U-factor and condition line keeps
// AboveZero, and every cost line has one box and no code.
constexpr ValueRule Above = ValueRule::AboveZero;
constexpr ValueRule Signed = ValueRule::SignAllowed;
constexpr ValueRule Factor = ValueRule::Factor;

// DEFTEMPERATURE: the summer rows and the inside winter row keep values above zero; the other
// winter rows may go below zero.
constexpr DefaultLine TemperatureLines[] = {
    {1, 1, 0, "lblTemperatures_0", "Outside Temperature (Above Ground) ........",
     {"txtOutsideSummerC", "txtOutsideSummerP", "txtOutsideSummerN", "txtOutsideSummerB"}, Above, "TM"},
    {2, 3, 0, "lblTemperatures_1", "Inside Temperature (Thermostat Setting) ....",
     {"txtInsideSummerC", "txtInsideSummerP", "txtInsideSummerN", "txtInsideSummerB"}, Above, "TI"},
    {3, 4, 0, "lblTemperatures_2", "Unconditioned Space ................................",
     {"txtUnconditionedSummerC", "txtUnconditionedSummerP", "txtUnconditionedSummerN", "txtUnconditionedSummerB"},
     Above, "TN"},
    {4, 5, 0, "lblTemperatures_3", "Above Ceiling Attic/Crawl Space ...............",
     {"txtAboveCeilingSummerC1", "txtAboveCeilingSummerP1", "txtAboveCeilingSummerN1", "txtAboveCeilingSummerB1"},
     Above, "TR"},
    {5, 6, 0, "lblTemperatures_5", "Concrete Slab (On Ground)  .......................",
     {"txtUnderFloorSummerC1", "txtUnderFloorSummerP1", "txtUnderFloorSummerN1", "txtUnderFloorSummerB1"}, Above, "TF"},
    {7, 7, 0, "lblTemperatures_6", "Unconditioned Basement ...........................",
     {"txtUnderFloorSummerC2", "txtUnderFloorSummerP2", "txtUnderFloorSummerN2", "txtUnderFloorSummerB2"}, Above, "TF2"},
    {8, 1, 1, "lblTemperatures_0", "Outside Temperature (Above Ground) ........",
     {"txtOutsideWinterC", "txtOutsideWinterP", "txtOutsideWinterN", "txtOutsideWinterB"}, Signed, "AW"},
    {9, 3, 1, "lblTemperatures_1", "Inside Temperature (Thermostat Setting) ....",
     {"txtInsideWinterC", "txtInsideWinterP", "txtInsideWinterN", "txtInsideWinterB"}, Above, "IW"},
    {10, 4, 1, "lblTemperatures_2", "Unconditioned Space ................................",
     {"txtUnconditionedWinterC", "txtUnconditionedWinterP", "txtUnconditionedWinterN", "txtUnconditionedWinterB"},
     Signed, "A2W"},
    {11, 5, 1, "lblTemperatures_3", "Above Ceiling Attic/Crawl Space ...............",
     {"txtAboveCeilingWinterC1", "txtAboveCeilingWinterP1", "txtAboveCeilingWinterN1", "txtAboveCeilingWinterB1"},
     Signed, "RW"},
    {12, 6, 1, "lblTemperatures_5", "Concrete Slab (On Ground)  .......................",
     {"txtUnderFloorWinterC1", "txtUnderFloorWinterP1", "txtUnderFloorWinterN1", "txtUnderFloorWinterB1"}, Signed, "FW"},
    {14, 7, 1, "lblTemperatures_6", "Unconditioned Basement ...........................",
     {"txtUnderFloorWinterC2", "txtUnderFloorWinterP2", "txtUnderFloorWinterN2", "txtUnderFloorWinterB2"}, Signed, "FW2"},
    {17, 8, 0, "lblTemperatures_7", "Below Floor Crawl Space ...........................",
     {"txtUnderFloorSummerC3", "txtUnderFloorSummerP3", "txtUnderFloorSummerN3", "txtUnderFloorSummerB3"}, Above, "TF4"},
    {18, 8, 1, "lblTemperatures_7", "Below Floor Crawl Space ...........................",
     {"txtUnderFloorWinterC3", "txtUnderFloorWinterP3", "txtUnderFloorWinterN3", "txtUnderFloorWinterB3"}, Signed, "FW4"},
    {19, 2, 0, "lblTemperatures_9", "Outside Temperature (Below Ground) ........",
     {"txtOutsideSummerCB", "txtOutsideSummerPB", "txtOutsideSummerNB", "txtOutsideSummerBB"}, Above, "TMB"},
    {20, 2, 1, "lblTemperatures_9", "Outside Temperature (Below Ground) ........",
     {"txtOutsideWinterCB", "txtOutsideWinterPB", "txtOutsideWinterNB", "txtOutsideWinterBB"}, Signed, "AWB"},
};

// DEFUFACTORS: the tab shows the floor lines A, C, B from the top; rows 9 and 10 are B and C.
constexpr DefaultLine UFactorLines[] = {
    {1, 1, 0, "lblUFactor_0", "Exposed Walls (A)",
     {"txtExposedWallUC", "txtExposedWallUP", "txtExposedWallUN", "txtExposedWallUB"}, Above, "U1"},
    {2, 3, 0, "lblUFactor_1", "Partitions .............",
     {"txtPartitionUC", "txtPartitionUP", "txtPartitionUN", "txtPartitionUB"}, Above, "U2"},
    {3, 4, 0, "lblUFactor_2", "Ceiling / Roof ......", {"txtCeilingUC", "txtCeilingUP", "txtCeilingUN", "txtCeilingUB"},
     Above, "UR"},
    {4, 5, 0, "lblUFactor_3", "Floor .............. (A)", {"txtFloorUC", "txtFloorUP", "txtFloorUN", "txtFloorUB"},
     Above, "UF"},
    {5, 8, 0, "lblUFactor_4", "Doors .................", {"txtDoorUC", "txtDoorUP", "txtDoorUN", "txtDoorUB"}, Above, "UD"},
    {6, 9, 0, "lblUFactor_5", "Windows ...........", {"txtWindowUC", "txtWindowUP", "txtWindowUN", "txtWindowUB"},
     Above, "UG"},
    {7, 2, 0, "lblUFactor_6", "Exposed Walls (B)",
     {"txtExposedWallUBC", "txtExposedWallUBP", "txtExposedWallUBN", "txtExposedWallUBB"}, Above, "U1B"},
    {9, 7, 0, "lblUFactor_8", "Floor .............. (B)", {"txtFloorUCB", "txtFloorUPB", "txtFloorUNB", "txtFloorUBB"},
     Above, "UFB"},
    {10, 6, 0, "lblUFactor_9", "Floor .............. (C)", {"txtFloorUCC", "txtFloorUPC", "txtFloorUNC", "txtFloorUBC"},
     Above, "UFC"},
};

// DEFCONDITIONS: the tab follows the rows. The box names keep their irregular capitals.
constexpr DefaultLine ConditionLines[] = {
    {1, 1, 0, "lblConditions_0", "Occupant Sensible Load BTUH per person ....................................",
     {"txtOccupantSensibleLoadC", "txtOccupantSensibleLoadP", "txtOccupantSensibleLoadN", "txtOccupantSensibleLoadB"},
     Above, "FS"},
    {2, 2, 0, "lblConditions_1", "Occupant Latent Load BTUH per person .......................................",
     {"txtOccupantLatentloadC", "txtOccupantLatentLoadP", "txtOccupantLatentLoadN", "txtOccupantLatentLoadB"}, Above, "FL"},
    {3, 3, 0, "lblConditions_2",
     "Duct Insulation Factor.....................................................................",
     {"txtDuctInsulationFactorC", "txtDuctInsulationFactorP", "txtDuctInsulationFactorN", "txtDuctInsulationfactorB"},
     Above, "FI"},
    {4, 4, 0, "lblConditions_3", "Duct Temperature Difference - Summer .........................................",
     {"txtDuctTemperatureDiffSummerC", "txtDuctTemperatureDiffSummerP", "txtDuctTemperatureDiffSummerN",
      "txtDuctTemperatureDiffSummerB"},
     Above, "DSF"},
    {5, 5, 0, "lblConditions_4", "Duct Temperature Difference - Winter ...........................................",
     {"txtDuctTemperatureDiffWinterC", "txtDuctTemperatureDiffWinterP", "txtDuctTemperatureDiffWinterN",
      "txtDuctTemperatureDiffWinterB"},
     Above, "DW"},
    {6, 6, 0, "lblConditions_5", "Space Humidity Difference Inside/Outside - Winter .......................",
     {"txtHumidityDiffWinterC", "txtHumidityDiffWinterP", "TxtHumidityDiffWinterN", "txtHumidityDiffWinterB"}, Above, "HW"},
    {7, 7, 0, "lblConditions_6", "Space Humidity Difference Inside/Outside - Summer ....................",
     {"txtHumidityDiffSummerC", "txtHumidityDiffSummerP", "txtHumidityDiffSummerN", "txtHumidityDiffSummerB"}, Above, "HS"},
    {8, 8, 0, "lblConditions_7", "C.F.M. Fresh Air Per Person ...........................................................",
     {"txtCFMAirC", "txtCFMAirP", "txtCFMAirN", "txtCFMAirB"}, Above, "CMP"},
    {9, 9, 0, "lblConditions_8", "Air Change Factor (Air Change Per Hour) ......................................",
     {"txtAirChangeFactorC", "txtAirChangeFactorP", "txtAirChangeFactorN", "txtAirChangefactorB"}, Above, "ACF"},
    {10, 10, 0, "lblConditions_9", "Space Shading Factor ..................................................................",
     {"txtSpaceShadingFactorC", "txtSpaceShadingfactorP", "txtSpaceShadingFactorN", "txtSpaceShadingfactorB"}, Above, "SF"},
    {11, 11, 0, "lblConditions_10", "Air Handler Design CFM per Ton ..................................................",
     {"txtAirHandlerCFMC", "txtAirHandlerCFMP", "txtAirHandlerCFMN", "txtAirHandlerCFMB"}, Above, "HCFM"},
    {12, 12, 0, "lblConditions_11", "Hydronic Heat BTUH per Linear Ft. ..............................................",
     {"txtHydronicC", "txtHydronicP", "txtHydronicN", "txtHydronicB"}, Above, "HYDR"},
};

// DEFOPCOST: the tab shows the cooling hours (row 10) right under the degree days.
constexpr DefaultLine CostLines[] = {
    {1, 1, 0, "lblUtilityCosts_0", "Electric cost per K.W.H. ......................................................",
     {"txtElectricCost"}, Factor, nullptr, ValueKind::EnergyPrice},
    {2, 2, 0, "lblUtilityCosts_1", "Natural Gas cost per Therm or C.C.F.  .................................",
     {"txtNaturalGasCost"}, Factor, nullptr, ValueKind::EnergyPrice},
    {3, 3, 0, "lblUtilityCosts_2", "L.P. Gas cost per gallon  .....................................................",
     {"txtLPGasCost"}, Factor, nullptr, ValueKind::EnergyPrice},
    {4, 4, 0, "lblUtilityCosts_3", "Fuel Oil cost per gallon  .......................................................",
     {"txtOilCost"}, Factor, nullptr, ValueKind::EnergyPrice},
    {5, 5, 0, "lblUtilityCosts_4", "Heating Season -  Length of Season in Degree Days .........",
     {"txtDegreeDays"}, Factor, nullptr, ValueKind::DegreeDays},
    {6, 7, 0, "lblUtilityCosts_6", "EFF of Natural Gas appliance ..............................................",
     {"txtEFFNaturalGas"}, Factor, nullptr, ValueKind::Efficiency},
    {7, 8, 0, "lblUtilityCosts_7", "EFF of L.P. Gas appliance ...................................................",
     {"txtEFFLPGas"}, Factor, nullptr, ValueKind::Efficiency},
    {8, 9, 0, "lblUtilityCosts_8", "EFF of Heat Pump in C.O.P. ................................................",
     {"txtEFFHeatPump"}, Factor, nullptr, ValueKind::Cop},
    {9, 10, 0, "lblUtilityCosts_9", "EFF of Fuel Oil appliance .....................................................",
     {"txtEFFFuelOil"}, Factor, nullptr, ValueKind::Efficiency},
    {10, 6, 0, "lblUtilityCosts_5", "Cooling Season - Hours of Operation ..................................",
     {"txtCoolingHours"}, Factor, nullptr, ValueKind::CoolingHours},
    {11, 11, 0, "lblUtilityCosts_10", "Energy Content of Natural Gas per unit in BTUH .................",
     {"txtNGOutput"}, Factor, nullptr, ValueKind::EnergyContent},
    {12, 12, 0, "lblLUtilityCosts", "Energy Content of LP Gas per unit in BTUH ........................",
     {"txtLPOutput"}, Factor, nullptr, ValueKind::EnergyContent},
    {13, 13, 0, "lblUtilityCosts_11", "Energy Content of Fuel Oil per unit in BTUH ........................",
     {"txtOilOutput"}, Factor, nullptr, ValueKind::EnergyContent},
    {14, 14, 0, "lblUtilityCosts_12", "SEER ..................................................................................",
     {"txtSEER"}, Factor, nullptr, ValueKind::Seer},
};

// One layout per tab. The number after each table name equals the highest row among that tab's
// lines: 20, 10, 12 and 14. Rows need not be dense or in order: the temperature lines have no rows
// 6, 13, 15 or 16, and a line's position on the tab can differ from its row, as with the U-factor
// rows 9 and 10 at positions 7 and 6. The true or false says whether the tab's values come by set;
// only the cost tab has one value per line.
const DefaultTableLayout Layouts[DefaultTabCount] = {
    {DefaultTab::Temperatures, "DEFTEMPERATURE", 20, true, TemperatureLines},
    {DefaultTab::UFactors, "DEFUFACTORS", 10, true, UFactorLines},
    {DefaultTab::Conditions, "DEFCONDITIONS", 12, true, ConditionLines},
    {DefaultTab::OperatingCosts, "DEFOPCOST", 14, false, CostLines},
};

// The set names by column index, in the order of the boxes on each set line, whose names carry C,
// P, N and B in that order: index 0 is Custom, 3 is Best.
const char *const SetNames[] = {"Custom", "Poor", "Normal", "Best"};

} // namespace

QStringList DefaultTableLayout::columns() const
{
    // The set columns follow the same order, so column 2 is both "N" here and "Normal" in a box
    // title. A tab not by set has the single VALUE column, matching the one box on each of its
    // lines.
    return bySet ? QStringList{"C", "P", "N", "B"} : QStringList{"VALUE"};
}

const DefaultTableLayout &defaultTableLayout(DefaultTab tab)
{
    // Layouts is indexed by the tab's integer value, so its rows must stand in the order of the
    // enum's values, the same order defaultTabs gives; moving a row of Layouts would hand a tab
    // another tab's table and lines. The tab must be one of the DefaultTabCount tabs.
    return Layouts[static_cast<int>(tab)];
}

const std::array<DefaultTab, DefaultTabCount> &defaultTabs()
{
    // A function-local static, built once on the first call, so the reference handed out stays
    // valid for the rest of the run; its order is the order of the rows of Layouts.
    static const std::array<DefaultTab, DefaultTabCount> tabs{DefaultTab::Temperatures, DefaultTab::UFactors,
                                                              DefaultTab::Conditions, DefaultTab::OperatingCosts};
    return tabs;
}

// Builds the title from the caption alone, not from the label, adding the season on the
// temperature tab and the set on a tab by set. For the summer slab line and column 2, "Concrete
// Slab (On Ground)  ......" becomes "Concrete Slab (On Ground), Summer, Normal". The column must
// be 0 to 3 on a tab by set; on the cost tab it is not read.
QString boxTitle(const DefaultTableLayout &table, const DefaultLine &line, int column)
{
    // The caption without its leader: runs of dots that are no abbreviation, and doubled blanks.
    static const QRegularExpression leader(QStringLiteral("\\s*\\.{3,}\\s*"));
    // Three or more dots make a leader, so the single dots of "C.F.M." or "K.W.H." stay; the
    // leader with the blanks on either side of it becomes one blank, so "Floor .............. (A)"
    // reads "Floor (A)".
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Leaders go first and blanks second, so a doubled blank inside a caption, as in "Heating
    // Season -  Length", closes up too; trimming then drops the blank left where a leader ended
    // the caption, giving "Electric cost per K.W.H." and "SEER".
    QString title = QString::fromLatin1(line.caption).replace(leader, QStringLiteral(" ")).replace(blanks, QStringLiteral(" ")).trimmed();
    // Each temperature position has a summer line with half 0 and a winter line with half 1,
    // sharing one label and caption, which only this suffix tells apart; any half but 0 reads as
    // Winter. Condition lines that name a season keep it in the caption and get no suffix.
    if (table.tab == DefaultTab::Temperatures)
        title += line.half == 0 ? QStringLiteral(", Summer") : QStringLiteral(", Winter");
    // SetNames is read only here and only on a tab by set, so the cost tab's titles end with the
    // caption.
    if (table.bySet)
        title += QStringLiteral(", ") + QLatin1String(SetNames[column]);
    return title;
}

} // namespace hk::settings
