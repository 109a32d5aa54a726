/*
 * Builds the load worksheet window and handles its job-level resets. The constructor builds the
 * worksheet and Room Details layouts onto one client widget, looks up the named controls, then
 * wires notes, room entry and Room Details and creates the room parameter dialog, whose chosen
 * signal reaches takeRoomParameters. Clearing runs through the engine's view: every field is
 * captured, cleared and shown back. Loading marks the job NEW at room 1, and activation hides a
 * shown duct display and restores the parameters hint.
 */
#include "loadsheet/LoadCalc.h"

#include "shared/WorksheetViews.h"
#include "shared/AppState.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/PendingActionPair.h"
#include "loadsheet/LoadCalcLayout.h"
#include "loadsheet/RoomDetailsPanel.h"
#include "loadsheet/RoomInputTable.h"
#include "loadsheet/RoomParam.h"
#include "loadsheet/WorksheetView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace hk::loadsheet {

LoadCalc::LoadCalc(QWidget *parent)
    : WorksheetShell(WindowName::LoadCalc, QStringLiteral("Hestwick Kelvoran - Load Calculations"),
                     worksheets::Lifetime::StaysLoaded, parent)
{
    QWidget *root = client();
    // Both tables are built before any lookup, since HK_CONTROL and takeViewFields find controls
    // by name under the same root.
    buildControls(root, worksheetControls());
    buildControls(root, roomDetailsControls());
    m_ui = {HK_CONTROL(root, QLabel, lblpromptline),
            HK_CONTROL(root, QPushButton, CmdNote),
            HK_CONTROL(root, QPushButton, cmdCloseNote),
            HK_CONTROL(root, QPushButton, Command1),
            HK_CONTROL(root, QPushButton, cmdNextRoom),
            HK_CONTROL(root, QPushButton, cmdPreviousRoom),
            HK_CONTROL(root, QPushButton, cmdDeleteRoom),
            HK_CONTROL(root, QPushButton, cmdDesignConditions),
            HK_CONTROL(root, QPushButton, cmdThisRoomOnly),
            HK_CONTROL(root, QPushButton, cmdApplyToAll),
            HK_CONTROL(root, QListWidget, lstRoom),
            HK_CONTROL(root, QWidget, PixNotes),
            HK_CONTROL(root, QWidget, PixDesign),
            HK_CONTROL(root, RoomDetailsPanel, PixDetail)};
    m_fields = takeViewFields(root);
    // Kept in roomInputs() order, because wireRoomInputs and firstBadNumber index m_roomBoxes by
    // the same position as the table.
    for (const RoomInput &input : roomInputs())
        m_roomBoxes << control<QLineEdit>(root, QLatin1String(input.box));
    finishShell({.saveJob = QStringLiteral("imgSave"), .calculate = QStringLiteral("ImgCalc")});
    m_parametersPair =
        PendingActionPair::attach(root, QStringLiteral("cmdParameters"), QStringLiteral("Imgparameters"));
    // The wiring comes after the room boxes and the Room Parameters pair exist, because
    // wireRoomInputs indexes the boxes and connects that pair.
    wireNotes();
    wireRoomInputs();
    wireRoomDetails();
    m_roomParam = new RoomParam(this);
    connect(m_roomParam, &RoomParam::chosen, this, &LoadCalc::takeRoomParameters);
}

LoadCalc::~LoadCalc() { delete m_roomParam; }

QListWidget *LoadCalc::roomList() const { return m_ui.lstRoom; }

QList<QLineEdit *> LoadCalc::requiredBoxes() const
{
    return {m_fields.txtRoomName, m_fields.txtRoomLength, m_fields.txtRoomWidth, m_fields.txtWallHeight};
}

QStringList LoadCalc::missingConnections() const
{
    QStringList missing = WorksheetShell::missingConnections();
    // Reported while setDuctFields has not supplied the duct worksheet.
    if (!m_duct)
        missing << QStringLiteral("duct fields");
    return missing;
}

void LoadCalc::ClearFields()
{
    engine::LoadWorksheetView view = captureView(*this);
    view.clearFields();
    showView(*this, view);
}

void LoadCalc::onLoad()
{
    AppState &state = appState();
    state.JobStatus = QStringLiteral("NEW");
    state.CurrentRoom = 1;
    WorksheetShell::onLoad();
}

// Opened from the main menu, before a job is open: blank, behind the customer window.
void LoadCalc::waitForJob()
{
    DisableCmdButtons();
    ClearFields();
    emit customerShowRequested();
}

void LoadCalc::onWorksheetActivate()
{
    if (m_duct && m_duct->ductShown()) {
        m_duct->hideDuct();
        showRoom();
    }
    // An empty label would differ from the hint and make roomInputsComplete treat the parameters
    // as chosen, so the hint is put back.
    if (m_fields.lblRoomParameters->text().isEmpty())
        m_fields.lblRoomParameters->setText(engine::RoomParametersHint);
    m_ui.PixDetail->hide();
}

void LoadCalc::clearJobFields()
{
    if (m_duct)
        m_duct->clearDuct();
    ClearFields();
}

} // namespace hk::loadsheet
