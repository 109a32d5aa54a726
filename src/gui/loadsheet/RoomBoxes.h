#pragma once
// The load worksheet's room boxes, each paired with the room's value it shows (by the job file's
// column name), and the parameter line's hint.

#include <QString>

namespace hk::loadsheet {

// The one text the parameter line shows while a room has no room parameters.
inline const QString RoomParametersHint = QStringLiteral(
    "Click on ROOM PARAMETERS to specify air temperatures and UFactors that affect this room");

// The 21 room boxes of the load worksheet, each with the room value it shows.
#define HK_ROOM_INPUT_BOXES(X) X(S, txtRoomName) HK_ROOM_NUMBER_BOXES(X)
// The 20 of them that hold numbers.
#define HK_ROOM_NUMBER_BOXES(X)                                                                    \
    X(A, txtRoomLength) X(B, txtRoomWidth) X(H, txtWallHeight)                                     \
    X(L1, txtExposedLength) X(L2, txtUnconditionedLength) X(WN, txtWindowsNENW)                    \
    X(WE, txtWindowsEW) X(WW, txtWindowsSESW) X(W, txtWindowsNorth) X(WS, txtWindowsSouth)         \
    X(ED, txtSqFtDoors) X(ND, txtNumberExtDoors) X(NP, txtNumberPeople)                            \
    X(LW, txtWattsIncendescent) X(LF, txtWattsFourescent) X(DL, txtDuctLength)                     \
    X(NM, txtNumberMotors) X(HP, txtMotorHorsepower) X(ASF, txtApplianceSensible)                  \
    X(AL, txtApplianceLatent)

// The 37 Room Details boxes, each with the room value it shows: temperatures, U-factors, conditions.
#define HK_ROOM_DETAIL_BOXES(X)                                                                    \
    X(TM, txtOutsideSummer) X(TMB, txtOutsideSummerB) X(TI, txtInsideSummer)                       \
    X(IW, txtInsideWinter) X(TN, txtUnconditionedSummer) X(A2W, txtUnconditionedWinter)            \
    X(AW, txtOutsideWinter) X(AWB, txtOutsideWinterB) X(TR, txtAboveCeilingSummer)                 \
    X(RW, txtAboveCeilingWinter) X(TF, txtSummerSlab) X(TF2, txtSummerBasement)                    \
    X(TF4, txtSummerCrawlSpace) X(FW, txtWinterSlab) X(FW2, txtWinterBasement)                     \
    X(FW4, txtWinterCrawlSpace) X(U1, txtUFactorExposedWallA) X(U1B, txtUFactorExposedWallB)       \
    X(U2, txtUFactorPartition) X(UR, txtUFactorRoof) X(UF, txtUFactorFloor)                        \
    X(UFB, txtUFactorFloorB) X(UFC, txtUFactorFloorC) X(UD, txtUFactorDoor)                        \
    X(UG, txtUFactorWindow) X(FS, txtOccupantSensibleLoad) X(FL, txtOccupantLatentload)            \
    X(FI, txtDuctInsulationFactor) X(DSF, txtDuctTemperatureDiffSummer)                            \
    X(DW, txtDuctTemperatureDiffWinter) X(HW, txtHumidityDiffWinter) X(HS, txtHumidityDiffSummer)  \
    X(CMP, txtCFMAir) X(ACF, txtAirChangeFactor) X(SF, txtSpaceShadingFactor)                      \
    X(HCFM, txtAirHandlerCFM) X(HYDR, txtHydronicHeat)

} // namespace hk::loadsheet
