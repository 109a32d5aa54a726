// The load summary report on the recording printer: the table head, one row per listed room,
// the totals and the frame around them. The band's left edge is 720 on the test's page and the
// top margin 180, so a column at X 765 stands at 1485 and Y 1980 at 2160.

#include "ReportFixture.h"
#include "WorkedJob.h"

#include "reports/LoadSummaryReport.h"

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

// One expected text of a row and the x in twips where it must start, as expectRow compares them.
struct Cell {
    const char *text;
    double x;
};

// Each test fills rooms of the open job or of a saved job, prints the load summary on the
// fixture's 12240-wide recording printer, and then reads the recorded texts and lines back by
// their positions.
class LoadSummaryTest : public ReportTest {
protected:
    LoadSummaryTest()
    {
        // Prints as from the load worksheet of the open job. The job-list tests switch this to the
        // main menu.
        printedFrom = WindowName::LoadWorksheet;
        openJob.header.CustomerName = QStringLiteral("Smith");
        // The LoadNote text is printed under "Disclaimer", and the first test expects it at y
        // 13320.
        setNote(QStringLiteral("LoadNote"), FieldValue(QStringLiteral("Loads are estimates.")));
    }

    // The room's members, and the rest of its results and sizes as the program writes them.
    void setRoom(int slot, std::initializer_list<std::pair<const char *, const char *>> members)
    {
        RoomRecord &room = openJob.rooms[slot];
        for (const auto &[name, value] : members) {
            // A member name is matched against RoomRecord::members() and its value is written
            // through the member pointer. A name with no match sets nothing, and a name given
            // twice keeps its last value.
            for (const auto &info : RoomRecord::members())
                if (QLatin1StringView(info.name) == QLatin1StringView(name))
                    room.*info.member = QString::fromUtf8(value);
        }
        writeWhole(room);
    }

    void print(bool fromJobList = false, const JobRecord *saved = nullptr)
    {
        // The date is fixed so the footer reads "Prepared 3/9/2026". The context takes its job
        // from openJob, or from the job database when fromJobList is set.
        ReportContext context = reportContext(printer, fromJobList, saved, QDate(2026, 3, 9));
        PrintLoadSummary(context);
        // Notices gathered in context.told are shown only once the run is over, so tests that
        // check that no dialog was shown see them too.
        job.dialogs->showNotices(context.told); // as the print run tells them
    }

    // The texts printed on the line at y, left to right as printed.
    void expectRow(double y, const QList<Cell> &cells, double size, bool bold) const
    {
        // Texts are kept only on an exact y match and in print order, so cells must be listed as
        // they are printed, which is left to right here.
        QList<PrintOperation> row;
        for (const PrintOperation &op : texts())
            if (op.y == y)
                row.append(op);
        // ASSERT ends the check when the counts differ, so row[i] is never indexed out of range.
        ASSERT_EQ(row.size(), cells.size()) << "row at " << y;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(row[i].text, QString::fromUtf8(cells[i].text)) << "row at " << y;
            EXPECT_DOUBLE_EQ(row[i].x, cells[i].x) << cells[i].text;
            EXPECT_EQ(row[i].font, arialFont(size, bold)) << cells[i].text;
        }
    }
};

// The table head's first line, 2070 below the top margin of 180. Its second line follows one
// 8-point line lower.
constexpr double HeadY = 180 + 2070;
// The first room row comes one 8-point line after the rule at 2700 (180 + 2520).
constexpr double FirstRowY = 180 + 2520 + Line8;

