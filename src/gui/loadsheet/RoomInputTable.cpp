#include "loadsheet/RoomInputTable.h"

namespace hk::loadsheet {

namespace {
constexpr int NameX = 1710, NameWidth = 2295;
constexpr int LeftX = 3450, RightX = 8040, BoxWidth = 555;
} // namespace

const std::array<RoomInput, RoomInputCount> &roomInputs()
{
    static const std::array<RoomInput, RoomInputCount> table{{
        {"txtRoomName", "lblRoomName", "Room Name", "", "Enter Room Name (Example: Kitchen)", "", 0,
         NameX, 450, NameWidth},
        {"txtRoomLength", "lblRoomLength", "Room Length", "Lin. Ft.",
         "Enter Room Length in feet (Example: 13, 13.5)", "Room Length", 1, LeftX, 720, BoxWidth},
        {"txtRoomWidth", "lblRoomWidth", "Room Width", "Lin. Ft.",
         "Enter Room Width in feet (Example 18, 18.5)", "Room Width", 2, LeftX, 990, BoxWidth},
        {"txtWallHeight", "lblWallHeight", "Wall Height", "Lin. Ft.",
         "Enter Wall Height in feet. Use average for sloped/cathedral ceiling (Example: 8, 8.5)",
         "Wall Height", 3, LeftX, 1470, BoxWidth},
        {"txtExposedLength", "lblExposedLength", "Exposed Length", "Lin. Ft.",
         "Enter outside Exposed Wall Length in feet (Example: 20, 20.5)", "Exposed Length", 4,
         LeftX, 1740, BoxWidth},
        {"txtUnconditionedLength", "lblUnconditionedLength", "Length against unconditioned space",
         "Lin. Ft.",
         "Enter Interior Wall Length in feet IF ADJACENT AREA IS AN UNCONDITIONED SPACE",
         "Length against an unconditioned space", 5, LeftX, 2010, BoxWidth},
        {"txtWindowsNENW", "lblWindowsNENW", "Windows facing NE and NW", "Sq. Ft.",
         "Enter Total Square Feet facing NE & NW (Example 24, 24.5)",
         "Sq. Ft. Windows facing NE and NW", 6, LeftX, 2520, BoxWidth},
        {"txtWindowsEW", "lblWindowsEW", "Windows facing E and  W", "",
         "Enter Total Square Feet facing E & W (Example: 10, 10.5)",
         "Sq. Ft. Windows facing E and W", 7, LeftX, 2790, BoxWidth},
        {"txtWindowsSESW", "lblWindowsSESW", "Windows facing SE and SW", "Sq. Ft.",
         "Enter Total Square Feet facing SE & SW (Example: 15, 15.5)",
         "Sq. Ft. Windows facing SE and SW", 8, LeftX, 3060, BoxWidth},
        {"txtWindowsNorth", "lblWindowsNorth", "Windows facing North", "Sq. Ft.",
         "Enter Total Square Feet facing North (Example: 10, 10.5)",
         "Sq. Ft. Windows facing North", 9, LeftX, 3330, BoxWidth},
        {"txtWindowsSouth", "lblWindowsSouth", "Windows facing South", "Sq. Ft.",
         "Enter Total Square Feet facing South (Example: 8, 8.5)", "Sq. Ft. Windows facing South",
         10, LeftX, 3600, BoxWidth},
        {"txtSqFtDoors", "lbkSqFtDoors", "Exterior Doors", "Sq. Ft.",
         "Enter Total Square Feet of all EXTERIOR DOORS in room (Example: 28, 28.5)",
         "Sq. Ft. Exterior Doors", 11, RightX, 450, BoxWidth},
        {"txtNumberExtDoors", "lblNumberDoors", "Number of Exterior Doors normally used", "Each",
         "Enter number of exterior doors in room that are used. Program calculates 50 cfm "
         "infiltration per door.",
         "Number of Exterior Doors normally used", 12, RightX, 720, BoxWidth},
        {"txtNumberPeople", "lblNumberPeople", "Number of people normally in room", "Each",
         "Total for all rooms should equal total number of occupants.",
         "Number of people normally in room", 13, RightX, 1230, BoxWidth},
        {"txtWattsIncendescent", "lblWattsIncandescent", "Incandescent light in room", "Watts",
         "Enter total wattage for Incandescent lights (Example: 200)",
         "Watts of incandescent light in room", 14, RightX, 1740, BoxWidth},
        {"txtWattsFourescent", "lblWattsFlourescent", "Flourescent light in room", "Watts",
         "Enter total wattage for Flourescent lights (Example: 200)",
         "Watts of flourescent light in room", 15, RightX, 2010, BoxWidth},
        {"txtDuctLength", "lblDuct", "Duct length from A/H to space", "Lin. Ft.",
         "Avgerage Duct run if you want to include main duct trunk load",
         "Duct length (ft.) in unconditioned space", 16, RightX, 2280, BoxWidth},
        {"txtNumberMotors", "lblNumberMotors", "Number of large electric motors in room", "Each",
         "Enter number of large Electric Motors, not celing fan, etc. (Example: 1)",
         "Number of large electric motors in room", 17, RightX, 2790, BoxWidth},
        {"txtMotorHorsepower", "lblMotorHorsepower", "Average electric motor horsepower", "H.P.",
         "Enter Average Motor Horsepower for large motors (Example: 3.5)",
         "Average electric motor horsepower", 18, RightX, 3060, BoxWidth},
        {"txtApplianceSensible", "lblApplianceSensible", "Total Appliance Sensible Heat", "BTUH",
         "Enter Appliance Sensible Heat. 800 is normal for typical Kitchen (Example: 800)",
         "Total Appliance Sensible Heat (BTUH)", 19, RightX, 3330, BoxWidth},
        {"txtApplianceLatent", "lblApplianceLatent", "Total Appliance Latent Heat", "",
         "Enter Appliance Latent Heat. 400 is normal for typical Kitchen (Example: 400)",
         "Total Appliance Latent Heat (BTUH)", 20, RightX, 3600, BoxWidth},
    }};
    return table;
}

} // namespace hk::loadsheet
