#include "setup/defaults/DefaultTableBoxes.h"

namespace hk::setup {

namespace {

// The summer boxes on the left half of the Temperatures tab, the winter boxes on the right.
constexpr DefaultBoxLine TemperatureBoxes[] = {
    {1, 1, "lblTemperatures_0", {"txtOutsideSummerC", "txtOutsideSummerP", "txtOutsideSummerN", "txtOutsideSummerB"}},
    {2, 3, "lblTemperatures_1", {"txtInsideSummerC", "txtInsideSummerP", "txtInsideSummerN", "txtInsideSummerB"}},
    {3, 4, "lblTemperatures_2",
     {"txtUnconditionedSummerC", "txtUnconditionedSummerP", "txtUnconditionedSummerN", "txtUnconditionedSummerB"}},
    {4, 5, "lblTemperatures_3",
     {"txtAboveCeilingSummerC1", "txtAboveCeilingSummerP1", "txtAboveCeilingSummerN1", "txtAboveCeilingSummerB1"}},
    {5, 6, "lblTemperatures_5",
     {"txtUnderFloorSummerC1", "txtUnderFloorSummerP1", "txtUnderFloorSummerN1", "txtUnderFloorSummerB1"}},
    {7, 7, "lblTemperatures_6",
     {"txtUnderFloorSummerC2", "txtUnderFloorSummerP2", "txtUnderFloorSummerN2", "txtUnderFloorSummerB2"}},
    {8, 1, "lblTemperatures_0", {"txtOutsideWinterC", "txtOutsideWinterP", "txtOutsideWinterN", "txtOutsideWinterB"}},
    {9, 3, "lblTemperatures_1", {"txtInsideWinterC", "txtInsideWinterP", "txtInsideWinterN", "txtInsideWinterB"}},
    {10, 4, "lblTemperatures_2",
     {"txtUnconditionedWinterC", "txtUnconditionedWinterP", "txtUnconditionedWinterN", "txtUnconditionedWinterB"}},
    {11, 5, "lblTemperatures_3",
     {"txtAboveCeilingWinterC1", "txtAboveCeilingWinterP1", "txtAboveCeilingWinterN1", "txtAboveCeilingWinterB1"}},
    {12, 6, "lblTemperatures_5",
     {"txtUnderFloorWinterC1", "txtUnderFloorWinterP1", "txtUnderFloorWinterN1", "txtUnderFloorWinterB1"}},
    {14, 7, "lblTemperatures_6",
     {"txtUnderFloorWinterC2", "txtUnderFloorWinterP2", "txtUnderFloorWinterN2", "txtUnderFloorWinterB2"}},
    {17, 8, "lblTemperatures_7",
     {"txtUnderFloorSummerC3", "txtUnderFloorSummerP3", "txtUnderFloorSummerN3", "txtUnderFloorSummerB3"}},
    {18, 8, "lblTemperatures_7",
     {"txtUnderFloorWinterC3", "txtUnderFloorWinterP3", "txtUnderFloorWinterN3", "txtUnderFloorWinterB3"}},
    {19, 2, "lblTemperatures_9",
     {"txtOutsideSummerCB", "txtOutsideSummerPB", "txtOutsideSummerNB", "txtOutsideSummerBB"}},
    {20, 2, "lblTemperatures_9",
     {"txtOutsideWinterCB", "txtOutsideWinterPB", "txtOutsideWinterNB", "txtOutsideWinterBB"}},
};

// The tab shows the floor lines A, C, B from the top: rows 4, 10, 9.
constexpr DefaultBoxLine UFactorBoxes[] = {
    {1, 1, "lblUFactor_0", {"txtExposedWallUC", "txtExposedWallUP", "txtExposedWallUN", "txtExposedWallUB"}},
    {2, 3, "lblUFactor_1", {"txtPartitionUC", "txtPartitionUP", "txtPartitionUN", "txtPartitionUB"}},
    {3, 4, "lblUFactor_2", {"txtCeilingUC", "txtCeilingUP", "txtCeilingUN", "txtCeilingUB"}},
    {4, 5, "lblUFactor_3", {"txtFloorUC", "txtFloorUP", "txtFloorUN", "txtFloorUB"}},
    {5, 8, "lblUFactor_4", {"txtDoorUC", "txtDoorUP", "txtDoorUN", "txtDoorUB"}},
    {6, 9, "lblUFactor_5", {"txtWindowUC", "txtWindowUP", "txtWindowUN", "txtWindowUB"}},
    {7, 2, "lblUFactor_6", {"txtExposedWallUBC", "txtExposedWallUBP", "txtExposedWallUBN", "txtExposedWallUBB"}},
    {9, 7, "lblUFactor_8", {"txtFloorUCB", "txtFloorUPB", "txtFloorUNB", "txtFloorUBB"}},
    {10, 6, "lblUFactor_9", {"txtFloorUCC", "txtFloorUPC", "txtFloorUNC", "txtFloorUBC"}},
};

// The tab follows the rows. The box names keep their irregular capitals.
constexpr DefaultBoxLine ConditionBoxes[] = {
    {1, 1, "lblConditions_0",
     {"txtOccupantSensibleLoadC", "txtOccupantSensibleLoadP", "txtOccupantSensibleLoadN", "txtOccupantSensibleLoadB"}},
    {2, 2, "lblConditions_1",
     {"txtOccupantLatentloadC", "txtOccupantLatentLoadP", "txtOccupantLatentLoadN", "txtOccupantLatentLoadB"}},
    {3, 3, "lblConditions_2",
     {"txtDuctInsulationFactorC", "txtDuctInsulationFactorP", "txtDuctInsulationFactorN", "txtDuctInsulationfactorB"}},
    {4, 4, "lblConditions_3",
     {"txtDuctTemperatureDiffSummerC", "txtDuctTemperatureDiffSummerP", "txtDuctTemperatureDiffSummerN", "txtDuctTemperatureDiffSummerB"}},
    {5, 5, "lblConditions_4",
     {"txtDuctTemperatureDiffWinterC", "txtDuctTemperatureDiffWinterP", "txtDuctTemperatureDiffWinterN", "txtDuctTemperatureDiffWinterB"}},
    {6, 6, "lblConditions_5",
     {"txtHumidityDiffWinterC", "txtHumidityDiffWinterP", "TxtHumidityDiffWinterN", "txtHumidityDiffWinterB"}},
    {7, 7, "lblConditions_6",
     {"txtHumidityDiffSummerC", "txtHumidityDiffSummerP", "txtHumidityDiffSummerN", "txtHumidityDiffSummerB"}},
    {8, 8, "lblConditions_7", {"txtCFMAirC", "txtCFMAirP", "txtCFMAirN", "txtCFMAirB"}},
    {9, 9, "lblConditions_8",
     {"txtAirChangeFactorC", "txtAirChangeFactorP", "txtAirChangeFactorN", "txtAirChangefactorB"}},
    {10, 10, "lblConditions_9",
     {"txtSpaceShadingFactorC", "txtSpaceShadingfactorP", "txtSpaceShadingFactorN", "txtSpaceShadingfactorB"}},
    {11, 11, "lblConditions_10",
     {"txtAirHandlerCFMC", "txtAirHandlerCFMP", "txtAirHandlerCFMN", "txtAirHandlerCFMB"}},
    {12, 12, "lblConditions_11", {"txtHydronicC", "txtHydronicP", "txtHydronicN", "txtHydronicB"}},
};

// The tab shows the cooling hours (row 10) right under the degree days.
constexpr DefaultBoxLine CostBoxes[] = {
    {1, 1, "lblUtilityCosts_0", {"txtElectricCost"}},
    {2, 2, "lblUtilityCosts_1", {"txtNaturalGasCost"}},
    {3, 3, "lblUtilityCosts_2", {"txtLPGasCost"}},
    {4, 4, "lblUtilityCosts_3", {"txtOilCost"}},
    {5, 5, "lblUtilityCosts_4", {"txtDegreeDays"}},
    {6, 7, "lblUtilityCosts_6", {"txtEFFNaturalGas"}},
    {7, 8, "lblUtilityCosts_7", {"txtEFFLPGas"}},
    {8, 9, "lblUtilityCosts_8", {"txtEFFHeatPump"}},
    {9, 10, "lblUtilityCosts_9", {"txtEFFFuelOil"}},
    {10, 6, "lblUtilityCosts_5", {"txtCoolingHours"}},
    {11, 11, "lblUtilityCosts_10", {"txtNGOutput"}},
    {12, 12, "lblLUtilityCosts", {"txtLPOutput"}},
    {13, 13, "lblUtilityCosts_11", {"txtOilOutput"}},
    {14, 14, "lblUtilityCosts_12", {"txtSEER"}},
};

} // namespace

// Returns the tab's list as a span over the static array. OperatingCosts leaves the switch and
// gets the cost list, as does any value the switch does not name.
std::span<const DefaultBoxLine> defaultBoxLines(settings::DefaultTab tab)
{
    switch (tab) {
    case settings::DefaultTab::Temperatures:
        return TemperatureBoxes;
    case settings::DefaultTab::UFactors:
        return UFactorBoxes;
    case settings::DefaultTab::Conditions:
        return ConditionBoxes;
    case settings::DefaultTab::OperatingCosts:
        break;
    }
    return CostBoxes;
}

// Cells are numbered row by row through the table: cell / columns picks the entry, and cell %
// columns picks the column. With four columns, Temperatures cell 9 is entry 2, column 1, which is
// txtUnconditionedSummerP. With one column, operating-costs cell 9 is entry 9, which is
// txtCoolingHours. cell must stay below the entry count times the column count.
QString cellBox(settings::DefaultTab tab, qsizetype cell)
{
    // This is the same column count that addBoxes loops over, so a cell's number matches where its
    // box sits in its row.
    const int columns = settings::defaultTableLayout(tab).columnCount();
    const DefaultBoxLine &line = defaultBoxLines(tab)[static_cast<size_t>(cell / columns)];
    return QLatin1String(line.boxes[static_cast<size_t>(cell % columns)]);
}

} // namespace hk::setup