TEST_F(LoadSummaryTest, RoomsAndTotalsStandInTheirColumns)
{
    // Worked values for this room: QW 12.5 prints " 12 ", HHEAT 12.345 prints " 12.35 ", BL 100.5
    // prints " 100 ", T 1.456 prints "1.46" and ROOMCFM 415.5 prints " 416 ". Halves go to the
    // even neighbour.
    setRoom(1, {{"S", "Living Room"}, {"SQFT", "143.75"}, {"QW", "12.5"}, {"HHEAT", "12.345"}, {"BL", "100.5"},
                {"BS", "1000"}, {"BTU", "2500"}, {"T", "1.456"}, {"ROOMCFM", "415.5"}, {"CENTRALRETURNCFM", "830"},
                {"MULTIPLERETURNCFM", "0"}, {"NUMBERRETURNS", "0"}, {"TOTALCFM", "830"}});
    // In the Kitchen row, QW 13.5 prints " 14 ", BS 600.5 prints " 600 " and T 2 prints "2.", so
    // whole tons keep their point.
    setRoom(2, {{"S", "Kitchen"}, {"SQFT", "100.5"}, {"QW", "13.5"}, {"HHEAT", "0"}, {"BL", "50"}, {"BS", "600.5"},
                {"BTU", "1500"}, {"T", "2"}, {"ROOMCFM", "0"}});
    // "NA" is a name; "na" ends the list. A room sized but not calculated has no loads to print.
    setRoom(3, {{"S", "NA"}, {"SQFT", "0.5"}, {"ROOMCFM", "12"}});
    setRoom(4, {{"S", "na"}});
    // This room comes after the "na" end marker in slot 4, so it must not print, as the check on
    // "Hidden" below confirms.
    setRoom(5, {{"S", "Hidden"}, {"SQFT", "999"}});
    print();

    // The title stands below the letterhead: 360, then a 14-point line, three 8-point lines and a
    // 12-point line.
    EXPECT_DOUBLE_EQ(text(QStringLiteral("Heat Load Summary Report for Smith")).y, 360 + Line14 + 3 * Line8 + Line12);
    expectRow(HeadY,
              {{"Room", 1485}, {"Square", 3285}, {"Heating Loss", 4005}, {"Hydronic Heat", 5175},
               {"Latent  /  Sensible", 6480}, {"Cooling Gain", 8055}, {"Cooling", 9315}, {"Cooling", 9855}},
              8, true);
    expectRow(HeadY + Line8,
              {{"Name", 1485}, {"Ft.", 3465}, {"BTUH", 4275}, {"Linear Ft.", 5355}, {" Gain BTUH", 6750},
               {"BTUH", 8325}, {"Tons", 9405}, {"CFM", 9945}},
              8, true);
    // Loads and CFM are padded with a space on each side. The latent and sensible cells are split
    // by a "/" at 7065.
    expectRow(FirstRowY,
              {{"Living Room", 1485}, {"143.75", 3375}, {" 12 ", 4230}, {" 12.35 ", 5490}, {" 100 ", 6480},
               {"/", 7065}, {" 1000 ", 7110}, {" 2500 ", 8325}, {"1.46", 9405}, {" 416 ", 10305}},
              8, false);
    expectRow(FirstRowY + Line8,
              {{"Kitchen", 1485}, {"100.5", 3375}, {" 14 ", 4230}, {" 0 ", 5490}, {" 50 ", 6480}, {"/", 7065},
               {" 600 ", 7110}, {" 1500 ", 8325}, {"2.", 9405}, {" 0 ", 10305}},
              8, false);
    expectRow(FirstRowY + 2 * Line8,
              {{"NA", 1485}, {"0.5", 3375}, {"--", 4230}, {"--", 5490}, {"--", 6480}, {"/", 7065},
               {"--", 7110}, {"--", 8325}, {" 12 ", 10305}},
              8, false);
    EXPECT_TRUE(textList().filter(QStringLiteral("Hidden")).isEmpty());

    // The floor area is rounded as it grows: 143.75 -> 144, + 100.5 -> 244, + 0.5 -> 244. The
    // structure totals are the job's: 26 BTUH lost, 12.345 ft hydronic, 4000 BTUH gained, 3.456 tons.
    const double rule = FirstRowY + 4 * Line8;
    // The rule above the totals sits four lines below the first row (three rooms and a blank
    // line), and the totals row starts 90 below that rule.
    const double totalsY = rule + 90;
    // The totals row uses 10-point bold and its own x positions, such as 3240 for the area where
    // room rows use 3375.
    expectRow(totalsY,
              {{"TOTALS", 1485}, {" 244 ", 3240}, {" 26 ", 4095}, {" 12.35 ", 5490}, {" 150 ", 6390},
               {"/", 7065}, {" 1600 ", 7200}, {" 4000 ", 8235}, {"3.46", 9405}, {" 830 ", 10215}},
              10, true);

    // There are four rules, all 1485 to 10845: at 2160 (180 + 1980) above the head, at 2700 below
    // it, one above the totals and one 90 below the totals line.
    const QList<PrintOperation> ruled = lines();
    ASSERT_EQ(ruled.size(), 4);
    const double ruleYs[] = {2160, 2700, rule, totalsY + Line10 + 90};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(ruled[i].x, 1485);
        EXPECT_DOUBLE_EQ(ruled[i].x2, 10845);
        EXPECT_DOUBLE_EQ(ruled[i].y, ruleYs[i]);
        EXPECT_DOUBLE_EQ(ruled[i].y2, ruleYs[i]);
    }

    // The disclaimer and the note stand at fixed heights, whatever the number of rooms.
    EXPECT_DOUBLE_EQ(text(QStringLiteral("Disclaimer")).y, 13050);
    EXPECT_DOUBLE_EQ(text(QStringLiteral("Loads are estimates.")).y, 13320);
    EXPECT_EQ(texts().back().text, QStringLiteral("Prepared 3/9/2026 using Hestwick Kelvoran - Version 1.01"));
    // One document of one page is expected.
    ASSERT_EQ(printer.documents().size(), 1);
    EXPECT_EQ(printer.documents()[0].pages.size(), 1);
}

