#include "worksheets/DuctWorksheet.h"

#include "engine/NamedRooms.h"
#include "model/KeptTotals.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/NamedRoomList.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/TextBox.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FittedText.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/TextArea.h"
#include "worksheets/AdjustmentPanel.h"
#include "worksheets/DuctWorksheetDisplay.h"
#include "worksheets/DuctWorksheetLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace hk::worksheets {

DuctWorksheet::DuctWorksheet(model::JobDocument &document, QWidget *parent)
    : WorksheetShell(document, WindowName::DuctWorksheet, QStringLiteral("Hestwick Kelvoran - Branch Duct Sizing"),
                     Lifetime::StaysLoaded, parent)
{
    QWidget *root = client();
    buildControls(root, ductControls());
    m_ui = {HK_CONTROL(root, QLineEdit, txtCurrentRoom),
            HK_CONTROL(root, QLineEdit, txtCoolingBTUH),
            HK_CONTROL(root, QLineEdit, txtRoomCFM),
            HK_CONTROL(root, QLabel, lblDuctTitle),
            HK_CONTROL(root, QLabel, lblDefaultAirHandlerCFM),
            HK_CONTROL(root, QLabel, lblMultipleReturnTitle),
            HK_CONTROL(root, QPlainTextEdit, txtNotes),
            HK_CONTROL(root, QListWidget, lstDuctRoom),
            HK_CONTROL(root, QPushButton, cmdRoomList),
            HK_CONTROL(root, QPushButton, cmdNextRoom),
            HK_CONTROL(root, QPushButton, cmdPreviousRoom),
            HK_CONTROL(root, QPushButton, cmdDeleteRoom),
            HK_CONTROL(root, QPushButton, CmdShowAdjustWindow)};
    for (const DuctInputBox &box : ductInputBoxes())
        m_inputBoxes << control<QLineEdit>(root, QLatin1String(box.name));
    for (const DuctResultBox &box : ductResultBoxes()) {
        auto *edit = control<QLineEdit>(root, QLatin1String(box.name));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        m_resultBoxes << edit;
    }
    m_roomList = NamedRoomList(m_ui.lstDuctRoom);
    m_adjustment = control<AdjustmentPanel>(root, QStringLiteral("PixAdjustment"));
    m_adjustment->takeControls(document, [this] { return ductDesign(); });
    finishShell({.saveJob = QStringLiteral("imgSaveDuct"), .calculate = QStringLiteral("imgCalculateDuct")});
    wireRoomCommands();
    watchDocument();
    // Escape closes the room list, or the adjustment panel as its Cancel does.
    answerEscape(m_ui.lstDuctRoom, [list = m_ui.lstDuctRoom] { list->hide(); });
    answerEscape(m_adjustment, [panel = m_adjustment] { panel->hide(); });
    showRoom(true);
}

bool DuctWorksheet::holdsCalculatedResult() const
{
    // The room display shows a room of the job with its air flow, "0" until it is sized; a new
    // room being typed, or no job, has none.
    return !document().room(document().currentRoom()).isEmptySlot();
}

void DuctWorksheet::watchDocument()
{
    model::JobDocument &job = document();
    connect(&job, &model::JobDocument::jobReplaced, this, [this] {
        m_justAdjusted = false;
        showRoom(true);
        // A job dropped for an empty new one leaves the worksheet blank until a room is shown.
        if (document().status() == model::JobStatus::New)
            ClearFields();
    });
    connect(&job, &model::JobDocument::currentRoomChanged, this, [this] {
        m_justAdjusted = false;
        showRoom(true);
    });
    // Another room's change shows only in the room list, unless room 1 emptied or filled the job.
    connect(&job, &model::JobDocument::roomChanged, this, [this](int number) {
        if (number == document().currentRoom() || number == 1 || !isVisible())
            showRoom();
        else if (!m_showHeld && !m_listHeld)
            m_roomList.showChanged(document().job(), number);
    });
    connect(&job, &model::JobDocument::returnsChanged, this, [this] { showRoom(); });
}

