// The load detail report on the recording printer: one page per room, every section at its place
// in its font, the structure totals, both sources of the rooms, and what it does with values it
// cannot print and with a job that has no room. The band's left edge is 720 on the test's page.

#include "ExpectedPage.h"
#include "WorkedJob.h"

#include "reports/LoadDetailReport.h"

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

// Fixture for the load detail report. Its constructor fills in the open job's customer and the
// print note before any test runs. Tests then fill rooms, call print() and read what `printer`
// recorded, either through the page helpers here or against an ExpectedPage.
class LoadDetailTest : public ReportTest {
protected:
    // The customer name appears in the expected title, "Heat Load Detail Report for Jane Smith".
    // The note text is what each page is expected to show under the "Disclaimer" heading.
    LoadDetailTest()
    {
        printedFrom = WindowName::LoadWorksheet;
        openJob.header.CustomerName = QStringLiteral("Jane Smith");
        setNote(QStringLiteral("LoadNote"), FieldValue(QStringLiteral("Loads are estimates.")));
    }

    void print(bool fromJobList = false, const JobRecord *saved = nullptr)
    {
        // The date of 9 March 2026 is the one the expected footer states ("Prepared 3/9/2026").
        // Passing another date would make every footer comparison fail.
        ReportContext context = reportContext(printer, fromJobList, saved, QDate(2026, 3, 9));
        PrintLoadDetail(context);
        // Notices collected in context.told only reach the dialog stub here, so a test that reads
        // job.dialogs->shown() sees them only after print() has returned.
        job.dialogs->showNotices(context.told); // as the print run tells them
    }

    // The only document printed.
    const PrintDocument &document() const
    {
        // A mismatch is recorded as a failure and the test goes on with the first document. Every
        // page helper below goes through this check.
        EXPECT_EQ(printer.documents().size(), 1);
        return printer.documents().front();
    }

    // The texts of a page, in order.
    QStringList pageTexts(int page) const
    {
        // Keeps only Text items, in recorded order, as expectPage does. Indices therefore count
        // texts, not lines or other drawing operations.
        QStringList list;
        for (const PrintItem &item : document().pages.at(page))
            if (item.kind == PrintItem::Kind::Text)
                list << item.text;
        return list;
    }
    // The text printed after the label on the page.
    QString after(int page, const QString &label) const
    {
        const QStringList texts = pageTexts(page);
        // indexOf finds the first occurrence. A label that repeats on the page, such as "Inside
        // (Thermostat setting) : ", gives the value after its first use.
        const qsizetype at = texts.indexOf(label);
        EXPECT_GE(at, 0) << label.toStdString();
        // When the label is missing, or is the page's last text, the result is an empty string.
        // The EXPECT_GE above has already reported the missing label.
        return at >= 0 && at + 1 < texts.size() ? texts[at + 1] : QString();
    }
};

// Two label and value pairs at 1080 / 4680 and 5760 / 9360; a null label leaves its pair out.
void pairRow(ExpectedPage &page, const char *left, const char *leftValue, const char *right, const char *rightValue)
{
    // Offsets are from the band's left edge. With the left edge at 720, the left label lands at x
    // = 1800 and the right value at 10080.
    if (left) {
        page.at(1080, QString::fromUtf8(left));
        page.at(4680, QString::fromUtf8(leftValue));
    }
    if (right) {
        page.at(5760, QString::fromUtf8(right));
        page.at(9360, QString::fromUtf8(rightValue));
    }
    // The line advances even when both labels are null, so pairRow(page, nullptr, nullptr,
    // nullptr, nullptr) would give a blank line one height of the current font.
    page.endLine();
}

// One row of the room input table with three label and value columns. The middle pair is left out
// when b is null, and last() ends the line at the current font's line height.
void inputRow(ExpectedPage &page, const char *a, const char *av, const char *b, const char *bv, const char *c,
              const char *cv)
{
    page.at(720, QString::fromUtf8(a));
    page.at(3510, QString::fromUtf8(av));
    if (b) {
        page.at(4320, QString::fromUtf8(b));
        page.at(6840, QString::fromUtf8(bv));
    }
    page.at(7380, QString::fromUtf8(c));
    page.last(10080, QString::fromUtf8(cv));
}