TEST_F(LoadSummaryTest, NoNamedRoomPrintsTheHeadAndNoStructureTotals)
{
    // A blank name ends the list: the job keeps no structure totals, and its sums are 0.
    setRoom(1, {{"S", "   "}});
    // This room follows the blank name, so it must be left out like any room after the end of the
    // list.
    setRoom(2, {{"S", "After a blank name"}});
    print();
    // With no room rows, the totals rule falls one line below FirstRowY.
    const double totalsY = FirstRowY + Line8 + 90;
    expectRow(totalsY,
              {{"TOTALS", 1485}, {" 0 ", 3240}, {"--", 4095}, {"--", 5490}, {" 0 ", 6390}, {"/", 7065},
               {" 0 ", 7200}, {"--", 8235}, {"--", 10215}},
              10, true);
    EXPECT_TRUE(textList().filter(QStringLiteral("After")).isEmpty());
}

TEST_F(LoadSummaryTest, ThirtyRoomsFitOnTheOnePage)
{
    // There are 31 named rooms, but only 30 rows fit before the disclaimer, so room 31 must be
    // dropped.
    for (int slot = 1; slot <= 31; ++slot) {
        setRoom(slot, {{"QW", "1"}, {"HHEAT", "1"}, {"BL", "1"}, {"BS", "1"}, {"BTU", "1"}, {"T", "1"},
                       {"ROOMCFM", "1"}, {"SQFT", "10"}, {"GTHL", "30"}, {"GTHHEAT", "30"}, {"GTHG", "30"},
                       {"GTTONS", "30"}, {"TOTALCFM", "30"}});
        // The name is written straight into the record after setRoom.
        openJob.rooms[slot].S = QStringLiteral("Room %1").arg(slot);
    }
    print();
    EXPECT_DOUBLE_EQ(text(QStringLiteral("Room 30")).y, FirstRowY + 29 * Line8);
    EXPECT_TRUE(textList().filter(QStringLiteral("Room 31")).isEmpty());
    // 30 printed rooms of 10 sq ft each make the " 300 " total. No room row prints 300, so the
    // first match is the totals cell.
    EXPECT_EQ(text(QStringLiteral(" 300 ")).font, arialFont(10, true)); // the floor-area sum
    // The totals line must end above the disclaimer at 13050.
    EXPECT_LT(text(QStringLiteral("TOTALS")).y + Line10, 13050);
    EXPECT_EQ(printer.documents()[0].pages.size(), 1);
}

