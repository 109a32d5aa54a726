// Every window of the program, by the name other windows open it with. A window joins here as
// soon as it exists; until then the buttons and menu entries that open it do nothing.
#include "app/LAbout.h"
#include "app/LSetup1.h"
#include "app/WindowRegistry.h"

namespace hk::app {

void defineProgramWindows(WindowRegistry &registry)
{
    registry.define(QStringLiteral("LSetup1"), [] { return new LSetup1; });
    registry.define(QStringLiteral("LAbout"), [] { return new LAbout; });
    // Still to join: "LCustInfo", "LoadCalc", "LDuct", "RoomParam" (loaded hidden at start-up),
    // "LCool", "LHeat", "LPaybak", "LBid", "LPrint" (main menu), "LSetup2", "LSetup4",
    // "LPrintSetup", "LSetup5" (Basic Setup's menu bar).
}

} // namespace hk::app
