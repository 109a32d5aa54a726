#pragma once
// What a report is given when it runs: the printer it draws on, where it takes the job from and
// the date it is printed on.

#include "shared/CostEntries.h"
#include "shared/JobRecord.h"
#include "shared/Notice.h"
#include "shared/RoomRecord.h"

#include <QDate>
#include <QString>

namespace hk {

class Printer;

namespace reports {

struct ReportContext {
    Printer &printer;
    // Printed from the job list of the main menu's print dialog: the job is the saved record the
    // list chose, and its rooms are read from the job database. Otherwise the job open in the
    // worksheets, with its rooms in memory.
    bool fromJobList = false;
    // The saved record of the job being printed; nullptr when there is none (a job never saved,
    // or missing from the job database). No record means no record: no other job's values.
    const JobRecord *savedJob = nullptr;
    QDate today = QDate::currentDate();
    // The boxes of the cost worksheet the print dialog was opened from, as they stand (saved or
    // not); nothing from the job list, from another worksheet, or when that worksheet is not
    // open. The cost reports printed from their own worksheet read them.
    PrintedEntries worksheet = {};
    // What the report has to tell the user (no data to print, a note or rooms that could not be
    // read), in order; the print run passes it on when the report is done.
    Notices told = {};
};

// The customer name of the report's title: from the saved record when printing from the job
// list (nothing for a name holding no value), otherwise from the customer window.
QString titleCustomerName(const ReportContext &context);
QString customerName(bool fromJobList, const JobRecord *savedJob);

// Reads the chosen job's rooms into the rooms in memory, as the job list's reports need them.
// A failure is told ("Error getting job data: ") and leaves the slots read so far.
void loadChosenJobRooms(ReportContext &context);

// "There is no data to print.", title "Print Reports": a report with nothing to print.
Notice noDataToPrint();

// The first room slot whose name is empty or "na", 1 to 31: one more than the rooms of the job.
int CountRooms(const RoomList &rooms);

} // namespace reports
} // namespace hk
