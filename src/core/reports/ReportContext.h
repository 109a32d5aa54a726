#pragma once
// What a report is given when it runs: the printer it draws on, the job it prints, the settings
// it prints with, where it is printed from and the date it is printed on. A report reads nothing
// else of the program: printing never reads or changes the job open in the worksheets but
// through what its print dialog put here.

#include "model/KeptTotals.h"
#include "model/Job.h"
#include "model/UFactorDefaults.h"
#include "shared/JobAsSaved.h"
#include "platform/files/AppError.h"
#include "shared/CompanySettings.h"
#include "shared/CostEntries.h"
#include "shared/JobConditions.h"
#include "shared/JobRecords.h"
#include "shared/Notice.h"
#include "shared/WindowName.h"

#include <QDate>
#include <QString>
#include <optional>

namespace hk {

class Printer;

namespace reports {

// The settings a report prints with: the letterhead's company, the report notes' file, the duct
// size tables and the top margin of the page, in twips.
struct ReportSettings {
    CompanySettings company;
    QString notesFile; // the settings database whose report notes the disclaimers print
    DuctSizeTables ductSizes;
    int topMargin = 0;
};

// How the chosen job was read from the job database for a print from the job list.
struct ChosenJobRead {
    bool numbered = true;            // the saved record names its job by a number
    std::optional<AppError> failure; // why it could not be read: the job prints without rooms
    Notices told;                    // what the read had to tell (defaults it could not give)
};

struct ReportContext {
    Printer &printer;
    // Printed from the job list of the main menu's print dialog: the job is the one the list chose,
    // read from the job database by its saved record's number. Otherwise the job open in the
    // worksheets.
    bool fromJobList = false;
    // The job being printed as its saved record keeps it; none when there is no record (a job
    // never saved, or missing from the job database). No record means no record: no other job's
    // values. From the job list the reports print its values; from inside the job they print the
    // open job's (`job`), and read here only which payback values the record holds nothing for.
    std::optional<JobAsSaved> saved = std::nullopt;
    QDate today = QDate::currentDate();
    // The values typed on the cost worksheet the print dialog was opened from, as its boxes hold
    // them (saved or not); nothing from the job list, from another worksheet, or when that
    // worksheet is not open. The cost reports printed from their own worksheet read them.
    TypedCostValues typedOnWorksheet = {};
    // What the report has to tell the user (no data to print, a note or rooms that could not be
    // read), in order; the print run passes it on when the report is done.
    Notices told = {};
    // The job printed: from inside the job, the open job as it stands, saved or not; from the job
    // list, the chosen job's rooms as the job database keeps them (its header and values the
    // reports take from `saved`, as the list chose it).
    model::Job job = {};
    // The structure totals as the printed job keeps them, as numbers: from the job list as the
    // chosen job's rows keep them (read with the job), otherwise worked out from the job.
    model::TotalValues totals = {};
    ReportSettings settings = {};
    // The worksheet the in-job print dialog was opened from; none from the job list.
    std::optional<WindowName> printedFrom = std::nullopt;
    // From the job list: how the chosen job in `job` was read.
    ChosenJobRead jobRead = {};
};

// The customer name of the report's title: from the saved job when printing from the job list
// (nothing without one), otherwise from the open job's header.
QString titleCustomerName(const ReportContext &context);
QString customerName(bool fromJobList, const std::optional<JobAsSaved> &saved, const JobHeader &openJob);

// Reads the job the job list chose, named by its saved record's number and the record's place
// `rowid` (of two records of one number, the one chosen), into `job` (an empty job
// first) from `jobDatabase`, the data folder's, through the job store, and the structure totals
// its rows keep into `totals`, the U-factors its record lacks from `defaults` as opening it
// gives them. Nothing else is read or changed: the job open in the worksheets is not touched.
ChosenJobRead readChosenJob(const QString &jobDatabase, const std::optional<JobAsSaved> &saved,
                            model::Job &job, model::TotalValues &totals, const model::UFactorDefaults &defaults,
                            std::optional<std::int64_t> rowid = std::nullopt);

// What a report that prints the rooms tells of the chosen job's read from the job list: "Error
// getting job data: " with the error number when the read failed (no room is printed then).
void tellChosenJobRead(ReportContext &context);

// "There is no data to print.", title "Print Reports": a report with nothing to print.
Notice noDataToPrint();

// The first room slot whose name is empty or "na", 1 to 31: one more than the rooms of the job.
int CountRooms(const model::Job &job);

} // namespace reports
} // namespace hk
