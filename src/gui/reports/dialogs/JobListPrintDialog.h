#pragma once
// JobListPrintDialog: the print dialog of the main menu's "Print Reports". It lists the saved jobs; a click
// on a job chooses it and enables the reports its finished modules allow; the ticked reports then
// print in their fixed order from the job as saved and its rooms. The main menu waits,
// disabled, while the dialog is open, so no job can be opened meanwhile.

#include "jobstore/JobList.h"
#include "shared/JobAsSaved.h"
#include "reports/dialogs/ReportDialog.h"

#include <memory>
#include <optional>

class QPushButton;
class QTableView;

namespace hk::reports {

class JobListPrintDialog : public ReportDialog {
    Q_OBJECT
public:
    explicit JobListPrintDialog(QWidget *parent = nullptr);

    // Lists the jobs in the current order; no job is chosen afterwards.
    void FillGrid();
    // The chosen job as saved; nullopt while none is chosen.
    const std::optional<JobAsSaved> &chosenJob() const { return m_chosen; }
    jobstore::JobListOrder listOrder() const { return m_order; }

signals:
    void mainMenuEnabledRequested(bool enabled);

protected:
    void onLoad() override;
    void onUnload(bool &cancel) override;
    void printClicked() override;

private:
    void listOrderClicked();
    void jobClicked(int row);
    void showListOrder();

    struct Controls {
        QTableView *GridJobs;
        QPushButton *cmdListOrder;
    };
    Controls m_ui{};
    jobstore::JobListOrder m_order = jobstore::JobListOrder::DateOldestFirst;
    std::optional<JobAsSaved> m_chosen;
    std::int64_t m_chosenRowid = 0; // the chosen record's place
    std::shared_ptr<const jobstore::SortedJobList> m_jobs; // as the grid shows them
};

} // namespace hk::reports
