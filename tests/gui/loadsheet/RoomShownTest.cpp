// The worksheet shows the open job as the job document holds it, whichever window or command
// changed it: the room boxes, the results and the structure totals.
#include "OpenJobFixture.h"

#include "shared/NumberText.h"
#include "worksheets/DuctWorksheet.h"
#include "worksheets/DuctWorksheet.h"

#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <vector>

namespace hk::test {
namespace {

using RoomShownTest = JobTest;

// The totals are the job's whichever room is shown, a room without results of its own included.
TEST_F(RoomShownTest, TheTotalsAreTheJobsWhicheverRoomIsShown)
{
    enterAndCalculate(living());
    click("cmdNextRoom");
    enterAndCalculate(recRoom());
    ASSERT_EQ(totals(), QStringList({"16,209", "14,290"}));

    // The first room loses its results (as a room entered on the duct worksheet alone has none):
    // the totals are the second room's at once.
    model::Room first = jobDocument().room(1);
    first.loads.reset();
    jobDocument().setRoom(1, first);
    EXPECT_EQ(totals(), QStringList({"5,665", "3,321"}));

    click("cmdPreviousRoom");
    ASSERT_EQ(text("txtRoomName"), "Living");
    EXPECT_EQ(results(), QStringList({"", "", "", ""}));
    EXPECT_EQ(totals(), QStringList({"5,665", "3,321"})) << "the job keeps the second room's loads";
}

// Typing waits in the boxes while the room changes in other ways (its note); a change of the
// room's own inputs elsewhere (the duct worksheet's boxes) shows in the boxes at once.
TEST_F(RoomShownTest, TheBoxesKeepTypingButShowTheRoomsInputsChangedElsewhere)
{
    enterAndCalculate(living());
    replace("txtRoomWidth", QStringLiteral("15"));
    auto *note = qobject_cast<QPlainTextEdit *>(widget("txtLoadNote"));
    ASSERT_NE(note, nullptr);
    QTest::keyClicks(note, QStringLiteral("bay window"));
    ASSERT_EQ(jobDocument().room(1).note, "bay window");
    EXPECT_EQ(text("txtRoomWidth"), "15") << "the typing stays";
    EXPECT_EQ(text("txtRoomLength"), "18.5");

    model::Room room = jobDocument().room(1);
    room.name = QStringLiteral("Lounge");
    room.numbers.A = model::TypedNumber(QStringLiteral("20"));
    jobDocument().setRoom(1, room);
    EXPECT_EQ(text("txtRoomName"), "Lounge");
    EXPECT_EQ(text("txtRoomLength"), "20");
    EXPECT_EQ(text("txtRoomWidth"), "14") << "the room's inputs, in place of the typing";
    EXPECT_EQ(results(), QStringList({"10,544", "10,970", "0.879", "19.95"}));
}

// A size stored in a form longer than the box takes ("1.780E+01", 17.8 ft, as the load
// calculation reads it) is shown whole, never cut to another value, and is no typing: the room
// is calculated from it. Typing stops at the box's limit again once the text is shortened.
TEST_F(RoomShownTest, AStoredSizeLongerThanItsBoxIsShownWhole)
{
    enterAndCalculate(living());
    click("cmdNextRoom");
    model::Room room = jobDocument().room(1);
    room.numbers.B = model::TypedNumber(QStringLiteral("1.780E+01"));
    jobDocument().setRoom(1, room);
    click("cmdPreviousRoom");
    ASSERT_EQ(text("txtRoomName"), "Living");
    EXPECT_EQ(text("txtRoomWidth"), "1.780E+01");
    EXPECT_EQ(box("txtRoomWidth")->cursorPosition(), 0) << "its start shown";
    EXPECT_FALSE(sheet->roomTyped()) << "what the room keeps is no typing";

    replace("txtRoomWidth", QStringLiteral("12"));
    QTest::keyClicks(box("txtRoomWidth"), QStringLiteral("34567"));
    EXPECT_EQ(text("txtRoomWidth"), "123456");
}

// Showing a room reads no text as a number: the typed numbers show as typed, the results are
// numbers already. Stepping through three calculated rooms and back counts every reading.
TEST_F(RoomShownTest, ShowingARoomReadsNoTextAgain)
{
    enterAndCalculate(living());
    click("cmdNextRoom");
    enterAndCalculate(recRoom());
    click("cmdNextRoom");
    enterAndCalculate(living());
    const std::uint64_t before = num::textsRead();
    click("cmdPreviousRoom");
    click("cmdPreviousRoom");
    ASSERT_EQ(text("txtRoomName"), "Living");
    click("cmdNextRoom");
    EXPECT_EQ(num::textsRead() - before, 0u);
}

// What a step in the worksheets reads as numbers: only a text typed since and not yet read, once.
// The duct worksheet is open too and shows each change, and the third room was entered on the
// duct worksheet alone: its typed cooling load counts in the structure totals.
class RoomReadingsTest : public RoomShownTest {
protected:
    void SetUp() override
    {
        RoomShownTest::SetUp();
        duct = std::make_unique<worksheets::DuctWorksheet>(jobDocument());
        duct->load();
        enterAndCalculate(living());
        click("cmdNextRoom");
        enterAndCalculate(recRoom());
        model::Room third = jobDocument().room(3);
        third.name = QStringLiteral("Porch");
        third.typedCoolingLoad = model::TypedNumber(QStringLiteral("6000"));
        jobDocument().setRoom(3, third);
    }
    void TearDown() override
    {
        duct.reset();
        RoomShownTest::TearDown();
    }
    std::unique_ptr<worksheets::DuctWorksheet> duct;
};

// The three choices of a calculated room changed through the dialog, as the user does: every
// window shows each pick from the numbers the rooms hold; nothing is read.
TEST_F(RoomReadingsTest, ChoosingRoomParametersReadsNoText)
{
    ASSERT_EQ(text("txtRoomName"), "Rec Room");
    const std::uint64_t before = num::textsRead();
    chooseParameters(0, 2, 0); // each list another row than the Rec Room's own
    ASSERT_EQ(openJob().room(2).floor, model::FloorChoice::ConcreteSlab);
    EXPECT_EQ(num::textsRead() - before, 0u);
}

// Calculate reads each box typed since the room was shown, once (a plain number is one reading),
// and nothing else: every check and the calculation take the numbers read.
TEST_F(RoomReadingsTest, CalculateReadsEachTypedBoxOnce)
{
    chooseParameters(0, 2, 0);
    const struct {
        std::vector<std::pair<const char *, const char *>> typed;
        std::uint64_t read;
    } cases[] = {
        {{}, 0},
        {{{"txtRoomWidth", "15"}}, 1},
        {{{"txtRoomWidth", "15.5"}, {"txtNumberPeople", "5"}, {"txtDuctLength", "30"}}, 3},
    };
    for (const auto &[typed, read] : cases) {
        SCOPED_TRACE(read);
        for (const auto &[name, value] : typed)
            replace(name, QLatin1String(value));
        ASSERT_TRUE(sheet->calculationDue());
        const std::uint64_t before = num::textsRead();
        click("ImgCalc");
        ASSERT_FALSE(sheet->calculationDue()) << boxTexts().join(" / ").toStdString();
        EXPECT_EQ(num::textsRead() - before, read);
    }
}

// Deleting the only room leaves the job open: its customer stays in the title.
TEST_F(RoomShownTest, DeletingTheOnlyRoomKeepsTheTitleAndClearsTheRest)
{
    enterAndCalculate(living());
    label("lbLloadCalcTitle")->setText(QStringLiteral("Load Calculation Worksheet for Ann Smith"));
    dialogs->answerNext(answer::Yes);
    click("cmdDeleteRoom");
    EXPECT_EQ(text("lbLloadCalcTitle"), "Load Calculation Worksheet for Ann Smith");
    EXPECT_EQ(text("txtRoomName"), "");
    EXPECT_EQ(results(), QStringList({"", "", "", ""}));
    EXPECT_EQ(totals(), QStringList({"", ""}));
    EXPECT_EQ(text("lblRoomParameters"), loadsheet::RoomParametersHint);
    EXPECT_EQ(sheet->roomList()->count(), 0);
}

} // namespace
} // namespace hk::test
