#pragma once
// Start-up's work without windows: the open job at a new job, the settings record of the program
// folder's settings database into CompanySettings, the duct size tables of the data folder's
// copy into DuctSizeTables, the job database in this version's layout, and the report top margin.
// Shows start-up's messages through the dialog layer.

#include "platform/files/AppError.h"
#include "platform/program/ProgramFolder.h"
#include "model/JobDocument.h"
#include "shared/AppState.h"

namespace hk::app {

inline constexpr char SettingsDatabaseName[] = "Linifile.Mdb";
inline constexpr int ReportTopMargin = 180;

// The run starts on a new job at its first room, whichever worksheet first opens it.
void startWithNewJob(model::JobDocument &document);

// False when the start ends early: the settings record could not be read (no row, no table, no
// database), after "No records in initialization table!".
bool readStartupSettings(AppState &state);

// Has the notice of every conversion a job routine makes of the job database (the file put in
// this version's layout, the dated copy of the file as it was) told once, after the routine.
void tellJobRoutinesConversions();

// Start-up's error message: "Error loading program: " and the error number.
void reportStartupError(const AppError &error);

// The program folder for this run (ProgramFolder.h: chooseProgramFolder): a portable folder that
// cannot be written is left for the per-user folder with a message saying which folder the
// program works in from now on and why, once for each change (the per-user folder's note keeps
// what was said; the message again when the portable folder may be written once more); a
// read-only database file in a folder that may be written is named with a question: Yes works in
// the per-user folder from then on (remembered), No works where the file is, which then can
// only be read. Throws AppError as fillPerUserFolder does.
QString settleProgramFolder(const QString &executableFolder, const QString &perUserFolder,
                            WritableTest writable = userMayWrite);

// The message when the program folder cannot be made ready and the program ends: the error
// number, then which file was missing or could not be copied, and the folder.
QString programFolderFailureText(const AppError &error);

// Once the main menu is up: the pages the start read of the data files, and the memory its work
// freed, given back (the resident memory of the idle menu). Nothing shown changes.
void releaseStartLeftovers();

// Runs one start-up step; a failure is reported and the start goes on.
template <class Step>
void startupStep(Step &&step)
{
    try {
        step();
    } catch (const AppError &error) {
        reportStartupError(error);
    }
}

} // namespace hk::app
