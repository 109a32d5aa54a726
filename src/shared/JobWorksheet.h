#pragma once
// What other windows may ask of a job worksheet (load, duct, heating and cooling cost, payback,
// bid) and, for the two worksheets with rooms, what the customer window's GoToWorkSheet does to
// open the job in them. A worksheet implements these; the window registry hands them out by
// name (WindowRegistry::as).

#include "shared/CostEntries.h"

#include <QString>

namespace hk {

class JobRecord;

class JobWorksheet {
public:
    virtual ~JobWorksheet() = default;
    // The Save Job pair: pending (the grey button hidden) while the open job has unsaved changes.
    virtual bool jobUnsaved() const = 0;
    virtual void setJobUnsaved(bool unsaved) = 0;
};

class RoomWorksheet : public virtual JobWorksheet {
public:
    virtual void bringUp() = 0;     // visible, enabled, EnableCmdButtons
    virtual void clearFields() = 0; // its ClearFields
    virtual void hideSheet() = 0;
    virtual void focusRoom() = 0;      // the room name box takes the focus
    virtual void showNewJob() = 0;     // a new job's first room: no parameters chosen yet
    virtual void showStoredRoom() = 0; // room CurrentRoom of the job in memory
    virtual void setTitle(const QString &title) = 0;
    virtual void fillRoomList() = 0;
};

// What GoToWorkSheet tells the cost, bid and payback worksheets of the job it opens in them.
struct JobOpening {
    bool newJob = false;          // JobStatus "NEW": the worksheet runs ApplyJobDefaults itself
    bool customerChanged = false; // CustomerChanged "Changed": the worksheet opens unsaved
    QString customerName;         // for its title
    // The open job's saved Projects record while the customer window's job cursor stands on it;
    // null for a job never saved.
    const JobRecord *savedJob = nullptr;
};

// A worksheet the customer window opens the job in by a JobOpening: it loads and fills itself,
// asks for the customer window to be hidden at its step (customerHideRequested) and shows itself.
class OpenedWorksheet : public virtual JobWorksheet {
public:
    virtual void openJob(const JobOpening &opening) = 0;
};

// What the in-job print dialog reads of the worksheet it opens from: the result it looks at
// before printing to tell whether the worksheet holds calculated data (the load worksheet's room
// heating load, a cost table's first cost, ...), and what the reports printed from it read of
// its boxes (the cost worksheets' entries as they stand).
class PrintedWorksheet {
public:
    virtual ~PrintedWorksheet() = default;
    virtual QString calculatedResult() const = 0;
    virtual PrintedEntries printedEntries() const { return {}; }
};

} // namespace hk
