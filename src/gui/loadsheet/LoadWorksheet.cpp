#include "loadsheet/LoadWorksheet.h"

#include "shared/AppState.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FittedText.h"
#include "shared/widgets/PendingActionPair.h"
#include "loadsheet/LoadWorksheetLayout.h"
#include "loadsheet/RoomDetailsPanel.h"
#include "loadsheet/RoomInputBoxes.h"
#include "loadsheet/RoomNotePanel.h"
#include "loadsheet/RoomParametersDialog.h"
#include "loadsheet/WorksheetView.h"
#include "engine/RoomInputs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace hk::loadsheet {

LoadWorksheet::LoadWorksheet(model::JobDocument &document, QWidget *parent)
    : WorksheetShell(document, WindowName::LoadWorksheet, QStringLiteral("Hestwick Kelvoran - Load Calculations"),
                     Lifetime::StaysLoaded, parent)
{
    QWidget *root = client();
    buildControls(root, worksheetControls());
    buildControls(root, roomDetailsControls());
    m_ui = {HK_CONTROL(root, QLabel, lblpromptline),
            HK_CONTROL(root, QPushButton, Command1),
            HK_CONTROL(root, QPushButton, cmdNextRoom),
            HK_CONTROL(root, QPushButton, cmdPreviousRoom),
            HK_CONTROL(root, QPushButton, cmdDeleteRoom),
            HK_CONTROL(root, QPushButton, cmdDesignConditions),
            HK_CONTROL(root, QPushButton, cmdThisRoomOnly),
            HK_CONTROL(root, QPushButton, cmdApplyToAll),
            HK_CONTROL(root, QPushButton, cmdCancelApply),
            HK_CONTROL(root, QListWidget, lstRoom),
            HK_CONTROL(root, QWidget, PixDesign),
            HK_CONTROL(root, RoomDetailsPanel, PixDetail)};
    m_fields = takeViewFields(root);
    m_roomList = NamedRoomList(m_ui.lstRoom);
    finishShell({.saveJob = QStringLiteral("imgSave"), .calculate = QStringLiteral("ImgCalc")});
    m_parametersPair =
        PendingActionPair::attach(root, QStringLiteral("cmdParameters"), QStringLiteral("Imgparameters"));
    new RoomNotePanel(root, m_fields.txtLoadNote, document, this);
    observeDocument();
    wireRoomInputs();
    wireRoomSteps();
    wireRoomDetails();
    wireRoomParameters();
    // Escape closes the room list and the note as their own buttons do, and Room Details as its
    // Close does; at the apply choice it is Cancel: the edit is dropped, nothing applied.
    answerEscape(m_ui.lstRoom, [list = m_ui.lstRoom] { list->hide(); });
    answerEscape(m_ui.PixDesign, m_ui.cmdCancelApply);
    answerEscape(m_ui.PixDetail, [this] { closeRoomDetails(); });
    answerEscape(control<QWidget>(root, QStringLiteral("PixNotes")),
                 control<QPushButton>(root, QStringLiteral("cmdCloseNote")));
}

LoadWorksheet::~LoadWorksheet() { delete m_roomParam; }

QListWidget *LoadWorksheet::roomList() const { return m_ui.lstRoom; }

// Blank until a room is shown again: the boxes, results, totals, title and parameter line; the
// Room Details values, the room list, the note and the buttons stay.
void LoadWorksheet::ClearFields()
{
    forgetTyping();
    m_blank = true;
    m_inputs->clear();
    showResults();
    showTotals();
    setHeadingFitted(m_fields.lbLloadCalcTitle, QStringLiteral("Load Calculation Worksheet"), titleWrapArea());
    m_fields.lblRoomParameters->clear();
}

// Opened from the main menu, before a job is open: blank, behind the customer window.
void LoadWorksheet::waitForJob()
{
    DisableCmdButtons();
    ClearFields();
    emit customerShowRequested();
}

void LoadWorksheet::onWorksheetActivate()
{
    emit ductWorksheetHideRequested();
    // A worksheet without a room shown (cleared, or no job yet) still tells how to choose them.
    if (!engine::roomParametersChosen(document().room(document().currentRoom())))
        m_fields.lblRoomParameters->setText(RoomParametersHint);
    m_ui.PixDetail->hide();
}

} // namespace hk::loadsheet