TEST_F(LoadSummaryTest, FromTheJobListTheChosenJobsRoomsAndNameArePrinted)
{
    // Job 7 has a null customer name, so its title ends in "for " with nothing after it.
    job.addJob(7, {{QStringLiteral("Customername"), FieldValue::null()}});
    // GTHL "2,001" keeps a thousands comma in the database and prints as " 2001 " in the heating
    // total, the check at 4095 below.
    job.addRooms(7, {roomRow(1, QStringLiteral("Den"), {{QStringLiteral("SQFT"), FieldValue("120")},
                                                           {QStringLiteral("QW"), FieldValue("2000")},
                                                           {QStringLiteral("GTHL"), FieldValue("2,001")}}),
                         roomRow(2, QStringLiteral("na"))});
    printedFrom = WindowName::MainMenu;
    // This open-job room must not appear when the report is printed from the job list.
    setRoom(1, {{"S", "Room of another job"}});
    JobRecord saved;
    saved.set(QStringLiteral("JobNumber"), FieldValue(7));
    saved.set(QStringLiteral("Customername"), FieldValue::null());
    print(true, &saved);

    EXPECT_EQ(text(QStringLiteral("Heat Load Summary Report for ")).font, arialFont(12, true));
    EXPECT_DOUBLE_EQ(text(QStringLiteral("Den")).y, FirstRowY);
    EXPECT_DOUBLE_EQ(text(QStringLiteral(" 2001 ")).x, 4095); // the heating loss total
    EXPECT_TRUE(textList().filter(QStringLiteral("another job")).isEmpty());
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
}

// Den has a name and nothing else. Its CFM prints " 0 ", and the totals come from Hall alone: area
// 50, heat 100 and so on. The CFM total is "--".
TEST_F(LoadSummaryTest, ARoomWithoutResultsPrintsDashesAndCountsNothing)
{
    // A room neither calculated nor sized: its cells print "--" (its floor area and tons nothing)
    // and the sums take 0.
    setRoom(1, {{"S", "Den"}});
    setRoom(2, {{"S", "Hall"}, {"SQFT", "50"}, {"QW", "100"}, {"HHEAT", "1"}, {"BL", "20"}, {"BS", "30"},
                {"BTU", "40"}, {"T", "0.5"}, {"ROOMCFM", "60"}});
    print();
    expectRow(FirstRowY,
              {{"Den", 1485}, {"--", 4230}, {"--", 5490}, {"--", 6480}, {"/", 7065}, {"--", 7110}, {"--", 8325},
               {" 0 ", 10305}},
              8, false);
    // Two room rows and a blank line come before the totals rule.
    const double totalsY = FirstRowY + 3 * Line8 + 90;
    expectRow(totalsY,
              {{"TOTALS", 1485}, {" 50 ", 3240}, {" 100 ", 4095}, {" 1 ", 5490}, {" 20 ", 6390}, {"/", 7065},
               {" 30 ", 7200}, {" 40 ", 8235}, {"0.5", 9405}, {"--", 10215}},
              10, true);
    ASSERT_EQ(printer.documents().size(), 1);
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
}

