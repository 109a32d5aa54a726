#pragma once
// SaveData: the one routine that writes the open job to the job database of the data folder.
// Every worksheet calls it; the windows apply the outcome (the grey Save Job buttons, the
// customer window's job cursor) from the result or from the signal JobSaves::saved.

#include "jobstore/JobWriter.h"
#include "model/JobDocument.h"
#include "model/UFactorDefaults.h"
#include "shared/Notice.h"
#include "shared/WindowName.h"

#include <QString>
#include <optional>

namespace hk::jobstore {

// What the application knows of the save beside the job: where it is written and from which window.
struct SavePlace {
    QString jobDatabase; // the job database of the data folder
    // The window current when the save was asked, none before any was: it decides the job's done
    // flags, never which of the job's values are written. Its name is not stored.
    std::optional<WindowName> form;
    // The defaults a job saved as a new one takes, read back, for U-factors its record lacks (readJob).
    model::UFactorDefaults uFactorDefaults = {};
};

// What the calling worksheet knows that the application state does not.
struct SaveRequest {
    // The job keeps an all-rooms heat loss (some room has its loads worked out), as the load
    // worksheet then shows it. Only a new job first saved from the duct worksheet asks.
    bool loadTotalShown = false;
    // How to go on when the stored job was changed or deleted on another machine since this
    // program read or last saved it: Check asks first (the result's conflict).
    SaveAnswer answer = SaveAnswer::Check;
};

struct SaveResult {
    bool saved = false;    // written whole; false means nothing was written
    int jobNumber = 0;     // the saved job's number; 0 when nothing was saved
    bool inserted = false; // the job's record was created by this save
    // Nothing was written, nothing told: the stored job was changed or deleted elsewhere. The
    // window asks (conflictQuestion) and saves again with the answer, or leaves the job unsaved.
    std::optional<SaveConflict> conflict;
};

// The question a conflict asks, naming the job: its buttons in order, the first the default and
// the last (Cancel: nothing is saved, the user stays in the job) answering Escape.
struct SaveQuestion {
    QString text;
    QString title;
    QStringList buttons;
};
SaveQuestion conflictQuestion(const SaveConflict &conflict);
// The answer the button of that index gives; none for Cancel (or any other index).
std::optional<SaveAnswer> conflictAnswer(int button);

// Writes the document's job as saved from `place.form` into `place.jobDatabase` in one
// transaction: its header, conditions and rooms, and its bid and payback when the document holds
// them unsaved (whichever window the save came from), the window showing the hourglass meanwhile;
// then tells "Job n has been saved" through `tell`, before the listeners hear of it. On success the job has
// its number and date in Header, its rooms are as the file keeps them (with their stored
// substitutes, as reopening the job would give them), it is an existing job whose parts written
// are saved, the listeners hear of it, and the document keeps the job as stored (its stored
// version), which the next save checks the file against. A job saved as a new one (the answer
// SaveAsNew) is then read back whole into the document (readJob, replaceJob), on the room shown.
// On failure `tell` says why and that the job was not saved; memory and the database are as they
// were. A conflict is returned untold, nothing written.
SaveResult SaveData(model::JobDocument &document, const SavePlace &place, const SaveRequest &request, const Tell &tell);

} // namespace hk::jobstore
