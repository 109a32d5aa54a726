#pragma once
// The shell every job worksheet shares: the load, duct, heating and cooling cost, payback and bid
// worksheets. It is the window at the main menu's place and size with its background picture,
// its menu bar ("Main Menu", every other job worksheet, "Help"), its activation, the Customer,
// Print and Save Job commands, Help, enabling and disabling, the question about unsaved data, the
// moves between worksheets, the return to the main menu and what closing the window does.
//
// A worksheet derives from it, builds its controls on client() (the shell's own rows from
// ShellLayout.h among them, or rows of its own under the same names), calls finishShell() and
// implements the hooks it needs. Its connections are the shell's signals and slots.

#include "jobstore/SaveData.h"
#include "model/JobDocument.h"
#include "shared/widgets/JobWorksheet.h"
#include "shared/widgets/FormWindow.h"
#include "shared/widgets/UnsavedDataQuestion.h"
#include "shared/widgets/WindowPlaces.h"

#include <QPointer>
#include <QStringList>

class QMenuBar;
class QPushButton;

namespace hk {

class PendingActionPair;
class PixBackground;

// Whether the window lives for the whole run (the load and duct worksheets: shown and hidden,
// never unloaded) or is loaded when entered and unloaded when left (the other four).
enum class Lifetime { StaysLoaded, LoadedWhileUsed };

// The names of a worksheet's yellow images, which lie under the grey Save Job and Calculate.
struct ShellImages {
    QString saveJob;
    QString calculate;
};

class WorksheetShell : public FormWindow, public virtual JobWorksheet {
    Q_OBJECT
public:
    // The window it opens at and returns to: the main menu.
    void setHomeWindow(const FormWindow *home) { m_home = home; }
    // Where the other windows stand: whether the worksheet switched to came up.
    void setWindowPlaces(const WindowPlaces *places) { m_places = places; }
    QStringList missingConnections() const override;

    // Public procedures other windows call: the whole window, not single buttons.
    void DisableCmdButtons() { setEnabled(false); }
    void EnableCmdButtons() { setEnabled(true); }

    // The open job this worksheet shows and edits, and the one the engine's commands take.
    model::JobDocument &document() const { return m_document; }

    QMenuBar *menuBar() const { return m_menuBar; }
    QWidget *client() const { return m_client; }

    // Pending-action pairs: pending while the grey button is hidden. The Save Job pair shows the
    // document: yellow while anything of the job is unsaved, whichever window changed it.
    PendingActionPair *savePair() const { return m_savePair; }
    PendingActionPair *calculatePair() const { return m_calculatePair; }
    bool calculationDue() const;

    bool mayDropJob() override;
    // Whether leaving would lose data: the job's unsaved parts as the document knows them, or
    // typing not yet in the job. Opening, showing and stepping through a job never count.
    bool leavingLosesData() const override;

public slots:
    // Basic Setup changed the background picture.
    void showBackgroundPicture();

signals:
    void mainMenuShowRequested();     // made visible and brought to the front
    void customerShowRequested();     // CustomerJobWindow shown in front
    void customerHideRequested();
    void jobCursorReleaseRequested(); // CustomerJobWindow.DataFind emptied and refreshed
    void goToWorkSheetRequested();    // CustomerJobWindow.GoToWorkSheet, for the worksheet now current
    void printRequested();            // OpenJobPrintDialog
    void saveRequested(const hk::jobstore::SaveRequest &request); // SaveData

protected:
    // `caption` is the window's title; the worksheet's controls go on client() after this.
    WorksheetShell(model::JobDocument &document, WindowName name, const QString &caption, Lifetime lifetime,
                   QWidget *parent = nullptr);

    // Once the controls are built: takes PixBackground, cmdCustomerInfo, cmdPrint and the two
    // pending-action pairs, and connects them and the menu bar.
    void finishShell(const ShellImages &images);

    // A new job opened here: the defaults of its construction quality applied to the job and its
    // rooms, and a table that could not be read told.
    void applyNewJobDefaults();
    // The grey Calculate over results worked out from the inputs as they stand.
    static void explainCalculated();

