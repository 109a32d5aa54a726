/*
 * Checks the calculated-values tab of Room Details. It covers how a room's stored results and the
 * structure's totals are rounded and shown, and the rules of calculatedValueText. It also covers
 * which temperature and U-factor rows are drawn red for the room's ceiling, floor and wall
 * choices, when opening the panel is refused, and how its scroll bar moves the values. Most tests
 * first put results or choices into the job or the dialog, then call openDetails and read the
 * panel's labels through the fixture's widget helpers.
 */
#include "WorksheetFixture.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/Beep.h"
#include "shared/widgets/ControlProps.h"
#include "loadsheet/CalculatedValues.h"

#include <QScrollBar>
#include <cmath>
#include "support/widgets/OpenDocument.h"

namespace hk::test {
namespace {

using loadsheet::RoomParametersDialog;

class CalculatedValuesTest : public WorksheetTest {
protected:
    // Gives the room a name only when its box is empty, because the Details button refuses an
    // unnamed room (see the refusal test). ASSERT_TRUE here ends only this helper, so a caller
    // carries on after a failure.
    void openDetails()
    {
        if (box("txtRoomName")->text().isEmpty())
            box("txtRoomName")->setText(QStringLiteral("Living"));
        click("cmdDesignConditions");
        ASSERT_TRUE(shown("PixDetail"));
    }
    // Sets the above-ceiling, below-floor and wall choices by their list text in the room
    // parameters dialog.
    void choose(const char *ceiling, const char *floor, const char *walls)
    {
        RoomParametersDialog *dialog = sheet->roomParam();
        RoomParametersDialog::selectText(dialog->aboveCeiling(), QLatin1String(ceiling));
        RoomParametersDialog::selectText(dialog->belowFloor(), QLatin1String(floor));
        RoomParametersDialog::selectText(dialog->walls(), QLatin1String(walls));
    }
    // Gathers the summer, winter and U-factor row labels whose text colour is the classic red. The
    // names are sorted so the comparison does not depend on the order findChildren returns.
    QStringList redLabels()
    {
        QStringList red;
        for (QLabel *label : sheet->findChildren<QLabel *>())
            if (foreColour(label) == classicColour(colour::Red) &&
                (label->objectName().startsWith("lblSummerTemp") ||
                 label->objectName().startsWith("lblWinterTemp") ||
                 label->objectName().startsWith("lblUFactors")))
                red << label->objectName();
        red.sort();
        return red;
    }
};

// The results of the worked room "Living" (attic above, slab below, walls above grade), as the
// room calculation stores them.
void storeLivingResults(RoomRecord &room)
{
    // Names and stored texts are paired by index, so both arrays must keep the same length and
    // order.
    const char *members[] = {"WQ", "QR", "QF", "QG", "QD", "QS", "QT", "ISF", "IL", "VS", "VL",
                             "DG", "BS", "BL", "BTU", "T", "WTL", "SW", "L8", "DHL", "QW", "HHEAT"};
    const char *results[] = {"509.6", "518", "-380.73", "540.5", "222", "4407", "5816.37",
                             "2418", "665", "1603.188", "10.94028", "30.0414", "9867.6",
                             "675.9402", "10543.54", "0.8786283", "5742.057", "5210.362",
                             "17.40498", "37.55175", "10969.82", "19.94513"};
    // Each member is set on its own, as the text the room record keeps.
    for (size_t i = 0; i < std::size(members); ++i)
        setMembers(room, MemberTexts{{members[i], results[i]}});
    room.S = QStringLiteral("Living");
}

// An unnamed slot holding worked-out loads (a tiny tonnage) with these latent and sensible gains.
void storeUnnamedGains(int slot, float latent, float sensible)
{
    model::Room room;
    // Only sensible, latent and tons are given; the other results keep the struct's defaults.
    room.loads = model::RoomLoadResults{.BS = sensible, .BL = latent, .T = 0.01f};
    test::jobDocument().setRoom(slot, room);
}

TEST_F(CalculatedValuesTest, AWorkedRoomShowsEveryValueRoundedAndTheStructureTotals)
{
    // Slot 1 gets the worked Living results. Slots 4 and 5 add gains that only the structure
    // totals take in.
    storeLivingResults(test::jobRooms()[1].record());
    storeUnnamedGains(4, 0, 100.5f); // unnamed slots count too
    storeUnnamedGains(5, -20, 0);    // negative ones do not
    openDetails();
    // Stored texts are rounded half to even: 509.6 gives 510, -380.73 gives -381, 540.5 gives 540
    // and 10.94028 gives 11. Tons keep two places, so 0.8786283 gives 0.88. The grand sensible is
    // 9867.6 + 100.5 = 9968.1, shown as 9968. The grand latent stays 675.94, shown as 676, because
    // slot 5's -20 is left out.
    const std::pair<const char *, const char *> expected[] = {
        {"lblSummerWallValue", "510"},          {"LblSummerRoofValue", "518"},
        {"LblSummerFloorValue", "-381"},        {"LblSummerGlassValue", "540"},
        {"LblSummerDoorValue", "222"},          {"LblSummerSolarValue", "4407"},
        {"LblSummerTransValue", "5816"},        {"LblSummerSensibleValue", "2418"},
        {"LblSummerlatentValue", "665"},        {"LblSummerSensibleVentValue", "1603"},
        {"lblSummerLatentVentValue", "11"},     {"LblSummerDuctVentValue", "30"},
        {"LblSummerTotalSensibleValue", "9868"}, {"LblSummerTotalLatentValue", "676"},
        {"LblSummerCoolingLoadValue", "10544"}, {"lblSummerCoolingLoadTons", "0.88"},
        {"LblWinterTransValue", "5742"},        {"LblWinterSensibleValue", "5210"},
        {"LblWinterLatentValue", "17"},         {"lblWinterDuctHeatLoss", "38"},
        {"lblHydronicValue", "20"},             {"LblWinterHeatingLoadValue", "10970"},
        {"lblGrandTotalLatent", "676"},         {"lblGrandTotalSensible", "9968"},
        {"lblGrandTotalHeatLoss", "10970"},
    };
    // The label name goes with each failure, so a wrong one can be found among the 25.
    for (const auto &[name, value] : expected)
        EXPECT_EQ(text(name), value) << name;
}

// A result is shown as the job keeps it, its standard text's number: 3.4999998 is kept as "3.5"
// and shows 4, as a room read back from the file would.
TEST_F(CalculatedValuesTest, ValueRulesForZeroDuctAndTons)
{
    using loadsheet::ShowWhen;
    using loadsheet::calculatedValueText;
    // One input, its display rule and the text expected from them.
    struct Case {
        std::optional<float> result;
        ShowWhen when;
        const char *shown;
    };
    // 612.5 gives 612, 613.5 gives 614 and -2.5 gives -2, each to the even neighbour. The float
    // just below 3.5 still gives 4, since its standard text is "3.5". Zero or no result shows
    // nothing under NotZero and Tons. AboveOne also hides 1.0, while 1.5 and 2.5 both give 2. Tons
    // keep two places: 1.257 gives 1.26.
    const Case cases[] = {
        {0.0f, ShowWhen::NotZero, ""},      {std::nullopt, ShowWhen::NotZero, ""},
        {612.5f, ShowWhen::NotZero, "612"}, {613.5f, ShowWhen::NotZero, "614"},
        {-2.5f, ShowWhen::NotZero, "-2"},   {std::nextafter(3.5f, 0.0f), ShowWhen::NotZero, "4"},
        {1.0f, ShowWhen::AboveOne, ""},     {1.5f, ShowWhen::AboveOne, "2"},
        {2.5f, ShowWhen::AboveOne, "2"},    {1.257f, ShowWhen::Tons, "1.26"},
        {0.0f, ShowWhen::Tons, ""},         {std::nullopt, ShowWhen::Tons, ""},
    };
    // A missing result is reported as -1 in the failure message.
    for (const Case &c : cases)
        EXPECT_EQ(calculatedValueText(c.result, c.when), QLatin1String(c.shown))
            << (c.result ? *c.result : -1.0f);
}

TEST_F(CalculatedValuesTest, StructureTotalsAreEmptyWithoutPositiveGains)
{
    // A fresh job in which only rooms 1 and 2 get loads: one all default, one with a negative
    // latent gain.
    model::Job job;
    job.room(1).loads = model::RoomLoadResults{};
    job.room(2).loads = model::RoomLoadResults{.BL = -5};
    // With no positive gain in any room, each total is the empty text rather than "0".
    const loadsheet::StructureTotals totals = loadsheet::structureTotals(job);
    EXPECT_EQ(totals.latent, "");
    EXPECT_EQ(totals.sensible, "");
    EXPECT_EQ(totals.heatLoss, "");
}

TEST_F(CalculatedValuesTest, TheRoomsChoicesAreMarkedRedUntilTheCloseButtonResetsThem)
{
    // The dimensions make the room complete. The last block clears the width to show that an
    // incomplete room's marks are reset as well.
    for (const char *name : {"txtRoomLength", "txtRoomWidth", "txtWallHeight"})
        box(name)->setText(QStringLiteral("8"));
    choose("Attic or Crawl Space Above", "Crawl Space Below", "Exposed Walls Below Grade");
    openDetails();
    // These choices mark the same three indexes in the summer and winter tables, and three
    // U-factor rows.
    EXPECT_EQ(redLabels(), QStringList({"lblSummerTemp_3", "lblSummerTemp_7", "lblSummerTemp_9",
                                        "lblUFactors_0", "lblUFactors_2", "lblUFactors_4",
                                        "lblWinterTemp_3", "lblWinterTemp_7", "lblWinterTemp_9"}));
    // Closing clears every red mark and hides the panel.
    click("cmdCloseConditions0");
    EXPECT_TRUE(redLabels().isEmpty());
    EXPECT_FALSE(shown("PixDetail"));

    choose("Conditioned Space Above", "Conditioned Space Below", "Exposed Walls Above Grade");
    openDetails();
    // Only the new choices' rows are red; none of the first choices' rows remain.
    EXPECT_EQ(redLabels(), QStringList({"lblSummerTemp_0", "lblSummerTemp_1", "lblUFactors_1",
                                        "lblUFactors_9", "lblWinterTemp_0", "lblWinterTemp_1"}));

    // A room without its dimensions is not complete: its marks go as well, so the next room
    // opened shows only its own.
    box("txtRoomWidth")->clear();
    click("cmdCloseConditions0");
    choose("Attic or Crawl Space Above", "Concrete Slab Below", "Exposed Walls Above Grade");
    openDetails();
    // lblSummerTemp_1 and lblUFactors_9 from the previous choices are gone, although that room was
    // never complete.
    EXPECT_EQ(redLabels(), QStringList({"lblSummerTemp_0", "lblSummerTemp_3", "lblSummerTemp_5",
                                        "lblUFactors_0", "lblUFactors_1", "lblUFactors_8",
                                        "lblWinterTemp_0", "lblWinterTemp_3", "lblWinterTemp_5"}));
}

TEST_F(CalculatedValuesTest, OpeningIsRefusedWhileACalculationIsDueOrTheRoomHasNoName)
{
    // The room has a name here, so only the pending calculation causes the first refusal.
    sheet->calculatePair()->setPending(true);
    box("txtRoomName")->setText(QStringLiteral("Den"));
    click("cmdDesignConditions");
    EXPECT_EQ(boxTexts(), QStringList{"You must calculate the current room "
                                      "before proceeding to the Details screen."});
    sheet->calculatePair()->setPending(false);
    box("txtRoomName")->clear();
    // Cleared so boxTexts holds only the message of the second click.
    dialogs->clear();
    click("cmdDesignConditions");
    EXPECT_EQ(boxTexts(), QStringList{"Enter a Room Name and the room dimensions or select "
                                      "an existing room to see the details for that room."});
    EXPECT_EQ(dialogs->shown().back().title, "Room Details");
    EXPECT_FALSE(shown("PixDetail"));
}

TEST_F(CalculatedValuesTest, ScrollingMovesTheValuesAndBeepsAtTheEnd)
{
    openDetails();
    // The sizes below are in units that the code divides by 15 to get pixels. The bar's range and
    // steps use the same units.
    auto *bar = qobject_cast<QScrollBar *>(widget("VScroll1"));
    EXPECT_EQ(bar->maximum(), 4700);
    EXPECT_EQ(bar->singleStep(), 285) << "a row";
    // A page is 4530 less one 285-unit row, which is 4245.
    EXPECT_EQ(bar->pageStep(), 4530 - 285) << "the visible rows less one";
    // The bar is 285 / 15 = 19 pixels wide at x = (8475 - 285) / 15 = 546, and 4485 / 15 = 299
    // pixels tall.
    EXPECT_EQ(bar->geometry(), QRect((8475 - 285) / 15, 0, 285 / 15, 4485 / 15)) << "along the right edge";
    EXPECT_EQ(widget("pixDetailsBkg")->width(), 8475 / 15);
    const int beeps = beepCount();
    // A value of 600 moves the values panel up 600 / 15 = 40 pixels, without a beep.
    bar->setValue(600);
    EXPECT_EQ(widget("pixDetails")->y(), -40);
    EXPECT_EQ(beepCount(), beeps);
    // Reaching the maximum beeps once.
    bar->setValue(4700);
    EXPECT_EQ(beepCount(), beeps + 1);
    bar->setValue(0);
    EXPECT_EQ(widget("pixDetails")->y(), 0);
}

} // namespace
} // namespace hk::test
