// How the customer window opens the job here (OpenedWorksheet), and what the duct worksheet uses
// of its fields (LoadFields).
#include "engine/CalculateRoom.h"
#include "engine/RoomDisplay.h"
#include "engine/RoomRecords.h"
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomParametersDialog.h"
#include "loadsheet/WorksheetView.h"
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace hk::loadsheet {

namespace {

// Runs an engine procedure on the worksheet's fields and shows what it left.
template <class Work>
void throughView(LoadWorksheet &sheet, Work work)
{
    LoadWorksheetView view = captureView(sheet);
    work(view);
    showView(sheet, view);
}

} // namespace

void LoadWorksheet::openJob(const JobOpening &opening)
{
    forgetTyping();
    setVisible(true);
    setEnabled(true);
    EnableCmdButtons();
    // The focus moves into the worksheet, so the worksheet becomes the active window: the
    // customer window hides next, and the user types straight into the room name.
    activateWindow();
    m_fields.txtRoomName->setFocus();
    if (opening.newJob) {
        applyNewJobDefaults();
        document().setCurrentRoom(1);
        // A new job's first room: no parameters chosen yet.
        engine::editRoomRecord(document(), 1, [](RoomRecord &first) {
            first.DefaultRoof.clear();
            first.DefaultFloor.clear();
            first.DefaultOutsideTemp.clear();
        });
        m_fields.lblRoomParameters->setText(RoomParametersHint);
        m_parametersPair->setPending(true);
    } else {
        document().setCurrentRoom(1);
        // The duct worksheet is filled on its own when the job is opened there. The first room's
        // results worked out again to be shown are no change of the user's: opening a job leaves
        // nothing to save.
        const model::JobParts unsavedBefore = document().unsaved();
        DuctWorksheetView duct;
        throughView(*this, [this, &duct](LoadWorksheetView &view) {
            Notices told;
            engine::CalculateRoom(document(), view, duct, told);
            showNotices(told);
        });
        document().markSaved(document().unsaved() & ~unsavedBefore);
        throughView(*this, [this](LoadWorksheetView &view) { engine::ShowRoom(document(), view); });
    }
    m_fields.lbLloadCalcTitle->setText(QStringLiteral("Load Calculation Worksheet for ") + opening.customerName);
    emit customerHideRequested();
    throughView(*this, [this](LoadWorksheetView &view) { engine::FillRoomList(document(), view); });
}

LoadWorksheetView LoadWorksheet::captureLoad() const { return captureView(*this); }
void LoadWorksheet::showLoad(const LoadWorksheetView &view)
{
    forgetTyping();
    showView(*this, view);
}
bool LoadWorksheet::loadTotalShown() const { return m_totalShown; }

} // namespace hk::loadsheet
