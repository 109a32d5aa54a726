#include "worksheets/DuctWorksheet.h"

#include "engine/DuctRoomDisplay.h"
#include "engine/RoomDisplay.h"
#include "engine/RoomRecords.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/TextArea.h"
#include "worksheets/AdjustmentPanel.h"
#include "worksheets/DuctWorksheetLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace hk::worksheets {

DuctWorksheet::DuctWorksheet(model::JobDocument &document, QWidget *parent)
    : WorksheetShell(document, WindowName::LDuct, QStringLiteral("Hestwick Kelvoran - Branch Duct Sizing"),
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
    for (const DuctBox &box : ductInputBoxes())
        m_inputBoxes << control<QLineEdit>(root, QLatin1String(box.name));
    for (const DuctBox &box : ductResultBoxes()) {
        auto *edit = control<QLineEdit>(root, QLatin1String(box.name));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        m_resultBoxes << edit;
    }
    m_adjustment = control<AdjustmentPanel>(root, QStringLiteral("PixAdjustment"));
    m_adjustment->takeControls(document);
    finishShell({.saveJob = QStringLiteral("imgSaveDuct"), .calculate = QStringLiteral("imgCalculateDuct")});
    wireRoomCommands();
    // Escape closes the room list, or the adjustment panel as its Cancel does.
    answerEscape(m_ui.lstDuctRoom, [list = m_ui.lstDuctRoom] { list->hide(); });
    answerEscape(m_adjustment, [panel = m_adjustment] { panel->hide(); });
}

bool DuctWorksheet::holdsCalculatedResult() const
{
    // The room display shows a room of the job with its air flow, "0" until it is sized; a new
    // room being typed, or no job, has none.
    return !engine::currentRoomOf(document()).isEmptySlot();
}

QStringList DuctWorksheet::missingConnections() const
{
    QStringList missing = WorksheetShell::missingConnections();
    if (!m_load)
        missing << QStringLiteral("load fields");
    return missing;
}

DuctWorksheetView DuctWorksheet::captureDuct() const
{
    DuctWorksheetView view;
    view.visible = isVisible();
    // What is typed in the room boxes is the document's, never the boxes'.
    const DuctRoomEntries &entries = document().ductRoomEntries();
    for (const DuctBox &box : ductInputBoxes())
        view.*box.text = entries.*box.entry;
    for (qsizetype index = 0; index < m_resultBoxes.size(); ++index)
        view.*ductResultBoxes()[size_t(index)].text = m_resultBoxes[index]->text();
    view.txtNotes = withCrLfBreaks(m_ui.txtNotes->toPlainText());
    view.lblDefaultAirHandlerCFM = m_ui.lblDefaultAirHandlerCFM->text();
    view.lblDefaultAirHandlerCFMRed = foreColour(m_ui.lblDefaultAirHandlerCFM) == classicColour(colour::Red);
    view.lblMultipleReturnTitle = m_ui.lblMultipleReturnTitle->text();
    for (int row = 0; row < m_ui.lstDuctRoom->count(); ++row) {
        const QListWidgetItem *item = m_ui.lstDuctRoom->item(row);
        view.lstDuctRoom.append({item->text(), item->data(Qt::UserRole).toInt()});
    }
    return view;
}

void DuctWorksheet::showDuct(const DuctWorksheetView &view)
{
    auto setText = [](QLineEdit *edit, const QString &text) {
        if (edit->text() != text)
            edit->setText(text);
    };
    for (qsizetype index = 0; index < m_inputBoxes.size(); ++index)
        setText(m_inputBoxes[index], view.*ductInputBoxes()[size_t(index)].text);
    for (qsizetype index = 0; index < m_resultBoxes.size(); ++index)
        setText(m_resultBoxes[index], view.*ductResultBoxes()[size_t(index)].text);
    if (withCrLfBreaks(m_ui.txtNotes->toPlainText()) != view.txtNotes) {
        // Showing a room's note is no edit of it.
        const QSignalBlocker shown(m_ui.txtNotes);
        m_ui.txtNotes->setPlainText(view.txtNotes);
    }
    m_ui.lblDefaultAirHandlerCFM->setText(view.lblDefaultAirHandlerCFM);
    setForeColour(m_ui.lblDefaultAirHandlerCFM, view.lblDefaultAirHandlerCFMRed ? colour::Red : colour::Black);
    m_ui.lblMultipleReturnTitle->setText(view.lblMultipleReturnTitle);
    QListWidget *list = m_ui.lstDuctRoom;
    list->clear();
    for (const ListEntry &entry : view.lstDuctRoom) {
        auto *item = new QListWidgetItem(entry.text, list);
        item->setData(Qt::UserRole, entry.itemData);
    }
}

void DuctWorksheet::ClearFields()
{
    DuctWorksheetView view = captureDuct();
    view.clearFields();
    showDuct(view);
}

// --- How the customer window opens the job here ----------------------------------------------

void DuctWorksheet::openJob(const JobOpening &opening)
{
    setEnabled(true);
    setVisible(true);
    EnableCmdButtons();
    ClearFields();
    if (opening.newJob) {
        applyNewJobDefaults();
    } else {
        document().setCurrentRoom(1);
        DuctWorksheetView view = captureDuct();
        engine::ShowDuctRoom(document(), view);
        showDuct(view);
    }
    m_ui.lblDuctTitle->setText(QStringLiteral("Branch Duct Sizing Calculations for ") + opening.customerName);
    emit customerHideRequested();
    // The focus moves into the worksheet, so the worksheet becomes the active window and the
    // user types straight into the room name.
    activateWindow();
    m_ui.txtCurrentRoom->setFocus();
    DuctWorksheetView view = captureDuct();
    engine::FillDuctRoomList(document(), view);
    showDuct(view);
}

// --- The shell's hooks ------------------------------------------------------------------------

// Each activation shows the current room's CFM per ton by the rule of the room display.
void DuctWorksheet::onWorksheetActivate()
{
    DuctWorksheetView view = captureDuct();
    engine::ShowCfmPerTon(view, engine::currentRoomRecord(document()));
    showDuct(view);
}

jobstore::SaveRequest DuctWorksheet::saveRequest() const
{
    return {.loadTotalShown = m_load && m_load->loadTotalShown()};
}

void DuctWorksheet::clearJobFields()
{
    ClearFields();
    if (m_load)
        m_load->clearLoad();
}

void DuctWorksheet::hideOtherJobWindows()
{
    if (m_load)
        m_load->hideLoad();
}

} // namespace hk::worksheets
