#include "jobs/LoadCalcLink.h"

#include "engine/CalculateRoom.h"
#include "engine/RoomDisplay.h"
#include "shared/widgets/PendingActionPair.h"
#include "worksheet/LoadCalc.h"
#include "worksheet/RoomParam.h"
#include "worksheet/WorksheetView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

namespace hk {

namespace {

// Runs an engine procedure on the worksheet's fields and shows what it left.
template <class Work>
void throughView(worksheet::LoadCalc &sheet, Work work)
{
    engine::LoadWorksheetView view = worksheet::captureView(sheet);
    work(view);
    worksheet::showView(sheet, view);
}

void unselect(QListWidget *list)
{
    list->clearSelection();
    list->setCurrentRow(-1);
}

} // namespace

JobWorksheetLink loadWorksheetLink(worksheet::LoadCalc &target)
{
    QPointer<worksheet::LoadCalc> sheet(&target);
    JobWorksheetLink link;
    link.bringUp = [sheet] {
        if (!sheet)
            return;
        sheet->setVisible(true);
        sheet->setEnabled(true);
        sheet->EnableCmdButtons();
    };
    link.clearFields = [sheet] {
        if (sheet)
            sheet->ClearFields();
    };
    link.hide = [sheet] {
        if (sheet)
            sheet->hide();
    };
    link.focusRoom = [sheet] {
        if (sheet)
            sheet->box(QStringLiteral("txtRoomName"))->setFocus();
    };
    link.showNewJob = [sheet] {
        if (!sheet)
            return;
        if (worksheet::RoomParam *param = sheet->roomParam()) {
            unselect(param->aboveCeiling());
            unselect(param->belowFloor());
            unselect(param->walls());
        }
        sheet->label(QStringLiteral("lblRoomParameters"))->setText(engine::RoomParametersHint);
        sheet->parametersPair()->setPending(true);
    };
    link.showStoredRoom = [sheet] {
        if (!sheet)
            return;
        // The duct worksheet is filled on its own when the job is opened there.
        engine::DuctWorksheetView duct;
        throughView(*sheet, [&duct](engine::LoadWorksheetView &view) { engine::CalculateRoom(view, duct); });
        throughView(*sheet, [](engine::LoadWorksheetView &view) { engine::ShowRoom(view); });
    };
    link.setTitle = [sheet](const QString &title) {
        if (sheet)
            sheet->label(QStringLiteral("lbLloadCalcTitle"))->setText(title);
    };
    link.fillRoomList = [sheet] {
        if (sheet)
            throughView(*sheet, [](engine::LoadWorksheetView &view) { engine::FillRoomList(view); });
    };
    link.markUnsaved = [sheet] {
        if (sheet)
            sheet->markJobUnsaved();
    };
    return link;
}

} // namespace hk
