#include "shared/widgets/WorksheetShell.h"

#include "shared/AppState.h"
#include "platform/widgets/HourglassCursor.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/NewJobDefaults.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/CurrentWindow.h"
#include "shared/widgets/DialogFont.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/PixBackground.h"
#include "shared/widgets/ShellLayout.h"
#include "shared/widgets/TypedState.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace hk {

WorksheetShell::WorksheetShell(model::JobDocument &document, WindowName name, const QString &caption,
                               Lifetime lifetime, QWidget *parent)
    : FormWindow(nameOf(name), parent)
    , m_document(document)
    , m_name(name)
    , m_lifetime(lifetime)
{
    setWindowTitle(caption);
    // The layouts are measured for a small sans serif face, as the captions' dot leaders assume.
    QFont face(QString::fromLatin1(DialogFontFamily));
    face.setPixelSize(11);
    setFont(face);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = new QMenuBar(this);
    layout->setMenuBar(m_menuBar);
    m_client = new QWidget(this);
    m_client->setObjectName(nameOf(name) + QStringLiteral("Client"));
    layout->addWidget(m_client);
}

void WorksheetShell::finishShell(const ShellImages &images)
{
    m_background = control<PixBackground>(m_client, QStringLiteral("PixBackground"));
    m_savePair = PendingActionPair::attach(m_client, QStringLiteral("cmdSaveJob"), images.saveJob);
    m_calculatePair = PendingActionPair::attach(m_client, QStringLiteral("cmdCalculate"), images.calculate);
    connect(control<QPushButton>(m_client, QStringLiteral("cmdCustomerInfo")), &QPushButton::clicked, this,
            &WorksheetShell::customerClicked);
    connect(control<QPushButton>(m_client, QStringLiteral("cmdPrint")), &QPushButton::clicked, this, [this] {
        if (printAllowed())
            emit printRequested();
    });
    // Typing not yet in the job leaves Save Job grey, and is saved all the same, as Yes saves it.
    connect(m_savePair, &PendingActionPair::greyClicked, this, [this] {
        if (holdsTypingNotInJob())
            saveJobClicked();
        else
            saveJobExplained();
    });
    connect(m_savePair, &PendingActionPair::yellowClicked, this, &WorksheetShell::saveJobClicked);
    // Save Job writes the whole job: it waits while any part of it is unsaved, whichever window
    // or command changed it, and goes grey once a save leaves nothing unsaved.
    connect(&m_document, &model::JobDocument::unsavedChanged, this, &WorksheetShell::showSaveJob);
    showSaveJob();
    buildMenuBar();
}

void WorksheetShell::showSaveJob() { m_savePair->setPending(m_document.isUnsaved()); }

void WorksheetShell::buildMenuBar()
{
    for (const MenuEntry &entry : menuEntriesOf(m_name)) {
        QAction *action = m_menuBar->addAction(QString::fromLatin1(entry.caption));
        action->setObjectName(QLatin1String(entry.name));
        if (const std::optional<WindowName> target = entry.worksheet)
            connect(action, &QAction::triggered, this, [this, target] { switchWorksheet(*target); });
        else if (QLatin1String(entry.name) == QLatin1String("MainMenuBar"))
            connect(action, &QAction::triggered, this, &WorksheetShell::mainMenu);
        else
            connect(action, &QAction::triggered, this, &WorksheetShell::showHelp);
    }
}

QStringList WorksheetShell::missingConnections() const
{
    QStringList missing = FormWindow::missingConnections();
    if (!m_home)
        missing << QStringLiteral("home window");
    if (!m_places)
        missing << QStringLiteral("WindowPlaces");
    return missing;
}

bool WorksheetShell::calculationDue() const { return m_calculatePair->isPending(); }
void WorksheetShell::placeAtHome()
{
    resizeTwips(MainWidthTwips, MainHeightTwips);
    if (m_home)
        moveTwips(m_home->leftTwips(), m_home->topTwips());
}

void WorksheetShell::showBackgroundPicture()
{
    if (appState().Company.BackgroundPix == QLatin1String("None"))
        m_background->clearPicture();
    else
        m_background->tryLoadBackground();
}

void WorksheetShell::onLoad()
{
    restoreNormalPointer();
    placeAtHome();
    m_background->move(twips(60), 0);
    // A background picture that cannot be read leaves the worksheet plain; nothing else depends on it.
    m_background->tryLoadBackground();
    m_background->lower();
    if (m_lifetime == Lifetime::LoadedWhileUsed)
        showForm();
}

void WorksheetShell::onActivate()
{
    m_background->lower();
    // A worksheet moved or resized by the user goes back to the main menu's place and size.
    placeAtHome();
    raise();
    if (CurrentWindow::is(WindowName::MainMenu))
        waitForJob();
    CurrentWindow::set(m_name);
    onWorksheetActivate();
}

void WorksheetShell::waitForJob()
{
    DisableCmdButtons();
    emit customerShowRequested();
}

