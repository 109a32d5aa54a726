// The worksheet's menu bar and its job-level buttons: Customer, Save Job, Print, Notes.
#include "shared/AppState.h"
#include "shared/Messages.h"
#include "loadsheet/LoadCalc.h"
#include "shared/Twips.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/TextArea.h"
#include "loadsheet/LoadCalcLayout.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace hk::loadsheet {

namespace {
bool worksheetShown(const QString &name)
{
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return true;
    return false;
}
} // namespace

void LoadCalc::buildMenuBar()
{
    for (const MenuEntry &entry : menuEntries()) {
        QAction *action = menuBar()->addAction(QString::fromLatin1(entry.caption));
        action->setObjectName(QLatin1String(entry.name));
        const QString name = QLatin1String(entry.name);
        const QString target = QLatin1String(entry.target);
        if (name == QLatin1String("MainMenuBar"))
            connect(action, &QAction::triggered, this, &LoadCalc::mainMenu);
        else if (name == QLatin1String("HelpBar"))
            connect(action, &QAction::triggered, this, &LoadCalc::showHelp);
        else
            connect(action, &QAction::triggered, this, [this, target] { switchWorksheet(target); });
    }
    connect(m_ui.cmdCustomerInfo, &QPushButton::clicked, this, &LoadCalc::customer);
    connect(m_savePair, &PendingActionPair::greyClicked, this, &LoadCalc::saveJobExplained);
    connect(m_savePair, &PendingActionPair::yellowClicked, this, &LoadCalc::saveJob);
    connect(m_ui.cmdPrint, &QPushButton::clicked, this, &LoadCalc::printRequested);
    connect(m_ui.CmdNote, &QPushButton::clicked, this, &LoadCalc::toggleNotes);
    connect(m_ui.cmdCloseNote, &QPushButton::clicked, this,
            [this] { m_ui.PixNotes->hide(); });
    // What the user writes in the note is the current room's note from the first key on, so it
    // stays with the room when the user moves on, is saved, and moves with it when a room before
    // it is deleted. The room display fills the box without passing through here.
    auto *note = m_fields.txtLoadNote;
    connect(note, &QPlainTextEdit::textChanged, this, [this, note] {
        AppState &state = appState();
        state.Rooms[state.CurrentRoom].ROOMNOTE = withCrLfBreaks(note->toPlainText());
        markJobUnsaved();
    });
}

QString LoadCalc::calculatedResult() const
{
    return m_fields.lblRoomLoss->text();
}

void LoadCalc::unsavedDataPrompt()
{
    const int reply = showMessage(QStringLiteral("You have unsaved data. Click on YES to save it.\r"
                                                 "Click on NO to continue without saving."),
                                  Buttons::YesNo, QStringLiteral("Save Data"));
    if (reply == answer::Yes)
        emit saveRequested();
}

void LoadCalc::switchWorksheet(const QString &target)
{
    if (jobUnsaved())
        unsavedDataPrompt();
    AppState &state = appState();
    const std::int16_t room = state.CurrentRoom;
    state.CurrentForm = target;
    emit goToWorkSheetRequested();
    // A worksheet that could not be shown leaves this one where it is, on the room it shows:
    // hidden, it would leave the user with no window at all.
    if (!worksheetShown(target)) {
        state.CurrentForm = objectName();
        state.CurrentRoom = room;
        return;
    }
    // Declining to save carries the unsaved state along with the job.
    if (jobUnsaved())
        emit markUnsavedRequested(target);
    hide();
}

void LoadCalc::mainMenu()
{
    if (jobUnsaved())
        unsavedDataPrompt();
    appState().Rooms.erase();
    emit customerClearRequested();
    if (m_duct)
        m_duct->clearDuct();
    ClearFields();
    emit mainMenuShowRequested();
    emit customerHideRequested();
    hide();
    emit jobCursorReleaseRequested();
}

void LoadCalc::customer()
{
    if (jobUnsaved()) {
        const int reply = showMessage(
            QStringLiteral("You have unsaved data. To prevent the loss of some or all of that data, \r"
                           "click on YES to save it. Click on NO to continue without saving."),
            Buttons::YesNo, QStringLiteral("Save Data"));
        if (reply == answer::Yes)
            emit saveRequested();
    }
    emit customerShowRequested();
    DisableCmdButtons();
}

void LoadCalc::saveJobExplained()
{
    showMessage(QStringLiteral("When you have new data or changes to save,\r"
                               "the SAVE JOB button will turn yellow."),
                Buttons::OK, QStringLiteral("Save Data"));
}

void LoadCalc::saveJob()
{
    if (!calculationDue()) {
        emit saveRequested();
        return;
    }
    showMessage(QStringLiteral("You have made changes or added new data but have not\r"
                               "calculated the results. Click on CALCUATE to update your\r"
                               "totals and then click on SAVE JOB."),
                Buttons::OK, QStringLiteral("Save Data"));
}

void LoadCalc::toggleNotes()
{
    QWidget *notes = m_ui.PixNotes;
    if (!notes->isHidden()) {
        notes->hide();
        return;
    }
    notes->move(twips(2310), twips(1020));
    notes->show();
    notes->raise();
}

} // namespace hk::loadsheet
