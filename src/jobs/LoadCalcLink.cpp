/*
 * Builds the set of callbacks through which the customer window drives the load worksheet:
 * bringing it up, emptying or hiding it, moving focus to the room name, resetting the room
 * parameter lists for a new job, recalculating and showing a stored room, titling it and filling
 * its room list. Each callback asks sheetOf for the worksheet at the moment it runs and does
 * nothing when it gets null. Engine procedures never touch the worksheet directly: they work on a
 * view captured from its fields, and the view is shown back once they return.
 */
#include "jobs/LoadCalcLink.h"

#include "engine/CalculateRoom.h"
#include "engine/RoomDisplay.h"
#include "shared/widgets/PendingActionPair.h"
#include "loadsheet/LoadCalc.h"
#include "loadsheet/RoomParam.h"
#include "loadsheet/WorksheetView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace hk {

namespace {

// Runs an engine procedure on the worksheet's fields and shows what it left.
template <class Work>
void throughView(loadsheet::LoadCalc &sheet, Work work)
{
    // The procedure sees the worksheet's fields only as captured here, and whatever it changes
    // reaches the worksheet when showView writes the view back.
    engine::LoadWorksheetView view = loadsheet::captureView(sheet);
    work(view);
    loadsheet::showView(sheet, view);
}

void unselect(QListWidget *list)
{
    list->clearSelection();
    // Clearing the selection alone leaves a current row behind; setting -1 leaves the list with no
    // current row either.
    list->setCurrentRow(-1);
}

} // namespace

JobWorksheetLink loadWorksheetLink(std::function<loadsheet::LoadCalc *()> sheetOf)
{
    JobWorksheetLink link;
    link.bringUp = [sheetOf] {
        loadsheet::LoadCalc *sheet = sheetOf();
        if (!sheet)
            return;
        sheet->setVisible(true);
        sheet->setEnabled(true);
        sheet->EnableCmdButtons();
    };
    link.clearFields = [sheetOf] {
        loadsheet::LoadCalc *sheet = sheetOf();
        if (sheet)
            sheet->ClearFields();
    };
    link.hide = [sheetOf] {
        loadsheet::LoadCalc *sheet = sheetOf();
        if (sheet)
            sheet->hide();
    };
    link.focusRoom = [sheetOf] {
        loadsheet::LoadCalc *sheet = sheetOf();
        if (!sheet)
            return;
        // The focus moves into the worksheet, so the worksheet becomes the active window: the
        // customer window hides next, and the user types straight into the room name.
        sheet->activateWindow();
        sheet->box(QStringLiteral("txtRoomName"))->setFocus();
    };
    link.showNewJob = [sheetOf] {
        loadsheet::LoadCalc *sheet = sheetOf();
        if (!sheet)
            return;
        // A worksheet without its room parameter window skips the list reset but still gets the
        // hint text and the pending mark.
        if (loadsheet::RoomParam *param = sheet->roomParam()) {
            unselect(param->aboveCeiling());
            unselect(param->belowFloor());
            unselect(param->walls());
        }
        sheet->label(QStringLiteral("lblRoomParameters"))->setText(engine::RoomParametersHint);
        sheet->parametersPair()->setPending(true);
    };
    link.showStoredRoom = [sheetOf] {
        loadsheet::LoadCalc *sheet = sheetOf();
        if (!sheet)
            return;
        // The duct worksheet is filled on its own when the job is opened there.
        engine::DuctWorksheetView duct;
        // Two separate captures: ShowRoom starts from the fields as CalculateRoom's results were
        // written back to the worksheet, not from the first view.
        throughView(*sheet, [&duct](engine::LoadWorksheetView &view) { engine::CalculateRoom(view, duct); });
        throughView(*sheet, [](engine::LoadWorksheetView &view) { engine::ShowRoom(view); });
    };
    link.setTitle = [sheetOf](const QString &title) {
        loadsheet::LoadCalc *sheet = sheetOf();
        if (sheet)
            sheet->label(QStringLiteral("lbLloadCalcTitle"))->setText(title);
    };
    link.fillRoomList = [sheetOf] {
        loadsheet::LoadCalc *sheet = sheetOf();
        if (sheet)
            throughView(*sheet, [](engine::LoadWorksheetView &view) { engine::FillRoomList(view); });
    };
    link.markUnsaved = [sheetOf] {
        loadsheet::LoadCalc *sheet = sheetOf();
        if (sheet)
            sheet->markJobUnsaved();
    };
    return link;
}

} // namespace hk
