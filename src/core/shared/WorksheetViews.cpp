/*
 * Resets the load and duct worksheet views, blanking their input and result texts and restoring
 * the fixed titles they carry.
 */
#include "shared/WorksheetViews.h"


namespace hk {

void LoadWorksheetView::clearFields()
{
#define HK_CLEAR_BOX(member, box) box.clear();
    // Expands to one clear() per entry of HK_ROOM_INPUT_BOXES, the room name and its 20 number
    // boxes, from the same list that declares them; detail boxes and labels stay.
    HK_ROOM_INPUT_BOXES(HK_CLEAR_BOX)
#undef HK_CLEAR_BOX
    for (QString *caption : {&lblRoomGain, &lblRoomLoss, &lblTotalGain, &LblTotalTons, &lblTotalLoss,
                             &LblRoomTons, &lblRoomHydronic, &lblTotalHydronic})
        caption->clear();
    lbLloadCalcTitle = QStringLiteral("Load Calculation Worksheet");
    lblRoomParameters.clear();
}

void DuctWorksheetView::clearFields()
{
    for (QString *box :
         {&txtCurrentRoom, &txtSpaceLength, &txtSpaceWidth, &txtSpaceHeight, &txtCoolingBTUH,
          &txtSqFt, &txtCuFt, &txtHeatingBTUH, &txtRoomCFM, &txtAirHandlerCFM, &txtDefaultCFM,
          &txtDuctSize, &txtSupplyGrillSize, &txtSupplyGrillSize2, &txtNumberofRuns,
          &txtMultipleRunCFM, &txtRoomReturnDuctSize, &txtRoomReturnGrillSize, &txtMultipleRunSize,
          &txtReturnGrillSize, &txtReturnDuctSize, &txtMultipleReturnDuctSize,
          &txtMultipleReturnGrillSize, &txtMultipleNumberofReturns, &txtMultipleCFMPerReturn})
        box->clear();
    // Reset rather than cleared because it holds fixed text, the same as the member's initializer.
    lblMultipleReturnTitle = QStringLiteral("Multiple Returns");
}

} // namespace hk