// Builds page 1 text by text from the layout and compares every text's string, position and font
// with the recorded page, in order.
TEST_F(LoadDetailTest, TheFirstRoomsPageHoldsEverySectionAtItsPlace)
{
    putWorkedRooms(openJob.rooms);
    print();

    // The page width of 12240 matches the recording printer. The starting y does not matter,
    // because letterheadAndTitle sets y to 360 before anything is placed.
    ExpectedPage page(12240, 0);
    page.letterheadAndTitle(QStringLiteral("Heat Load Detail Report for Jane Smith"));
    page.font(8, false);
    page.centred(QStringLiteral("Room 1 of 3"));
    // Adds a blank line in the 8-point font between the room counter and the bold room heading.
    page.endLine();
    page.font(10, true);
    page.centred(QStringLiteral("Room Specifications: Living Room"));

    // Inputs: as stored, "--" for those that read 0.
    page.font(8, false);
    inputRow(page, "Room Length (Ft.) : ", "20", "Sq. Ft windows facing NE & NW: ", "--", "Watts Incandescent Light:",
             "300");
    inputRow(page, "Room Width (Ft.) : ", "15", "Sq. Ft windows facing South: ", "24", "Watts Flourescent Light:",
             "--");
    inputRow(page, "Room Height (Ft.) : ", "8", "Sq. Ft windows facing SE & SW: ", "--",
             "Duct Length from A/H to room:", "25");
    inputRow(page, "Exposed Wall Length (Ft.) : ", "35", "Number of Exterior Doors:", "1",
             "Number of Large Electric Motors:", "--");
    inputRow(page, "Wall against unconditioned room (Ft.) : ", "--", "Sq. Ft. Exterior Doors:", "20",
             "Average Electric Motor Horsepower:", "--");
    inputRow(page, "Sq. Ft windows facing North: ", "12", "Number of People in Room:", "4",
             "BTUH Appliance Sensible Heat:", "1200");
    // The last input row has nothing in its middle column, so only the outer two pairs are
    // expected.
    inputRow(page, "Sq. Ft windows facing E & W: ", "18", nullptr, nullptr, "BTUH Appliance Latent Heat:", "--");
    page.endLine();

    page.font(10, true);
    page.centred(QStringLiteral("Indoor/Outdoor Design Temperatures (degrees Farenheit)"));
    page.font(8, true);
    // The Summer and Winter headings share one line at the two label columns. at() keeps the line
    // and last() moves down by the bold 8-point height.
    page.at(1080, QStringLiteral("Summer:"));
    page.last(5760, QStringLiteral("Winter:"));
    page.font(8, false);
    pairRow(page, "Inside (Thermostat setting) : ", "75", "Inside (Thermostat setting) : ", "70");
    pairRow(page, "Outside (Above ground): ", "95", "Outside (Above ground : ", "5");
    pairRow(page, "Outside (Below ground): ", "72", "Outside (Below ground) : ", "38");
    pairRow(page, "Unconditioned Space : ", "88", "Unconditioned Space : ", "55");
    pairRow(page, "Above Ceiling (Attic/Crawl Space) : ", "125", "Above Ceiling (Attic/Crawl Space) : ", "15");
    pairRow(page, "Concrete Slab (Ground temperature) : ", "68", "Concrete Slab (Ground temperature) : ", "48");
    pairRow(page, "Unconditioned Basement : ", "64", "Unconditioned Basement : ", "52");
    pairRow(page, "Below Floor Crawl Space : ", "82", "Below Floor Crawl Space : ", "30");
    page.endLine();
    page.centred(QStringLiteral("Applicable Temperatures:    Above Ceiling: Attic or Crawl Space    "
                                "Below Floor: Concrete Slab    Exposed Walls: Above Ground"));

    page.font(10, true);
    // This blank line takes the 10-point bold line height, not the 8-point one, because the font
    // is switched first.
    page.endLine();
    // A quarter of what the sheet leaves beside the heading.
    const PrintFont heading{QStringLiteral("Arial"), 10, true};
    // Unlike centred(), this x uses the unrounded text width and divides by 4 in double precision.
    // A small width difference would shift only this item.
    page.onPage((12240 - printTextWidth(heading, QStringLiteral("Design Conditions"))) / 4,
                QStringLiteral("Design Conditions"));
    page.last(6300, QStringLiteral("Insulation Values (U-Factors)"));
    page.font(8, false);
    pairRow(page, "Occupant Sensible Load (BTUH per person) :", "230", "Exposed Walls (Above Ground) :", "0.08");
    pairRow(page, "Occupant Latent Load (BTUH per person) :", "200", "Exposed Walls (Below Ground) :", "0.12");
    pairRow(page, "Duct Insulation Factor :", "1.1", "Partitions :", "0.15");
    pairRow(page, "Duct Temperature Difference (Summer) :", "20", "Roof/Ceiling :", "0.04");
    pairRow(page, "Duct Temperature Difference (Winter) :", "40", "Floor (Above basement) :", "0.09");
    pairRow(page, "Humidity Difference Inside/Outside % (Summer) :", "40", "Floor (Concrete slab) :", "0.21");
    pairRow(page, "Humidity Difference Inside/Outside %(Winter) :", "30", "Floor (Between conditioned spaces) :",
            "0.33");
    pairRow(page, "Fresh Air Per Person (CFM) :", "7.5", "Doors :", "0.45");
    pairRow(page, "Air Change Factor (Air change per hour) :", "0.5", "Windows :", "0.55");
    // These last three rows have no insulation value on the right, so only their left pairs are
    // expected.
    pairRow(page, "Space Shading Factor :", "0.7", nullptr, nullptr);
    pairRow(page, "Air Handler Design Cooling (CFM per ton) :", "400", nullptr, nullptr);
    pairRow(page, "Hydronic Heat (BTUH per linear ft :", "550", nullptr, nullptr);
    page.endLine();

    // Results rounded to whole numbers, halves to the even one (412.5 -> 412, 2223.5 -> 2224).
    page.font(10, true);
    page.centred(QStringLiteral("Calculated Room Results - Summer Heat Gains"));
    page.font(8, false);
    // Result values are padded with one space on each side. The kitchen's "-12 " shows that a
    // minus sign takes the place of the leading space.
    pairRow(page, "Wall Heat Gain (BTUH) :", " 412 ", "Appliance/Elec Motor Latent Heat Gain (BTUH) :", " 800 ");
    pairRow(page, "Ceiling or Roof Heat Gain (BTUH) :", " 360 ", "Appliance/Elec Motor Sensible Heat Gain (BTUH) :",
            " 2224 ");
    pairRow(page, "Floor Heat Gain (BTUH) :", " 0 ", "Ventilation Latent Heat Gain (BTUH) :", " 1035 ");
    pairRow(page, "Glass Heat Gain (BTUH) :", " 1544 ", "Ventilation Sensible Gain (BTUH) :", " 526 ");
    pairRow(page, "Exterior Door & North Window Heat Gain (BTUH) :", " 297 ", "Summer Total Latent Heat Gain:",
            " 1835 ");
    pairRow(page, "Solar Heat Gain (BTUH) :", " 2210 ", "Summer Total Sensible Heat Gain (BTUH) :", " 7573 ");
    // This line mixes fonts. The left pair is regular and the right pair bold, all at the same y,
    // and the line advances by the bold font's height because last() runs after the switch.
    page.at(1080, QStringLiteral("Total Transmission Heat Gain (BTUH) :"));
    page.at(4680, QStringLiteral(" 4824 "));
    page.font(8, true);
    page.at(5760, QStringLiteral("TOTAL SUMMER COOLING LOAD (BTUH) :"));
    page.last(9360, QStringLiteral(" 9409 "));
    page.endLine();

    page.font(10, true);
    page.centred(QStringLiteral("Calculated Room Results - Winter Heat Losses"));
    page.font(8, false);
    pairRow(page, "Transmission Heat Losses (BTUH) :", " 5873 ", "Latent Ventilation Heat Losses (BTUH) :", " 0 ");
    pairRow(page, "Sensible Ventilation Heat Losses (BTUH) :", " 1350 ", "Hydronic Heat(Linear Ft.) :", " 13 ");
    page.font(8, true);
    // Only the right pair is printed, in bold. pairRow then ends the line with the bold 8-point
    // height.
    pairRow(page, nullptr, nullptr, "TOTAL WINTER HEATING LOAD (BTUH) :", " 7223 ");
    page.font(8, false);
    // Switches back to regular before the blank line, so the gap is the regular 8-point height.
    page.endLine();

    // Area 300 -> 450.5 rounds to 450 -> 593.75 rounds to 594; latent 1835 + 1202 + 300;
    // sensible 7573 + 3400 + 2450; the job totals of room 1.
    page.font(10, true);
    page.centred(QStringLiteral("Calculated Totals for Entire Structure"));
    page.font(8, false);
    pairRow(page, "Size of Structure (Sq. Ft.):", " 594 ", "Total Sensible Heat Gain (BTUH):", " 13423 ");
    pairRow(page, "Total Heat Loss (BTUH):", " 18523 ", "Total Cooling Gain (BTUH):", " 16762 ");
    pairRow(page, "Total Hydronic Heat (Linear Ft.):", " 33.68 ", "Total Cooling Requirement (Tons):", "1.4");
    pairRow(page, "Total Latent Heat Gain (BTUH):", " 3337 ", "Total Cooling CFM:", " 540 ");
    // The default disclaimer heading in disclaimerAndFooter is at y 13050. A body reaching that
    // far would mean the expected positions overlap the disclaimer.
    EXPECT_LT(page.y(), 13050); // the page body ends above the disclaimer

    page.disclaimerAndFooter({QStringLiteral("Loads are estimates.")});
    // Only the first page is compared item by item. The other pages are checked by text in the
    // next test.
    expectPage(document().pages.at(0), page);
}

