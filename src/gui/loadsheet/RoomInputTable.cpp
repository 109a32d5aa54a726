/*
 * Defines, once, the table of 21 room inputs that the worksheet uses to lay out, caption, prompt
 * and check its room boxes. Each row pairs a RoomNumbers member (nullptr for the name) with the
 * objectNames of its box and label, its caption words and unit, its focus prompt, its number-check
 * title and its position in twips. Row order is the tab order and must follow
 * model::roomInputValues(), because RoomInputBoxes and LoadWorksheet index both lists by the same
 * position. Rows 1 to 10 sit in the left column at LeftX, and rows 11 to 20 in the right column at
 * RightX, each in order of top.
 */
#include "loadsheet/RoomInputTable.h"

namespace hk::loadsheet {

namespace {
// The name box stands alone and is wider than the number boxes: it spans from 1710 to 1710 + 2295
// = 4005 twips.
constexpr int NameX = 1710, NameWidth = 2295;
// The two columns of number boxes are each 555 twips wide. With boxes 255 high, neighbouring rows
// are placed 270 apart (720, 990); larger steps, such as 990 to 1470, leave a gap between groups
// of rows.
constexpr int LeftX = 3450, RightX = 8040, BoxWidth = 555;
using N = model::RoomNumbers;
} // namespace

const std::array<RoomInput, model::RoomInputCount> &roomInputs()
{
    // The table is a function-local static, built on the first call, so the returned reference
    // stays valid. The name row has an empty check title; checkTitleOf in RoomEntry skips empty
    // titles and falls back to the title of the command.
    static const std::array<RoomInput, model::RoomInputCount> table{{
        {nullptr, "txtRoomName", "lblRoomName", "Room Name", "", "Enter Room Name (Example: Kitchen)", "",
         NameX, 450, NameWidth},
        {&N::A, "txtRoomLength", "lblRoomLength", "Room Length", "Lin. Ft.",
         "Enter Room Length in feet (Example: 13, 13.5)", "Room Length", LeftX, 720, BoxWidth},
        {&N::B, "txtRoomWidth", "lblRoomWidth", "Room Width", "Lin. Ft.",
         "Enter Room Width in feet (Example 18, 18.5)", "Room Width", LeftX, 990, BoxWidth},
        {&N::H, "txtWallHeight", "lblWallHeight", "Wall Height", "Lin. Ft.",
         "Enter Wall Height in feet. Use average for sloped/cathedral ceiling (Example: 8, 8.5)",
         "Wall Height", LeftX, 1470, BoxWidth},
        {&N::L1, "txtExposedLength", "lblExposedLength", "Exposed Length", "Lin. Ft.",
         "Enter outside Exposed Wall Length in feet (Example: 20, 20.5)", "Exposed Length",
         LeftX, 1740, BoxWidth},
        {&N::L2, "txtUnconditionedLength", "lblUnconditionedLength", "Length against unconditioned space",
         "Lin. Ft.",
         "Enter Interior Wall Length in feet IF ADJACENT AREA IS AN UNCONDITIONED SPACE",
         "Length against an unconditioned space", LeftX, 2010, BoxWidth},
        {&N::WN, "txtWindowsNENW", "lblWindowsNENW", "Windows facing NE and NW", "Sq. Ft.",
         "Enter Total Square Feet facing NE & NW (Example 24, 24.5)",
         "Sq. Ft. Windows facing NE and NW", LeftX, 2520, BoxWidth},
        {&N::WE, "txtWindowsEW", "lblWindowsEW", "Windows facing E and  W", "",
         "Enter Total Square Feet facing E & W (Example: 10, 10.5)",
         "Sq. Ft. Windows facing E and W", LeftX, 2790, BoxWidth},
        {&N::WW, "txtWindowsSESW", "lblWindowsSESW", "Windows facing SE and SW", "Sq. Ft.",
         "Enter Total Square Feet facing SE & SW (Example: 15, 15.5)",
         "Sq. Ft. Windows facing SE and SW", LeftX, 3060, BoxWidth},
        {&N::W, "txtWindowsNorth", "lblWindowsNorth", "Windows facing North", "Sq. Ft.",
         "Enter Total Square Feet facing North (Example: 10, 10.5)",
         "Sq. Ft. Windows facing North", LeftX, 3330, BoxWidth},
        {&N::WS, "txtWindowsSouth", "lblWindowsSouth", "Windows facing South", "Sq. Ft.",
         "Enter Total Square Feet facing South (Example: 8, 8.5)", "Sq. Ft. Windows facing South", LeftX, 3600, BoxWidth},
        {&N::ED, "txtSqFtDoors", "lbkSqFtDoors", "Exterior Doors", "Sq. Ft.",
         "Enter Total Square Feet of all EXTERIOR DOORS in room (Example: 28, 28.5)",
         "Sq. Ft. Exterior Doors", RightX, 450, BoxWidth},
        {&N::ND, "txtNumberExtDoors", "lblNumberDoors", "Number of Exterior Doors normally used", "Each",
         "Enter number of exterior doors in room that are used. Program calculates 50 cfm "
         "infiltration per door.",
         "Number of Exterior Doors normally used", RightX, 720, BoxWidth},
        {&N::NP, "txtNumberPeople", "lblNumberPeople", "Number of people normally in room", "Each",
         "Total for all rooms should equal total number of occupants.",
         "Number of people normally in room", RightX, 1230, BoxWidth},
        {&N::LW, "txtWattsIncendescent", "lblWattsIncandescent", "Incandescent light in room", "Watts",
         "Enter total wattage for Incandescent lights (Example: 200)",
         "Watts of incandescent light in room", RightX, 1740, BoxWidth},
        {&N::LF, "txtWattsFourescent", "lblWattsFlourescent", "Flourescent light in room", "Watts",
         "Enter total wattage for Flourescent lights (Example: 200)",
         "Watts of flourescent light in room", RightX, 2010, BoxWidth},
        {&N::DL, "txtDuctLength", "lblDuct", "Duct length from A/H to space", "Lin. Ft.",
         "Avgerage Duct run if you want to include main duct trunk load",
         "Duct length (ft.) in unconditioned space", RightX, 2280, BoxWidth},
        {&N::NM, "txtNumberMotors", "lblNumberMotors", "Number of large electric motors in room", "Each",
         "Enter number of large Electric Motors, not celing fan, etc. (Example: 1)",
         "Number of large electric motors in room", RightX, 2790, BoxWidth},
        {&N::HP, "txtMotorHorsepower", "lblMotorHorsepower", "Average electric motor horsepower", "H.P.",
         "Enter Average Motor Horsepower for large motors (Example: 3.5)",
         "Average electric motor horsepower", RightX, 3060, BoxWidth},
        {&N::ASF, "txtApplianceSensible", "lblApplianceSensible", "Total Appliance Sensible Heat", "BTUH",
         "Enter Appliance Sensible Heat. 800 is normal for typical Kitchen (Example: 800)",
         "Total Appliance Sensible Heat (BTUH)", RightX, 3330, BoxWidth},
        {&N::AL, "txtApplianceLatent", "lblApplianceLatent", "Total Appliance Latent Heat", "",
         "Enter Appliance Latent Heat. 400 is normal for typical Kitchen (Example: 400)",
         "Total Appliance Latent Heat (BTUH)", RightX, 3600, BoxWidth},
    }};
    // Callers index this table by the same position as the boxes and model::roomInputValues(); the
    // right column starts at top 450, level with the name box.
    return table;
}

} // namespace hk::loadsheet
