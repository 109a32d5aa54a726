#pragma once
// What other windows may ask of a job worksheet (load, duct, heating and cooling cost, payback,
// bid): the question before its job is dropped, opening the customer window's job in it, and its
// calculated result. What of the job is unsaved is the job document's alone.
// A worksheet implements these; the window registry hands them out by name (WindowRegistry::as).

#include "shared/CostEntries.h"
#include "shared/JobAsSaved.h"

#include <QString>
#include <optional>

namespace hk {

class JobWorksheet {
public:
    virtual ~JobWorksheet() = default;
    // The one question every way out that drops the open job asks first (a close box, the Main
    // Menu entry, the customer window's Main Menu, New and Find, the program's end): while the
    // job's document holds something unsaved, or the worksheet holds typing the job does not have
    // yet, the unsaved-data question; Yes saves. False keeps the user in the job: the save was
    // refused (the worksheet has said why) or failed.
    virtual bool mayDropJob() = 0;
    // Whether that question would be asked: dropping the job now would lose work.
    virtual bool leavingLosesData() const = 0;
};

// The worksheet the open job is worked on, for a window that can drop the job without being a
// worksheet itself (the customer window).
class OpenJobWorksheets {
public:
    virtual ~OpenJobWorksheets() = default;
    // The current window when it is a job worksheet, while it is loaded; null otherwise.
    virtual JobWorksheet *currentWorksheet() const = 0;
};

// What the customer window tells a worksheet of the job it opens there.
struct JobOpening {
    bool newJob = false;  // a new job: the worksheet runs ApplyJobDefaults itself
    QString customerName; // for its title
    // The open job as saved, while the customer window's job cursor stands on its record; none
    // for a job never saved.
    std::optional<JobAsSaved> saved = std::nullopt;
};

// Every job worksheet: the customer window opens its job there by a JobOpening, one way for all
// six. The worksheet brings itself up and fills itself from the job in memory (a new job from
// the defaults of its construction quality, which the customer window has set) and asks for the
// customer window to be hidden at its own step (customerHideRequested). Opening marks nothing
// unsaved: a customer typed in is the document's unsaved header already.
class OpenedWorksheet : public virtual JobWorksheet {
public:
    virtual void openJob(const JobOpening &opening) = 0;
};

// What the in-job print dialog reads of the worksheet it opens from: whether the worksheet holds
// calculated data (the load worksheet's room heating load shown, a cost table calculated, ...),
// decided from the values it shows, never from a caption's text; and what the reports printed
// from it read of its boxes (the values typed on a cost worksheet, as they stand).
class PrintedWorksheet {
public:
    virtual ~PrintedWorksheet() = default;
    virtual bool holdsCalculatedResult() const = 0;
    virtual TypedCostValues typedValues() const { return {}; }
};

} // namespace hk
