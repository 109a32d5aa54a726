#pragma once
// The one application state: what the program's windows share: the settings in memory, the State
// handed between setup windows, and the services the program installs. The open job is not here:
// it is the one JobDocument (model/JobDocument.h) the window registry keeps and the catalogue gives
// to the windows; which window is current is the windows' own (CurrentWindow). Values a routine
// needs only while it runs are its own locals; tests make a
// fresh one with resetAppState().
//
// Beside it, each layer keeps what belongs to the process rather than to the program's data, in
// the one file that uses it:
//  - the database layer's kept connections, one per file, and their busy timeout
//    (platform/sqlite/Database.cpp): a process that closed a file's last connection would drop every
//    lock it holds on the file, so connections outlive any state, reset or not;
//  - the measured print fonts (platform/printing/PrintFont.cpp), a cache of what never changes;
//  - the save's notification (jobstore::jobSaves()), which windows connect to once;
//  - the window registry (app::windows()) with the open job's document, the window activated last (FormWindow.cpp) and the
//    flag that hides a focus put back from the boxes (FieldFocus.cpp), the access-key filter
//    (AccessKeys.cpp): the windows, the focus and the keys are the application's, one each;
//  - which window is current (CurrentWindow.cpp), which the windows keep among themselves;
//  - the number of beeps (Beep.cpp), which tests hear.

#include "platform/program/DialogLayer.h"
#include "shared/CompanySettings.h"

#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>

namespace hk {

class PrintService;

struct AppState {
    // Settings in memory.
    CompanySettings Company;               // CompanySettings
    DuctSizeTables DuctSizes;              // DuctSizeTables
    QString ProgramFolder;                 // ends with a separator
    int PrintTopMargin = 0;

    // The State whose cities the default design data window lists: the State box's text,
    // untrimmed, that Basic Setup hands over (the company's State from the other setup windows),
    // then the state picked from its list; emptied when Basic Setup takes its boxes over.
    QString DesignDataState;

    // The start could not reach the data folder the settings name: the run works with the
    // program folder's files, and the settings keep the folder they name.
    bool DataFolderUnreachable = false;

    // The folder of the job database and the shared settings database, ending in a separator:
    // the settings' NetworkPath, or the program folder when that is empty (or unreachable at the
    // start), wherever the program folder stands.
    QString dataFolder() const;
    // A file of the data folder. The program never changes its working directory, so bare names
    // are never left to it.
    QString dataFile(const QString &name) const;

    // Services installed by the program (or by a test).
    // The message boxes; only windows show them (showMessage, shared/widgets/Messages.h).
    DialogLayer *Dialogs = nullptr;
    // The printers the reports print on.
    PrintService *Printers = nullptr;
    // Opens a file or web address in the desktop's viewer; empty means QDesktopServices.
    std::function<bool(const QUrl &)> OpenUrl;
};

AppState &appState();
void resetAppState();

} // namespace hk