// Three worked rooms give three pages. Each page repeats the letterhead, the structure totals, the
// note and the footer, and carries its own room's counter and heading.
TEST_F(LoadDetailTest, EachRoomHasItsPageAndEveryPageTheSameTotalsAndNote)
{
    putWorkedRooms(openJob.rooms);
    // With S of room 4 set to "na" and S of room 5 set after it, the page count of 3 asserted
    // below shows that neither slot gets a page.
    openJob.rooms[4].S = QStringLiteral("na");
    openJob.rooms[5].S = QStringLiteral("Hidden Den"); // after the first empty slot: not printed
    print();

    ASSERT_EQ(document().pages.size(), 3);
    // The last recorded operation must be EndDoc, so the document was closed after the third page.
    EXPECT_EQ(printer.operations().back().kind, PrintOperation::Kind::EndDoc);
    const char *names[] = {"Living Room", "Kitchen", "Bedroom"};
    for (int page = 0; page < 3; ++page) {
        const QStringList texts = pageTexts(page);
        // The first five texts are the four letterhead lines followed by the title.
        EXPECT_EQ(texts.mid(0, 5).join(QLatin1Char('|')),
                  QStringLiteral("Acme Heating & Cooling|12 Main St    Springfield, IL    62701|"
                                 "Phone: 555-0100    Fax: 555-0101    E-mail: office@acme.test|Lic. 4471|"
                                 "Heat Load Detail Report for Jane Smith"));
        EXPECT_TRUE(texts.contains(QStringLiteral("Room %1 of 3").arg(page + 1)));
        EXPECT_TRUE(texts.contains(QStringLiteral("Room Specifications: ") + QLatin1StringView(names[page])));
        EXPECT_EQ(after(page, QStringLiteral("Size of Structure (Sq. Ft.):")), QStringLiteral(" 594 "));
        EXPECT_EQ(after(page, QStringLiteral("Total Latent Heat Gain (BTUH):")), QStringLiteral(" 3337 "));
        // The last three texts are the disclaimer heading, the single note line and the footer, in
        // that order.
        EXPECT_EQ(texts.mid(texts.size() - 3).join(QLatin1Char('|')),
                  QStringLiteral("Disclaimer|Loads are estimates.|Prepared 3/9/2026 using Hestwick Kelvoran - "
                                 "Version 1.01"));
        // The whole page is searched as one joined string, so "Hidden" is caught even inside a
        // longer text.
        EXPECT_FALSE(texts.join(QString()).contains(QLatin1String("Hidden")));
    }

    // The kitchen: an input of 12.50 as stored, an empty one "--", halves to the even neighbour,
    // a negative gain, and the parameter choices with their own spacing.
    EXPECT_EQ(after(1, QStringLiteral("Room Length (Ft.) : ")), QStringLiteral("12.50"));
    EXPECT_EQ(after(1, QStringLiteral("Wall against unconditioned room (Ft.) : ")), QStringLiteral("--"));
    EXPECT_EQ(after(1, QStringLiteral("Wall Heat Gain (BTUH) :")), QStringLiteral(" 234 "));
    EXPECT_EQ(after(1, QStringLiteral("Ventilation Sensible Gain (BTUH) :")), QStringLiteral("-12 "));
    EXPECT_EQ(after(1, QStringLiteral("TOTAL WINTER HEATING LOAD (BTUH) :")), QStringLiteral(" 5300 "));
    EXPECT_TRUE(pageTexts(1).contains(QStringLiteral("Applicable Temperatures:    Above Ceiling: Thermostat "
                                                     "Setting    Below Floor: Thermostat Setting   Exposed Walls: "
                                                     "Below Ground")));
    // The bedroom has no choices; 5999.5 rounds to 6000.
    EXPECT_TRUE(pageTexts(2).contains(QStringLiteral("Applicable Temperatures:    ")));
    // This is the rounding case the comment above names: 5999.5 goes to the even neighbour 6000.
    EXPECT_EQ(after(2, QStringLiteral("TOTAL WINTER HEATING LOAD (BTUH) :")), QStringLiteral(" 6000 "));
}

