#pragma once
// Program Maintenance: the number the next new job receives, the saved jobs with deleting one at
// a time, compacting and repairing the databases, and restoring the factory defaults. Every
// operation on jobs works on the job database that saving uses (the data folder's) and says which
// file it touched.
//
// Its connections are the setup frame's (app/WindowCatalogue.cpp).

#include "jobstore/JobList.h"
#include "jobstore/JobMaintenance.h"
#include "jobstore/JobNumbers.h"
#include "setup/SetupWindow.h"
#include "shared/widgets/ShownRows.h"

#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace hk::setup {

class ProgramMaintenanceWindow : public SetupWindow {
    Q_OBJECT
public:
    explicit ProgramMaintenanceWindow(QWidget *parent = nullptr);

    // The job database the window works on: the one saving uses.
    static QString jobDatabase();

    // The main menu first, then the closing, which saves the number.
    void exitSetup() override;

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool &cancel) override;
    void saveOnUnload() override;

private:

    // The job database is checked as the window opens, once a visit: a damaged one is named with
    // the way back (nothing writes into it until it is repaired), a sound one forgets damage an
    // earlier read noted.
    void nameDamage();
    void fillJobNumber();
    // Reads the jobs into the list; with `keepRows` the grid keeps at least the rows it has.
    // Shows `emptyText` (with its title) when there is no job. False when the list could not be read.
    bool fillJobList(bool keepRows, const QString &emptyText, const QString &emptyTitle);
    // Empties the grid's cells, its rows and columns left as they are, and drops the list.
    void clearJobList();
    // The columns as wide as the dates and qualities listed, the customer taking the rest.
    void fitColumns(const QStringList &dates);
    // The record a row shows, as it was shown; none for an empty row.
    const jobstore::ListedJob *listedAt(int row) const;
    // A job number two records share cannot be saved under: the user is offered, once a visit,
    // to give every record of it but the first a number of its own.
    void offerOwnNumbers();
    // The row highlighted in the list, by a click or the arrow keys: the job a deletion takes.
    std::optional<int> highlightedRow() const;
    void confirmDelete();
    void compactProject();
    void repairProject();
    // The design-data database, and the settings database when it is damaged.
    void repairDefaults();
    void restoreDefaults();
    void saveJobNumber();

    struct Controls {
        QLineEdit *txtJobNumber;
        QTableView *GridDelete;
        QPushButton *cmdConfirmDelete;
        QPushButton *cmdRepairProject;
        QPushButton *cmdRepairDefaults;
        QPushButton *cmdCompactProject;
        QPushButton *CmdRestoreDefaults;
        QLabel *lblDate;
        QLabel *lblQuality;
    } m_ui{};

    // The records listed, each by its place alone; a row's record is read when the grid first
    // shows it, and kept as shown while the list is (the record a deletion is checked against).
    std::shared_ptr<const jobstore::SortedJobList> m_jobs;
    std::shared_ptr<ShownRows<jobstore::ListedJob>> m_shown;
    QList<jobstore::JobNumberFaults::Shared> m_shared; // the numbers several records share, as listed
    std::optional<QString> m_shownJobNumber; // the number the box was given; none when it could not be read
    QSet<std::int64_t> m_sharedAsked;        // shared job numbers offered their own numbers this visit
    bool m_damageChecked = false;            // the job database checked this visit
};

} // namespace hk::setup
