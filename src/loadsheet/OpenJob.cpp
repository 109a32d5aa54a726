// How the customer window opens the job here (RoomWorksheet), and what the duct worksheet uses
// of its fields (LoadFields).
#include "engine/CalculateRoom.h"
#include "engine/RoomDisplay.h"
#include "loadsheet/LoadCalc.h"
#include "loadsheet/RoomParam.h"
#include "loadsheet/WorksheetView.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace hk::loadsheet {

namespace {

// Runs an engine procedure on the worksheet's fields and shows what it left.
template <class Work>
void throughView(LoadCalc &sheet, Work work)
{
    engine::LoadWorksheetView view = captureView(sheet);
    work(view);
    showView(sheet, view);
}

void unselect(QListWidget *list)
{
    list->clearSelection();
    list->setCurrentRow(-1);
}

} // namespace

void LoadCalc::bringUp()
{
    setVisible(true);
    setEnabled(true);
    EnableCmdButtons();
}

void LoadCalc::focusRoom()
{
    // The focus moves into the worksheet, so the worksheet becomes the active window: the
    // customer window hides next, and the user types straight into the room name.
    activateWindow();
    m_fields.txtRoomName->setFocus();
}

void LoadCalc::showNewJob()
{
    unselect(m_roomParam->aboveCeiling());
    unselect(m_roomParam->belowFloor());
    unselect(m_roomParam->walls());
    m_fields.lblRoomParameters->setText(engine::RoomParametersHint);
    m_parametersPair->setPending(true);
}

void LoadCalc::showStoredRoom()
{
    // The duct worksheet is filled on its own when the job is opened there.
    engine::DuctWorksheetView duct;
    Notices told;
    throughView(*this, [&duct, &told](engine::LoadWorksheetView &view) {
        engine::CalculateRoom(view, duct, told);
        showNotices(told);
    });
    throughView(*this, [](engine::LoadWorksheetView &view) { engine::ShowRoom(view); });
}

void LoadCalc::setTitle(const QString &title)
{
    m_fields.lbLloadCalcTitle->setText(title);
}

void LoadCalc::fillRoomList()
{
    throughView(*this, [](engine::LoadWorksheetView &view) { engine::FillRoomList(view); });
}

engine::LoadWorksheetView LoadCalc::captureLoad() const { return captureView(*this); }
void LoadCalc::showLoad(const engine::LoadWorksheetView &view) { showView(*this, view); }
bool LoadCalc::loadTotalShown() const { return !m_fields.lblTotalLoss->text().isEmpty(); }

} // namespace hk::loadsheet
