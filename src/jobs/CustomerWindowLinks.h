#pragma once
// What the customer window asks of the windows around it: the main menu, the load and duct
// worksheets and the cost, bid and payback worksheets. The program wires these to its windows;
// tests wire doubles. An unset link does nothing.

#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

namespace hk {

// A worksheet that GoToWorkSheet fills with the open job (the load and duct worksheets).
struct JobWorksheetLink {
    std::function<void()> bringUp;            // visible, enabled, EnableCmdButtons
    std::function<void()> clearFields;        // its ClearFields
    std::function<void()> hide;
    std::function<void()> focusRoom;          // the room name box takes the focus
    std::function<void()> showNewJob;         // a new job's first room: no parameters chosen yet
    std::function<void()> showStoredRoom;     // room CurrentRoom of the job in memory
    std::function<void(const QString &)> setTitle;
    std::function<void()> fillRoomList;
    std::function<void()> markUnsaved;        // its grey Save Job hidden
};

struct CustomerWindowLinks {
    // Left and Top, in twips, of the named window while it is loaded.
    std::function<std::optional<QPoint>(const QString &)> windowPlace;
    std::function<void(bool toFront)> showMainMenu;
    std::function<void()> unloadOtherWorksheets; // LHeat, LCool, LBid, LPaybak
    // Fills and shows the cost, bid or payback worksheet of that name.
    std::function<void(const QString &)> openOtherWorksheet;
    JobWorksheetLink load;
    JobWorksheetLink duct;
};

} // namespace hk