    // --- What a worksheet may change -------------------------------------------------------
    // Activation from the main menu, before any job is open: by default the window waits,
    // disabled, behind the customer window.
    virtual void waitForJob();
    // The worksheet's own step of each activation.
    virtual void onWorksheetActivate() {}
    // Customer: by default typing the job does not have is asked about (No drops it), then the
    // window is disabled and the customer window shown.
    virtual void customerClicked();
    // No at the question before the customer window: the window shows the job again, without
    // what was typed. Nothing by default.
    virtual void dropTyping() {}
    // Print: false keeps the print dialog closed (the worksheet has said why).
    virtual bool printAllowed() { return true; }
    // The grey Save Job, nothing typed either: nothing by default.
    virtual void saveJobExplained() {}
    // The yellow Save Job, or the grey one while typing waits: saves as Yes does (saveWithTyping).
    virtual void saveJobClicked();
    // Whether a save waits while Calculate is due, said why: the results it would store belong
    // to other inputs. The cost worksheets store no results, and the pages settle theirs as they
    // take their values (the payback calculates, the bid asks about its typed total).
    virtual bool savesOnlyCalculated() const { return true; }
    // Typing the worksheet holds and the job does not have yet (a room typed and not
    // calculated), which leaving would lose besides what the document has unsaved.
    virtual bool holdsTypingNotInJob() const { return false; }
    // That typing as it stands (the window's boxes), none while there is none: what a No to the
    // unsaved-data question is kept for with the job.
    QStringList typingNotInJob() const;
    // The window's typed values into the job before any save of it; false refuses the save (the
    // worksheet has said why). Nothing to take by default.
    virtual bool takeValuesIntoJob() { return true; }
    // Why a save of what the window holds cannot work yet, as the save would say it; empty when
    // it can. The unsaved-data question then offers no Yes.
    virtual QString whySaveCannotWork() const { return {}; }
    // What the save needs to know of this worksheet.
    virtual jobstore::SaveRequest saveRequest() const { return {}; }
    // Just before GoToWorkSheet opens the job in `target` (a switch from this window).
    virtual void openingWorksheet(WindowName target) { (void)target; }
    // The other room worksheet hidden on the way to the main menu.
    virtual void hideOtherJobWindows() {}

    // --- The shell's steps, for a worksheet's own handlers ------------------------------------
    // The question before a worksheet is left with unsaved changes: Yes saves, No leaves without
    // saving, Cancel stays. False on Cancel, or when the worksheet refused to save what it shows
    // (it has said why), or the save failed (the save has said why): the user stays in the job.
    // Answered No, the rest of the way out does not ask again while the job and the typing stay
    // as they were.
    bool unsavedDataPrompt(UnsavedDataWording wording = UnsavedDataWording::Short);
    // Save Job and Yes alike: the typing into the job (calculated, or refused with the reason),
    // no results beside inputs they were not worked out from, then the save. True once the job
    // is saved.
    bool saveWithTyping();
    // Typing the job does not have, which the customer window would lose sight of, asked about
    // first; false to stay (Cancel, or Yes refused).
    bool typingMayBeLeft();
    // A menu entry to another job worksheet.
    void switchWorksheet(WindowName target);
    // "Main Menu".
    void mainMenu();
    void requestSave() { emit saveRequested(saveRequest()); }
    // Delete Room's question about the room of that name; No, the default, keeps it.
    static bool roomDeletionConfirmed(const QString &roomName);
    void placeAtHome();
    PixBackground *background() const { return m_background; }

    void onLoad() override;
    void onActivate() override;
    void onUnload(bool &cancel) override;

private:
    void buildMenuBar();
    // The job opened in `target` and this worksheet left, once leaving was answered.
    void leaveFor(WindowName target);
    // The Save Job pair as the document stands.
    void showSaveJob();
    // The job dropped from memory and the main menu in front.
    void dropJobAndShowMainMenu();

    model::JobDocument &m_document;
    WindowName m_name;
    Lifetime m_lifetime;
    QPointer<const FormWindow> m_home;
    const WindowPlaces *m_places = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QWidget *m_client = nullptr;
    PixBackground *m_background = nullptr;
    PendingActionPair *m_savePair = nullptr;
    PendingActionPair *m_calculatePair = nullptr;
};

} // namespace hk