// Printing from the job list must read the saved job's rooms, not the open job's. The open job is
// changed afterwards so that any text taken from it would show up.
TEST_F(LoadDetailTest, FromTheJobListTheChosenJobsRoomsArePrinted)
{
    // The worked job is stored first. The customer name and the S of room 1 of the open job are
    // then changed, so the expected "Jane Smith" and "Living Room" can only come from the saved
    // record.
    saveWorkedJob(job);
    printedFrom = WindowName::MainMenu;
    openJob.header.CustomerName = QStringLiteral("Customer of the open job");
    openJob.rooms[1].S = QStringLiteral("Room of another job");
    const JobRecord saved = workedJobRecord(job);
    print(true, &saved);

    ASSERT_EQ(document().pages.size(), 3);
    // Index 4 is the title, after the four letterhead lines.
    EXPECT_EQ(pageTexts(0).at(4), QStringLiteral("Heat Load Detail Report for Jane Smith"));
    EXPECT_TRUE(pageTexts(0).contains(QStringLiteral("Room Specifications: Living Room")));
    EXPECT_EQ(after(0, QStringLiteral("TOTAL SUMMER COOLING LOAD (BTUH) :")), QStringLiteral(" 9409 "));
    EXPECT_EQ(after(0, QStringLiteral("Total Heat Loss (BTUH):")), QStringLiteral(" 18523 "));
    EXPECT_EQ(after(2, QStringLiteral("Size of Structure (Sq. Ft.):")), QStringLiteral(" 594 "));
    // A saved job keeps "na" for a room without choices.
    EXPECT_TRUE(pageTexts(2).contains(QStringLiteral("Applicable Temperatures:    na")));
    // A successful print from the job list raises no notice.
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
}