void WorksheetShell::customerClicked()
{
    if (!typingMayBeLeft())
        return;
    DisableCmdButtons();
    emit customerShowRequested();
}

bool WorksheetShell::typingMayBeLeft()
{
    if (!holdsTypingNotInJob())
        return true;
    if (!unsavedDataPrompt())
        return false;
    // Saved, the typing is the job's; declined, it goes, and nothing asks about it again: the No
    // stands for the job as the typing leaves it.
    if (holdsTypingNotInJob()) {
        dropTyping();
        m_document.declineSaving(typingNotInJob());
    }
    return true;
}

void WorksheetShell::saveJobClicked() { saveWithTyping(); }

bool WorksheetShell::saveWithTyping()
{
    // What is typed and not yet in the job goes in first, calculated where its results are
    // stored, or the save is refused with the reason.
    if (!takeValuesIntoJob())
        return false;
    if (savesOnlyCalculated() && calculationDue()) {
        showMessage(QStringLiteral("You have made changes or added new data but have not "
                                   "calculated the results.\rClick on CALCUATE to update your "
                                   "totals and then click on SAVE JOB."),
                    Buttons::OK, QStringLiteral("Save Data"));
        return false;
    }
    requestSave();
    // A save that failed leaves the document unsaved, and the user in the job.
    return !m_document.isUnsaved();
}

bool WorksheetShell::unsavedDataPrompt(UnsavedDataWording wording)
{
    // Saying Yes saves what the window shows, as its own Save Job does.
    return mayLeaveJob(m_document, typingNotInJob(), [this] { return saveWithTyping(); }, wording, whySaveCannotWork());
}

QStringList WorksheetShell::typingNotInJob() const
{
    return holdsTypingNotInJob() ? typedState(this) : QStringList();
}

bool WorksheetShell::leavingLosesData() const
{
    return m_document.isUnsaved() || holdsTypingNotInJob();
}

bool WorksheetShell::mayDropJob()
{
    return !leavingLosesData() || unsavedDataPrompt();
}

bool WorksheetShell::roomDeletionConfirmed(const QString &roomName)
{
    const QString name = roomName.trimmed();
    const QString question = name.isEmpty() ? QStringLiteral("Delete this room?")
                                            : QStringLiteral("Delete the room ") + name + QLatin1Char('?');
    return showMessage(question, Buttons::YesNoDefaultNo, QStringLiteral("Delete Room")) == answer::Yes;
}

void WorksheetShell::switchWorksheet(WindowName target)
{
    if (!mayDropJob())
        return;
    leaveFor(target);
    // The way out has ended at a worksheet at work on the job: one answer counted for it, and
    // the next way out asks again.
    m_document.askAgain();
}

void WorksheetShell::leaveFor(WindowName target)
{
    const int room = m_document.currentRoom();
    CurrentWindow::set(target);
    openingWorksheet(target);
    emit goToWorkSheetRequested();
    // A worksheet that could not be shown (no customer name, or not there) leaves this one where
    // it is, on the room it shows: hidden, it would leave the user with no window at all.
    if (!m_places->isShown(target)) {
        CurrentWindow::set(m_name);
        m_document.setCurrentRoom(room);
        return;
    }
    if (m_lifetime == Lifetime::LoadedWhileUsed) {
        unload();
        return;
    }
    // Declining to save carries the unsaved state along with the job: it is the document's.
    hide();
}

void WorksheetShell::mainMenu()
{
    if (!mayDropJob())
        return;
    if (m_lifetime == Lifetime::LoadedWhileUsed) {
        // Its unload returns to the main menu.
        CurrentWindow::set(WindowName::MainMenu);
        unload();
        return;
    }
    dropJobAndShowMainMenu();
    hideOtherJobWindows();
    hide();
}

void WorksheetShell::dropJobAndShowMainMenu()
{
    // The job leaves as it came, whole: an empty new job in its place, which every window shows,
    // with nothing of the one before, what it left unsaved among it.
    m_document.replaceJob(model::newJob(), model::JobStatus::New);
    emit mainMenuShowRequested();
    emit customerHideRequested();
    emit jobCursorReleaseRequested();
}

// A window left for another worksheet keeps the main menu hidden behind that one; closed by the
// user, it asks about unsaved data as every way out does, then returns to the main menu and
// drops the job.
void WorksheetShell::onUnload(bool &cancel)
{
    if (closedByUser() && !mayDropJob()) {
        cancel = true;
        return;
    }
    if (CurrentWindow::is(m_name) || !CurrentWindow::jobWorksheet())
        dropJobAndShowMainMenu();
    if (m_lifetime == Lifetime::StaysLoaded) {
        cancel = true;
        hide();
    }
}

void WorksheetShell::applyNewJobDefaults()
{
    hk::applyNewJobDefaults(m_document);
}

void WorksheetShell::explainCalculated()
{
    showMessage(QStringLiteral("The current input values have been calculated.\r"
                               "If you make a change, you can recalculate."),
                Buttons::OK, QStringLiteral("Calculate"));
}

} // namespace hk