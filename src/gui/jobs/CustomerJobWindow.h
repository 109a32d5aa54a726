#pragma once
// CustomerJobWindow: the customer and job window, the only way into a job. It holds the open job's
// header, searches the stored jobs, opens a picked one whole as the job store reads it, starts a
// new one of a chosen construction quality, and opens the job in the worksheet that asked.
//
// Its parts, each with its controls and state: the header boxes (JobHeaderBoxes), the quality
// options (QualityChoice), the module labels (ModuleLabels) and the search with its result list
// (JobSearch). The window itself holds the mode, the buttons and the job cursor; its work is
// spread by task: CustomerJobWindow.cpp (building, mode, load and activation, leaving the job),
// BoxTyping.cpp (keys in the header boxes), NewJob.cpp, CustomerSearch.cpp (entering and leaving
// a search), JobPick.cpp (the job the cursor stands on: picked or saved), GoToWorkSheet.cpp
// (opening the job in a worksheet).

#include "jobstore/JobCursor.h"
#include "jobstore/JobFile.h"
#include "model/JobDocument.h"
#include "shared/widgets/JobWorksheet.h"
#include "shared/QualityOptions.h"
#include "shared/widgets/FormWindow.h"
#include "shared/widgets/WindowPlaces.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace hk {
class FieldFocus;
class PendingActionPair;
}

namespace hk::jobs {

class JobHeaderBoxes;
class JobSearch;
class ModuleLabels;
class QualityChoice;

// Its connections to the other windows (app/WindowCatalogue.cpp): the signals below, the window
// places it opens beside, and the slots the worksheets and job saving drive.
class CustomerJobWindow : public FormWindow {
    Q_OBJECT
public:
    explicit CustomerJobWindow(model::JobDocument &document, QWidget *parent = nullptr);
    ~CustomerJobWindow() override;

    void setWindowPlaces(const WindowPlaces *places) { m_places = places; }
    // The worksheet the open job is worked on, asked before the job is dropped here.
    void setOpenJobWorksheets(std::unique_ptr<OpenJobWorksheets> worksheets);
    QStringList missingConnections() const override;

    // Opens the open job in the current window, a job worksheet; from the main menu, hides this
    // window. Any other current window is a programming error (std::logic_error).
    void GoToWorkSheet();

public slots:
    // After a save: the job number and date the save gave, the cursor on the saved job, the grey
    // "New" shown again.
    void showSavedJob();
    // DataFind emptied and refreshed: the open job's record is let go.
    void releaseJobCursor();

public:
    // The construction quality options as duct sizing reads them.
    QualityOptions qualityOptions() const;

    // DataFind, the job cursor the window shows.
    jobstore::JobCursor &dataFind() { return m_dataFind; }

    // The search as the last key release left it.
    const QString &searchValue() const;
    bool inSearchMode() const;
    bool hasCustomerName() const;
    // The job of each row of the result list; a row past the matches has none.
    std::optional<std::int64_t> listedJob(int row) const;

signals:
    // The main menu shown and in front.
    void mainMenuShowRequested();
    // The load and duct worksheets, which stay loaded, hidden.
    void roomWorksheetsHideRequested();
    void otherWorksheetsUnloadRequested(); // HeatingCostWorksheet, CoolingCostWorksheet, BidWorksheet, PaybackWorksheet
    // Opens the job in the worksheet of that name, which fills and shows itself (OpenedWorksheet).
    void worksheetOpenRequested(hk::WindowName worksheet, const hk::JobOpening &opening);
    // Every change of the construction quality options, for duct sizing on the load worksheet.
    void qualityOptionsChanged(const hk::QualityOptions &options);
    // The open job, not opened in a worksheet, written as it stands (SaveData from no worksheet:
    // its header, conditions and rooms).
    void saveRequested();

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The open job's records, whose header the boxes show and edit.
    // The quality option of that word (or none, for the empty word) as the job's.
    void chooseOption(const QString &word);

    // The open job as it comes in (JobDocument::jobReplaced): its header, and its quality and
    // module labels as its stored version keeps them; a job never stored of the quality it was
    // started with, no module done.
    void showReplacedJob();
    // The open job dropped: an empty new job in its place, the search's cursor let go.
    void dropJob();

    // Window handlers.
    void newJobClicked();
    void newJobImageClicked();
    void worksheetImageClicked();
    void worksheetButtonClicked();
    void mainMenuClicked();
    // Every way from here to the main menu (Main Menu, the close box), once the job may go: the
    // main menu in front, this window and the worksheets gone, the job dropped.
    void leaveForMainMenu();
    // Before the close box, Main Menu, New or Find drops a job opened in a worksheet: that
    // worksheet's question about unsaved data. False keeps the user in the job; true, the job
    // may go (saved, or its changes declined: the job dropped takes them with it).
    bool mayDropOpenJob();
    // The same question for a job not opened in a worksheet, whose header was typed or changed
    // here; Yes saves it from here. False keeps the user in the window.
    bool mayDropTypedJob();
    // A job with no number, no named room and no values typed on a cost worksheet: the
    // defaults of the quality chosen are still to be applied when it is opened or saved.
    bool startsAsNewJob() const;
    void boxKeyPress(QWidget *box);
    void boxKeyRelease(QWidget *box);

    // Entering and leaving a search.
    void findCustomerClicked();
    void cancelFindClicked();

    // Picking a job from the list: the job read whole, in place of the open job.
    void resultListClicked(int row);
    void openStoredJob(jobstore::JobRead read);

    // Entering a job's header, or searching the stored jobs by one of four boxes.
    enum class Mode { Entering, Searching };
    // The mode and what shows it: the search boxes yellow and the job number open while
    // searching, Cancel Find in place of the button bar, no focus colouring.
    void setMode(Mode mode);
    void setJobNumberLocked(bool locked);

    // The controls the window works with, taken once from the built window (HK_CONTROL).
    struct Controls {
        QLineEdit *txtCustomername, *txtAddress1, *txtPhone1, *txtJobNumber, *txtJobDate;
        QPlainTextEdit *txtNote;
        QPushButton *cmdFindCustomer, *cmdCancel, *CmdHelp, *cmdCancelFind;
        QWidget *Pix2, *Pix3;
    };
    Controls m_ui;
    model::JobDocument &m_document;
    std::unique_ptr<JobHeaderBoxes> m_header;
    std::unique_ptr<ModuleLabels> m_modules;
    QualityChoice *m_quality = nullptr;
    JobSearch *m_search = nullptr;

    const WindowPlaces *m_places = nullptr;
    std::unique_ptr<OpenJobWorksheets> m_worksheets;
    // The job in the boxes has been opened in a worksheet (and not dropped since).
    bool m_jobOpened = false;
    // The job open when a search began, which Cancel Find goes back to: the job as it stood,
    // what of it was unsaved and how the window showed it.
    struct JobAside {
        model::Job job;
        model::JobStatus status;
        std::optional<StoredVersion> version;
        model::JobParts unsaved;
        bool opened;
        bool newPending;
    };
    std::optional<JobAside> m_jobBeforeFind;
    jobstore::JobCursor m_dataFind;
    FieldFocus *m_focus = nullptr;
    PendingActionPair *m_newPair = nullptr;
    PendingActionPair *m_worksheetPair = nullptr;
    Mode m_mode = Mode::Entering;
    // The keys pressed in one of the boxes and not yet released.
    QSet<int> m_keysDown;
};

} // namespace hk::jobs
