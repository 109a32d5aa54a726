#pragma once
// LCustInfo: the customer and job window, the only way into a job. It holds the open job's
// header, searches the stored jobs, opens a picked one with its rooms and conditions, starts a
// new one of a chosen construction quality, and opens the job in the worksheet that asked.

#include "jobstore/JobCursor.h"
#include "shared/WorksheetViews.h"
#include "jobstore/SearchFields.h"
#include "shared/JobWorksheet.h"
#include "shared/widgets/FormWindow.h"
#include "shared/widgets/WindowPlaces.h"

#include <QList>
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QWidget;

namespace hk {

class FieldFocus;
class ImageButton;
class PendingActionPair;
class TextGridModel;

// Its connections to the other windows (app/WindowCatalogue.cpp): the signals below, the window
// places it opens beside, and the slots the worksheets and job saving drive.
class LCustInfo : public FormWindow {
    Q_OBJECT
public:
    explicit LCustInfo(QWidget *parent = nullptr);
    ~LCustInfo() override;

    void setWindowPlaces(const WindowPlaces *places) { m_places = places; }
    QStringList missingConnections() const override;

    // Runs the search for the box that holds text and lists the matches beside it.
    void StartSearch();
    // Empties the boxes and Rooms, sets "Normal", greys the module labels and unbinds DataFind.
    void ClearFields();
    // Reads the rooms of the job in the job number box into Rooms; a failure is shown.
    void GetRoomData();
    // Opens the open job in the worksheet named by CurrentForm.
    void GoToWorkSheet();

public slots:
    // After a save: the job number and date the save gave, the cursor on the saved job, the grey
    // "New" shown again.
    void showSavedJob();
    // DataFind emptied and refreshed: the open job's record is let go.
    void releaseJobCursor();

public:

    // The construction quality options as duct sizing reads them.
    engine::QualityOptions qualityOptions() const;

    // DataFind, the job cursor the window shows.
    JobCursor &dataFind() { return m_dataFind; }

    // The search as the last key release left it.
    const QString &searchValue() const { return m_searchValue; }
    bool inSearchMode() const;
    bool hasCustomerName() const;
    // The job of each row of the result list; a row past the matches has none.
    std::optional<std::int64_t> listedJob(int row) const;

signals:
    void mainMenuShowRequested(bool toFront);
    // The load and duct worksheets, which stay loaded, emptied of the job or hidden.
    void roomWorksheetsClearRequested();
    void roomWorksheetsHideRequested();
    void otherWorksheetsUnloadRequested(); // LHeat, LCool, LBid, LPaybak
    // New or a search let go of the open job: the worksheets that wait behind this window drop
    // its values, so that whatever job comes next starts without them.
    void openJobDropped();
    // Opens the job in the worksheet of that name, which fills and shows itself (OpenedWorksheet).
    void worksheetOpenRequested(const QString &worksheet, const hk::JobOpening &opening);
    // Every change of the construction quality options, for duct sizing on the load worksheet.
    void qualityOptionsChanged(const hk::engine::QualityOptions &options);

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Window handlers.
    void newJobClicked();
    void newJobImageClicked();
    void worksheetImageClicked();
    void worksheetButtonClicked();
    void mainMenuClicked();
    void boxKeyPress(QWidget *box);
    void boxKeyRelease(QWidget *box);

    // Search handlers.
    void findCustomerClicked();
    void cancelFindClicked();
    void setSearchCriteria();
    void layOutResultList(const SearchFieldInfo &info);
    void fillResultList(const SearchFieldInfo &info);

    // Picking a job from the list.
    void resultListClicked(int row, int column);
    void leaveSearchMode();
    void showStoredJob();

    // The header boxes and the open job's JobHeader kept in step.
    void connectHeaderBoxes();
    void showHeader();
    void setQuality(const QString &option);
    void enableQualities(bool enabled);
    void colourModuleLabels(const JobRecord &record);
    void greyModuleLabels();
    // Entering a job's header, or searching the stored jobs by one of four boxes.
    enum class Mode { Entering, Searching };
    // The mode and what shows it: the search boxes yellow and the job number open while
    // searching, Cancel Find in place of the button bar, no focus colouring.
    void setMode(Mode mode);
    void setJobNumberLocked(bool locked);
    QString chosenQuality() const;

    static QString boxText(const QWidget *box);
    static void setBoxText(QWidget *box, const QString &text);

    // The controls the window works with, taken once from the built window (HK_CONTROL).
    struct Controls {
        QLineEdit *txtCustomername, *txtAddress1, *txtPhone1, *txtJobNumber, *txtJobDate;
        QPlainTextEdit *txtNote;
        QRadioButton *optnCustom, *optnNormal, *optnPoor, *optnBest;
        QPushButton *cmdFindCustomer, *cmdCancel, *CmdHelp, *cmdCancelFind;
        QWidget *Pix2, *Pix3;
        QTableView *GridCustomer;
    };
    Controls m_ui;
    // A construction quality option and the word JobHeader.OptnButton holds for it.
    struct QualityOption {
        QRadioButton *button;
        QString word;
    };
    QList<QualityOption> m_qualityOptions; // Custom, Normal, Poor, Best
    QRadioButton *qualityButton(const QString &word) const; // nullptr for a word of none
    QList<QWidget *> m_searchBoxes;        // in the order of searchFields()
    QList<QWidget *> m_moduleLabels;        // in the order of ModuleLabels

    const WindowPlaces *m_places = nullptr;
    JobCursor m_dataFind;
    FieldFocus *m_focus = nullptr;
    PendingActionPair *m_newPair = nullptr;
    PendingActionPair *m_worksheetPair = nullptr;
    QTableView *m_list = nullptr;
    TextGridModel *m_listModel = nullptr;
    QList<QWidget *> m_boxes; // the header boxes, in the order of HeaderBoxes

    std::optional<SearchField> m_searchField;
    QString m_searchValue;
    QList<std::int64_t> m_listedJobs;
    Mode m_mode = Mode::Entering;
    // The keys pressed in one of the boxes and not yet released.
    QSet<int> m_keysDown;
};

} // namespace hk