// Values in room 1 that are empty, malformed, or too large for single precision print as "--".
// That room's results are also left out of the structure totals shown on every page.
TEST_F(LoadDetailTest, ValuesThatAreNoNumbersPrintDashesAndCountNothing)
{
    putWorkedRooms(openJob.rooms);
    RoomRecord &room = openJob.rooms[1];
    room.WQ = QString();           // empty
    room.QR = QStringLiteral("na"); // not a number
    room.BTU = QStringLiteral("12abc");
    room.QW = QStringLiteral("1E+39"); // beyond single precision
    room.TOTALCFM = QStringLiteral("x");
    room.BL = QStringLiteral("abc"); // counts 0 in the latent sum
    room.SQFT = QString();
    print();

    // Room 1 is printed on page 0, so its own values are checked there.
    ASSERT_EQ(document().pages.size(), 3);
    EXPECT_EQ(after(0, QStringLiteral("Wall Heat Gain (BTUH) :")), QStringLiteral("--"));
    EXPECT_EQ(after(0, QStringLiteral("Ceiling or Roof Heat Gain (BTUH) :")), QStringLiteral("--"));
    EXPECT_EQ(after(0, QStringLiteral("TOTAL SUMMER COOLING LOAD (BTUH) :")), QStringLiteral("--"));
    EXPECT_EQ(after(0, QStringLiteral("TOTAL WINTER HEATING LOAD (BTUH) :")), QStringLiteral("--"));
    EXPECT_EQ(after(0, QStringLiteral("Summer Total Latent Heat Gain:")), QStringLiteral("--"));
    // A room whose results are not all numbers keeps none: the structure totals are the other
    // rooms' (5300.5 + 5999.5 BTUH, 9.64 + 10.91 ft, 4603 + 2750.49 BTUH), the returns none.
    EXPECT_EQ(after(0, QStringLiteral("Total Heat Loss (BTUH):")), QStringLiteral(" 11300 "));
    // 9.64 + 10.91 = 20.55, printed with two decimals.
    EXPECT_EQ(after(0, QStringLiteral("Total Hydronic Heat (Linear Ft.):")), QStringLiteral(" 20.55 "));
    // 4603 + 2750.49 = 7353.49, printed as the whole number 7353.
    EXPECT_EQ(after(0, QStringLiteral("Total Cooling Gain (BTUH):")), QStringLiteral(" 7353 "));
    EXPECT_EQ(after(0, QStringLiteral("Total Cooling CFM:")), QStringLiteral("--"));
    // These totals are read on page 1 to show that the reduced totals appear on every page, not
    // just on the page of the broken room.
    EXPECT_EQ(after(1, QStringLiteral("Total Latent Heat Gain (BTUH):")), QStringLiteral(" 1502 "));
    EXPECT_EQ(after(1, QStringLiteral("Size of Structure (Sq. Ft.):")), QStringLiteral(" 294 "));
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
}

