#pragma once
// A worksheet with an open job: the design values of the engine's worked rooms in every slot and
// duct sizes in memory, so rooms can be typed in and calculated.

#include "WorksheetFixture.h"
#include "support/widgets/OpenDocument.h"

namespace hk::test {

class JobTest : public WorksheetTest {
protected:
    void SetUp() override
    {
        WorksheetTest::SetUp();
        AppState &state = appState();
        state.DuctSizes = recognisableDuctSizes();
        for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
            setMembers(test::jobRooms()[slot], ReferenceDesignValues);
        sheet->ClearFields();
    }

    struct Room {
        const char *name;
        std::vector<std::pair<const char *, const char *>> inputs;
        int ceiling, floor, walls; // rows of the dialog's lists
    };
    // The three worked rooms of the engine's reference table.
    static Room living()
    {
        return {"Living",
                {{"txtRoomLength", "18.5"}, {"txtRoomWidth", "14"}, {"txtWallHeight", "8"},
                 {"txtExposedLength", "32.5"}, {"txtUnconditionedLength", "6"},
                 {"txtWindowsNENW", "12"}, {"txtWindowsEW", "20"}, {"txtWindowsSESW", "15.5"},
                 {"txtWindowsNorth", "9"}, {"txtWindowsSouth", "10"}, {"txtSqFtDoors", "21"},
                 {"txtNumberExtDoors", "1"}, {"txtNumberPeople", "3"},
                 {"txtWattsIncendescent", "300"}, {"txtWattsFourescent", "120"},
                 {"txtDuctLength", "24"}, {"txtApplianceSensible", "150"},
                 {"txtApplianceLatent", "50"}},
                0, 2, 0};
    }
    static Room recRoom()
    {
        return {"Rec Room",
                {{"txtRoomLength", "22"}, {"txtRoomWidth", "16.25"}, {"txtWallHeight", "7.5"},
                 {"txtExposedLength", "38"}, {"txtWindowsEW", "6"}, {"txtWindowsNorth", "4"},
                 {"txtNumberPeople", "4"}, {"txtWattsIncendescent", "200"}, {"txtDuctLength", "12"},
                 {"txtNumberMotors", "1"}, {"txtMotorHorsepower", "0.75"}},
                1, 1, 1};
    }
    static Room bedroom()
    {
        return {"Bedroom 2",
                {{"txtRoomLength", "12"}, {"txtRoomWidth", "11"}, {"txtWallHeight", "8"},
                 {"txtExposedLength", "23"}, {"txtNumberPeople", "2"}, {"txtNumberMotors", "0"}},
                0, 3, 0};
    }

    // Types the room into the boxes and chooses its parameters.
    void enter(const Room &room)
    {
        type("txtRoomName", QLatin1String(room.name));
        for (const auto &[name, value] : room.inputs)
            type(name, QLatin1String(value));
        chooseParameters(room.ceiling, room.floor, room.walls);
    }
    // Types the room into the boxes, chooses its parameters and calculates it.
    void enterAndCalculate(const Room &room)
    {
        enter(room);
        ASSERT_TRUE(sheet->calculationDue()) << room.name;
        click("ImgCalc");
        ASSERT_FALSE(sheet->calculationDue()) << room.name << boxTexts().join(" / ").toStdString();
    }
    QStringList results()
    {
        return {text("lblRoomGain"), text("lblRoomLoss"), text("LblRoomTons"), text("lblRoomHydronic")};
    }
    QStringList totals() { return {text("lblTotalGain"), text("lblTotalLoss")}; }
};

} // namespace hk::test