void DuctWorksheet::showRoom(bool freshEntries)
{
    if (freshEntries) {
        // A room shown anew takes its values: what was typed for the room before goes with it,
        // and so does its offer to calculate.
        m_entriesSlot = 0;
        m_roomTyped = m_keyPressedInRoom = false;
        calculatePair()->setPending(false);
    }
    // Shown once the command is done, or once the worksheet comes up again: a hidden worksheet
    // does nothing for rooms stepped through on another one.
    if (m_showHeld || !isVisible()) {
        m_behind = true;
        return;
    }
    m_behind = false;
    const int slot = document().currentRoom();
    const DuctRoomShown shown = ductRoomShown(document().job(), slot);
    if (slot != m_entriesSlot || shown.entries != m_entriesTaken) {
        m_entriesSlot = slot;
        m_entriesTaken = shown.entries;
        // The boxes show the room: nothing typed is left in them.
        showTyped(shown.entries);
        m_roomTyped = false;
    }
    for (qsizetype index = 0; index < m_resultBoxes.size(); ++index) {
        const QString &text = shown.*ductResultBoxes()[size_t(index)].shown;
        if (m_resultBoxes[index]->text() != text)
            m_resultBoxes[index]->setText(text);
    }
    showNote(m_ui.txtNotes, shown.note);
    const bool adjusted = shown.cfmPerTonAdjusted || m_justAdjusted;
    const QString &caption = adjusted ? AdjustedCfmCaption : DefaultCfmCaption;
    if (m_ui.lblDefaultAirHandlerCFM->text() != caption)
        m_ui.lblDefaultAirHandlerCFM->setText(caption);
    const QColor captionColour = classicColour(adjusted ? colour::Red : colour::Black);
    if (foreColour(m_ui.lblDefaultAirHandlerCFM) != captionColour)
        setForeColour(m_ui.lblDefaultAirHandlerCFM, captionColour);
    if (m_ui.lblMultipleReturnTitle->text() != shown.multipleReturnsCaption)
        m_ui.lblMultipleReturnTitle->setText(shown.multipleReturnsCaption);
    showRoomList();
}

void DuctWorksheet::showRoomList()
{
    if (m_listHeld)
        return;
    m_roomList.show(document().job());
}

void DuctWorksheet::ClearFields()
{
    // Blank until the job's room is shown again; the note and the room list stay.
    m_entriesSlot = 0;
    m_entriesTaken = {};
    m_roomTyped = false;
    showTyped({});
    for (QLineEdit *box : m_resultBoxes)
        box->clear();
    m_ui.lblMultipleReturnTitle->setText(MultipleReturnsCaption);
}

engine::TypedDuctRoom DuctWorksheet::typedRoom() const
{
    engine::TypedDuctRoom typed;
    for (qsizetype index = 0; index < m_inputBoxes.size(); ++index)
        typed.*ductInputBoxes()[size_t(index)].entry = m_inputBoxes[index]->text();
    return typed;
}

void DuctWorksheet::showTyped(const engine::TypedDuctRoom &typed)
{
    for (qsizetype index = 0; index < m_inputBoxes.size(); ++index)
        if (const QString &text = typed.*ductInputBoxes()[size_t(index)].entry; m_inputBoxes[index]->text() != text)
            showTextWhole(m_inputBoxes[index], text);
}

void DuctWorksheet::showEvent(QShowEvent *event)
{
    WorksheetShell::showEvent(event);
    if (m_behind)
        showRoom();
}

// --- How the customer window opens the job here ----------------------------------------------

void DuctWorksheet::openJob(const JobOpening &opening)
{
    setEnabled(true);
    setVisible(true);
    EnableCmdButtons();
    ClearFields();
    // The room list is filled last, once the focus is in the worksheet.
    m_ui.lstDuctRoom->clear();
    m_listHeld = true;
    if (opening.newJob)
        applyNewJobDefaults();
    else
        document().setCurrentRoom(1);
    m_justAdjusted = false;
    showRoom(true);
    setHeadingFitted(m_ui.lblDuctTitle, QStringLiteral("Branch Duct Sizing Calculations for ") + opening.customerName,
                     ductTitleWrapArea());
    emit customerHideRequested();
    // The focus moves into the worksheet, so the worksheet becomes the active window and the
    // user types straight into the room name.
    activateWindow();
    m_ui.txtCurrentRoom->setFocus();
    m_listHeld = false;
    showRoomList();
}

// --- The shell's hooks ------------------------------------------------------------------------

// Each activation shows the current room as the job holds it, its CFM per ton by the room's own.
void DuctWorksheet::onWorksheetActivate()
{
    m_justAdjusted = false;
    showRoom();
}

// A new job first saved from here counts as loaded once the job keeps an all-rooms heat loss,
// which the load worksheet shows.
jobstore::SaveRequest DuctWorksheet::saveRequest() const
{
    return {.loadTotalShown = !model::keptTotals(document().job()).loss.isEmpty()};
}

void DuctWorksheet::hideOtherJobWindows()
{
    emit loadWorksheetHideRequested();
}

} // namespace hk::worksheets
