#pragma once
// The one application state: the open job, the settings in memory, and what one routine leaves
// for another to read later. Values a routine needs only while it runs are its own locals.
// Nothing else in the program is global; tests make a fresh one with resetAppState().

#include "platform/DialogLayer.h"
#include "shared/CompanySettings.h"
#include "shared/JobConditions.h"
#include "shared/JobRecords.h"
#include "shared/RoomRecord.h"

#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>

namespace hk {

class PrintService;

struct AppState {
    // The open job.
    JobHeader Header;                      // the customer window's job fields
    JobBid Bid;                            // the bid worksheet's fields
    JobPayback Payback;                    // the payback worksheet's fields
    RoomList Rooms;
    std::int16_t CurrentRoom = 1;
    JobConditions Conditions;              // JobConditions
    ParameterChangeFlags ChangeFlags;      // ParameterChangeFlags
    QString ConstructionQuality;           // "Custom", "Poor", "Normal" or "Best"
    QString JobStatus;                     // "NEW", "EXISTING" or empty
    QString CustomerChanged;               // "Changed" or empty
    std::int16_t RoomChanged = 0;
    std::int16_t DuctRoomChanged = 0;
    std::int16_t RoomParamsChanged = 0;

    // Settings in memory.
    CompanySettings Company;               // CompanySettings
    DuctSizeTables DuctSizes;              // DuctSizeTables
    QString ProgramFolder;                 // ends with a separator
    QString DatabasePath;
    QString ConnectString = QStringLiteral(";pwd=KVX"); // accepted by the database layer, never shown
    int PrintTopMargin = 0;

    // Which window is current: nameOf() of its WindowName ("MainMenu", "LoadCalc", "LDuct", ...).
    QString CurrentForm;

    // The State box's text, untrimmed, that Basic Setup hands to the default design data window,
    // which selects that state's cities from it; emptied when Basic Setup takes its boxes over.
    QString WorkText;
    // The characters the numeric boxes accept, set by the window that shows them.
    QString AllowedKeys = QStringLiteral("0123456789.");

    // A file of the data folder. An empty data folder means the program folder: the program never
    // changes its working directory, so bare names are never left to it.
    QString dataFile(const QString &name) const;

    // Services installed by the program (or by a test).
    DialogLayer *Dialogs = nullptr;
    // The printers the reports print on.
    PrintService *Printers = nullptr;
    // Opens a file or web address in the desktop's viewer; empty means QDesktopServices.
    std::function<bool(const QUrl &)> OpenUrl;
};

AppState &appState();
void resetAppState();

} // namespace hk