TEST_F(LoadSummaryTest, TheWorkedJobPrintsTheSameFromBothSources)
{
    saveWorkedJob(job);
    const JobRecord saved = workedJobRecord(job);
    for (bool fromJobList : {false, true}) {
        SCOPED_TRACE(fromJobList ? "job list" : "open job");
        // A fresh printer for each pass, so operations from the first pass do not count in the
        // second.
        printer = RecordingPrinter(12240);
        // The open rooms are emptied on each pass. Only the open-job pass puts the worked rooms
        // back, so the job-list pass must read them from the database.
        openJob.rooms.erase();
        openJob.header.CustomerName = QStringLiteral("Jane Smith");
        if (fromJobList)
            printedFrom = WindowName::MainMenu;
        else
            putWorkedRooms(openJob.rooms);
        print(fromJobList, &saved);

        EXPECT_EQ(text(QStringLiteral("Heat Load Summary Report for Jane Smith")).font, arialFont(12, true));
        // Halves go to the even neighbour: 5300.5 -> 5300, 5999.5 -> 6000, 1202.5 -> 1202.
        expectRow(FirstRowY,
                  {{"Living Room", 1485}, {"300", 3375}, {" 7223 ", 4230}, {" 13.13 ", 5490}, {" 1835 ", 6480},
                   {"/", 7065}, {" 7573 ", 7110}, {" 9409 ", 8325}, {"0.78", 9405}, {" 314 ", 10305}},
                  8, false);
        expectRow(FirstRowY + Line8,
                  {{"Kitchen", 1485}, {"150.5", 3375}, {" 5300 ", 4230}, {" 9.64 ", 5490}, {" 1202 ", 6480},
                   {"/", 7065}, {" 3400 ", 7110}, {" 4603 ", 8325}, {"0.38", 9405}, {" 134 ", 10305}},
                  8, false);
        expectRow(FirstRowY + 2 * Line8,
                  {{"Bedroom", 1485}, {"143.75", 3375}, {" 6000 ", 4230}, {" 10.91 ", 5490}, {" 300 ", 6480},
                   {"/", 7065}, {" 2450 ", 7110}, {" 2750 ", 8325}, {"0.23", 9405}, {" 92 ", 10305}},
                  8, false);
        // Area 300 + 150.5 = 450.5 -> 450, + 143.75 = 593.75 -> 594; the job totals of room 1.
        expectRow(FirstRowY + 4 * Line8 + 90,
                  {{"TOTALS", 1485}, {" 594 ", 3240}, {" 18523 ", 4095}, {" 33.68 ", 5490}, {" 3337 ", 6390},
                   {"/", 7065}, {" 13423 ", 7200}, {" 16762 ", 8235}, {"1.4", 9405}, {" 540 ", 10215}},
                  10, true);
        ASSERT_EQ(printer.documents().size(), 1);
        EXPECT_EQ(printer.documents()[0].pages.size(), 1);
        EXPECT_TRUE(job.dialogs->shown().isEmpty());
    }
}

// The band keeps its width of 10800, so a sheet of 13680 puts the left edge at 1440. The column at
// 765 then stands at 2205, and Tons moves from 9405 to 10125.
TEST_F(LoadSummaryTest, OnAWiderSheetTheColumnsMoveWithTheBand)
{
    RecordingPrinter wide(13680); // the band's left edge at 1440
    setRoom(1, {{"S", "Den"}});
    // This test prints on its own printer, so print(), which uses the fixture's printer, is not
    // called.
    ReportContext context = reportContext(wide, false, nullptr, QDate(2026, 3, 9));
    PrintLoadSummary(context);
    job.dialogs->showNotices(context.told); // as the print run tells them
    QHash<QString, double> xs;
    // Only the first x of each text is kept, so "CFM" is its head cell and not a later one.
    for (const PrintOperation &op : wide.operations())
        if (op.kind == PrintOperation::Kind::Text && !xs.contains(op.text))
            xs.insert(op.text, op.x);
    EXPECT_DOUBLE_EQ(xs.value(QStringLiteral("Room")), 2205);
    EXPECT_DOUBLE_EQ(xs.value(QStringLiteral("Den")), 2205);
    EXPECT_DOUBLE_EQ(xs.value(QStringLiteral("Tons")), 10125);
    // The air-flow headings stay where they stand on the sheet.
    EXPECT_DOUBLE_EQ(xs.value(QStringLiteral("CFM")), 9945);
}

} // namespace