// When room 1 has no usable name, whether empty or "na", the report begins no document even if a
// later room is named. One OK notice is shown instead, from the open job and from the job list
// alike.
TEST_F(LoadDetailTest, WithoutARoomNothingIsPrintedAndTheUserIsTold)
{
    struct Case {
        const char *label;
        const char *firstName;
        bool fromJobList;
    };
    const Case cases[] = {
        {"open job, room 1 unnamed", "", false},
        {"open job, room 1 na", "na", false},
        {"job list, no named room", "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh printer for each case, so operations recorded by an earlier case cannot hide a
        // print in this one.
        RecordingPrinter fresh(12240);
        job.dialogs->clear();
        // Clears all rooms of the open job, so only the two slots set below hold values.
        openJob.rooms.erase();
        openJob.rooms[1].S = QString::fromUtf8(c.firstName);
        // Room 2 carries a name, so the empty result shows that a named second room alone does not
        // start the report.
        openJob.rooms[2].S = QStringLiteral("Den");
        JobRecord saved;
        if (c.fromJobList) {
            // Job 40 is put in the jobs database with room 1 "na" and room 2 "Den". The saved
            // record holds only its JobNumber, which is what the job list path reads the rooms by.
            job.addJob(40, {});
            job.addRooms(40, {roomRow(1, QStringLiteral("na")), roomRow(2, QStringLiteral("Den"))});
            saved.set(QStringLiteral("JobNumber"), FieldValue(40));
        }
        ReportContext context = reportContext(fresh, c.fromJobList, c.fromJobList ? &saved : nullptr, QDate(2026, 3, 9));
        PrintLoadDetail(context);
        job.dialogs->showNotices(context.told); // as the print run tells them
        // No operation at all was recorded, not even a StartDoc, and the printer is not left
        // printing.
        EXPECT_TRUE(fresh.operations().isEmpty());
        EXPECT_FALSE(fresh.isPrinting());
        ASSERT_EQ(job.dialogs->shown().size(), 1);
        EXPECT_EQ(job.dialogs->shown()[0].text, QStringLiteral("There is no data to print."));
        EXPECT_EQ(job.dialogs->shown()[0].title, QStringLiteral("Print Reports"));
        EXPECT_EQ(job.dialogs->shown()[0].buttons, Buttons::OK);
        // Deletes job 40 and its rooms again, so the jobs database is back to its earlier content
        // before the next case or test.
        if (c.fromJobList) {
            Database db = Database::open(job.folder.jobsDatabase());
            db.execute(QStringLiteral("DELETE FROM \"Rooms\" WHERE \"JobNumber\" = 40"));
            db.execute(QStringLiteral("DELETE FROM \"Projects\" WHERE \"JobNumber\" = 40"));
        }
    }
}

// Without the PrintText table the note cannot be read. The report still prints every page, with
// one error message and a blank note line in place of the text.
TEST_F(LoadDetailTest, TheNoteIsReadOnceAndAFailedReadLeavesNoStaleText)
{
    putWorkedRooms(openJob.rooms);
    {
        // The inner block ends the db object's scope before print() runs.
        Database db = Database::open(job.folder.settingsDatabase());
        db.execute(QStringLiteral("DROP TABLE \"PrintText\""));
    }
    print();
    // One message for the whole report, and the same blank note line on every page.
    ASSERT_EQ(job.dialogs->shown().size(), 1);
    EXPECT_TRUE(job.dialogs->shown()[0].text.startsWith(QLatin1String("Error getting job data: ")));
    for (int page = 0; page < 3; ++page) {
        const QStringList texts = pageTexts(page);
        // Counted from the end because the footer is always the last text. The disclaimer heading
        // and the note line come just before it.
        EXPECT_EQ(texts.at(texts.size() - 3), QStringLiteral("Disclaimer"));
        EXPECT_EQ(texts.at(texts.size() - 2), QStringLiteral(" "));
    }
}

} // namespace
