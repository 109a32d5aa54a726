#pragma once
// LCustInfo: the customer and job window, the only way into a job. It holds the open job's
// header, searches the stored jobs, opens a picked one with its rooms and conditions, starts a
// new one of a chosen construction quality, and opens the job in the worksheet that asked.

#include "jobs/CustomerWindowLinks.h"
#include "jobs/JobCursor.h"
#include "engine/WorksheetViews.h"
#include "jobs/SearchFields.h"
#include "shared/widgets/FormWindow.h"

#include <QList>
#include <memory>
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace hk {

namespace jobstore {
class JobSavedListener;
}

class FieldFocus;
class ImageButton;
class PendingActionPair;

class LCustInfo : public FormWindow {
    Q_OBJECT
public:
    explicit LCustInfo(QWidget *parent = nullptr);
    ~LCustInfo() override;

    void setLinks(CustomerWindowLinks links) { m_links = std::move(links); }

    // Runs the search for the box that holds text and lists the matches beside it.
    void StartSearch();
    // Empties the boxes and Rooms, sets "Normal", greys the module labels and unbinds DataFind.
    void ClearFields();
    // Reads the rooms of the job in the job number box into Rooms; a failure is shown.
    void GetRoomData();
    // Opens the open job in the worksheet named by CurrentForm.
    void GoToWorkSheet();

    // After a save: the job number and date the save gave, the cursor on the saved job, the grey
    // "New" shown again.
    void showSavedJob();

    // The construction quality options as duct sizing reads them.
    engine::QualityOptions qualityOptions() const;

    // DataFind, the job cursor the window shows.
    JobCursor &dataFind() { return m_dataFind; }

    // The search as the last key release left it.
    std::optional<SearchField> searchField() const { return m_searchField; }
    const QString &searchValue() const { return m_searchValue; }
    bool inSearchMode() const;
    bool hasCustomerName() const;
    // The job of each row of the result list; a row past the matches has none.
    std::optional<std::int64_t> listedJob(int row) const;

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
    void layOutResultList(const SearchFieldInfo &info, int rows);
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
    void setSearchBoxesBackground(bool yellow);
    void setJobNumberLocked(bool locked);
    void clearWorksheets();
    QString chosenQuality() const;

    QString boxText(const char *name) const;
    void setBoxText(const char *name, const QString &text);

    CustomerWindowLinks m_links;
    JobCursor m_dataFind;
    FieldFocus *m_focus = nullptr;
    PendingActionPair *m_newPair = nullptr;
    PendingActionPair *m_worksheetPair = nullptr;
    QTableWidget *m_list = nullptr;
    QList<QWidget *> m_boxes;

    std::optional<SearchField> m_searchField;
    QString m_searchValue;
    QList<std::int64_t> m_listedJobs;
    std::unique_ptr<jobstore::JobSavedListener> m_savedListener;
};

} // namespace hk
