#pragma once
// What the engine reads from and writes to the load and duct worksheets. The windows copy their
// controls into these views before calling the engine and show what the views hold afterwards,
// so the engine never touches a widget. Member names are the controls' object names.

#include "shared/QualityOptions.h"
#include "shared/RoomEntries.h"
#include "shared/RoomRecord.h"

#include <QList>
#include <QString>

namespace hk {

// The one text the parameter line shows while a room has no room parameters.
inline const QString RoomParametersHint = QStringLiteral(
    "Click on ROOM PARAMETERS to specify air temperatures and UFactors that affect this room");

// A list box entry: its text and its item data (the room's slot number).
struct ListEntry {
    QString text;
    int itemData = 0;
    bool operator==(const ListEntry &) const = default;
};

// The 21 room inputs of the load worksheet, paired with the room record members 0 to 20.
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

// The 37 Room Details boxes in their shuttle order: temperatures, U-factors, conditions.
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

// The detail labels of the "Calculated Values" tab, paired with the results they show.
#define HK_ROOM_DETAIL_LABELS(X)                                                                   \
    X(WQ, lblSummerWallValue) X(QR, LblSummerRoofValue) X(QF, LblSummerFloorValue)                 \
    X(QG, LblSummerGlassValue) X(QD, LblSummerDoorValue) X(QS, LblSummerSolarValue)                \
    X(QT, LblSummerTransValue) X(ISF, LblSummerSensibleValue) X(IL, LblSummerlatentValue)          \
    X(VS, LblSummerSensibleVentValue) X(VL, lblSummerLatentVentValue)                              \
    X(DG, LblSummerDuctVentValue) X(BS, LblSummerTotalSensibleValue)                               \
    X(BL, LblSummerTotalLatentValue) X(BTU, LblSummerCoolingLoadValue)                             \
    X(WTL, LblWinterTransValue) X(SW, LblWinterSensibleValue) X(L8, LblWinterLatentValue)          \
    X(QW, LblWinterHeatingLoadValue)

struct LoadWorksheetView {
#define HK_DECLARE_BOX(member, box) QString box;
    HK_ROOM_INPUT_BOXES(HK_DECLARE_BOX)
    HK_ROOM_DETAIL_BOXES(HK_DECLARE_BOX)
    HK_ROOM_DETAIL_LABELS(HK_DECLARE_BOX)
#undef HK_DECLARE_BOX

    QString lbLloadCalcTitle;
    QString lblRoomParameters;
    QString txtLoadNote;

    // Room and structure results.
    QString lblRoomGain, lblRoomLoss, LblRoomTons, lblRoomHydronic;
    QString lblTotalGain, lblTotalLoss, LblTotalTons, lblTotalHydronic;

    // Grey buttons of the pending-action pairs: visible means nothing is due.
    bool cmdCalculateVisible = true;
    bool cmdParametersVisible = true;

    QList<ListEntry> lstRoom;

    // LoadWorksheet.ClearFields: blanks the room inputs, the result captions, the title and the
    // parameter line; the Room Details boxes, the list, the note and the buttons stay.
    void clearFields();
};

struct DuctWorksheetView {
    bool visible = false;

    QString txtCurrentRoom, txtSpaceLength, txtSpaceWidth, txtSpaceHeight, txtCoolingBTUH;
    QString txtHeatingBTUH, txtSqFt, txtCuFt, txtRoomCFM, txtAirHandlerCFM, txtDefaultCFM;
    QString txtDuctSize, txtSupplyGrillSize, txtSupplyGrillSize2, txtNumberofRuns;
    QString txtMultipleRunCFM, txtRoomReturnDuctSize, txtRoomReturnGrillSize, txtMultipleRunSize;
    QString txtReturnGrillSize, txtReturnDuctSize, txtMultipleReturnDuctSize;
    QString txtMultipleReturnGrillSize, txtMultipleNumberofReturns, txtMultipleCFMPerReturn;
    QString txtNotes;

    QString lblDefaultAirHandlerCFM;
    bool lblDefaultAirHandlerCFMRed = false; // black otherwise
    QString lblMultipleReturnTitle = QStringLiteral("Multiple Returns");

    QList<ListEntry> lstDuctRoom;

    // DuctWorksheet.ClearFields: blanks the room and size boxes and resets the returns caption and the
    // key filter; the note box and the room list keep their contents.
    void clearFields();
};

} // namespace hk