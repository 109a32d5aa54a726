// The duct sizing report on the recording printer: one page per room with the room's values, its
// runs and returns, the job's central returns, the size tables that duct sizing uses, the room's
// duct note and the duct note, from both sources, and the mends of its faults. The band's left
// edge is 720 on the test's page.

#include "ExpectedPage.h"
#include "WorkedJob.h"

#include "engine/EngineFixture.h"
#include "reports/DuctSizingReport.h"

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

class DuctSizingTest : public ReportTest {
protected:
    // Unless a test changes it, every print comes from the duct worksheet for the open job, with
    // the recognisable size tables and a duct note stored under "DuctNote" that closes every page.
    DuctSizingTest()
    {
        printedFrom = WindowName::DuctWorksheet;
        openJob.header.CustomerName = QStringLiteral("Jane Smith");
        settings.ductSizes = recognisableDuctSizes();
        setNote(QStringLiteral("DuctNote"), FieldValue(QStringLiteral("Sizes assume flex duct.")));
    }

    // By default the print runs from the open job with no chosen record; the fixed date keeps the
    // footer's "Prepared" line the same on every run.
    void print(bool fromJobList = false, const JobRecord *saved = nullptr)
    {
        ReportContext context = reportContext(printer, fromJobList, saved, QDate(2026, 3, 9));
        PrintDuctSizing(context);
        // Notices are only collected during printing; showing them afterwards lets the tests count
        // dialogs as a real run would leave them.
        job.dialogs->showNotices(context.told); // as the print run tells them
    }

    const PrintDocument &document() const
    {
        // Expects exactly one printed document and returns the first.
        EXPECT_EQ(printer.documents().size(), 1);
        return printer.documents().front();
    }
    QList<PrintItem> pageTexts(int page) const
    {
        // pages.at(page) needs the page to exist, so tests check the page count before reading
        // past page 0.
        QList<PrintItem> list;
        for (const PrintItem &item : document().pages.at(page))
            if (item.kind == PrintItem::Kind::Text)
                list << item;
        return list;
    }
    QStringList pageStrings(int page) const
    {
        QStringList list;
        for (const PrintItem &item : pageTexts(page))
            list << item.text;
        return list;
    }
    // The item printed after the label on the page.
    PrintItem after(int page, const QString &label) const
    {
        // Returns the whole next item, not just its text, so tests can also check its font and
        // position; a missing label fails the test and gives a default item.
        const QList<PrintItem> texts = pageTexts(page);
        for (qsizetype i = 0; i + 1 < texts.size(); ++i)
            if (texts[i].text == label)
                return texts[i + 1];
        ADD_FAILURE() << "no " << label.toStdString();
        return {};
    }
};

// A row of the room values (right value at 8930) or of the duct sizes (8920); a null label leaves
// its pair out.
void pairRow(ExpectedPage &page, const char *left, const char *leftValue, const char *right, const char *rightValue,
             double rightValueX)
{
    // The left label stands at 1440 with its value at 4140, and the right label always at 5870;
    // only the right value's x changes between blocks.
    if (left) {
        page.at(1440, QString::fromUtf8(left));
        page.at(4140, QString::fromUtf8(leftValue));
    }
    page.at(5870, QString::fromUtf8(right));
    page.last(rightValueX, QString::fromUtf8(rightValue));
}

// A centred bold title, a blank line, then the ducts and grilles headings twice: at 1620 and 3420
// for the left half, at 7670 and 9470 for the right half.
void sizeTableHeadings(ExpectedPage &page, const QString &title, const QString &ducts, const QString &grilles)
{
    page.font(10, true);
    page.centred(title);
    page.font(8, true);
    page.endLine();
    page.at(1620, ducts);
    page.at(3420, grilles);
    page.at(7670, ducts);
    page.last(9470, grilles);
    page.font(8, false);
}

void band(ExpectedPage &page, double labelX, const QString &label, const QString &duct, const QString &grille)
{
    page.at(labelX, label);
    // The label's x picks the half: 180 puts the sizes at 1620 and 3420, and any other x at 7670
    // and 9470. The line is not ended here, so callers can put two bands on one line.
    page.at(labelX == 180 ? 1620 : 7670, duct);
    page.at(labelX == 180 ? 3420 : 9470, grille);
}

TEST_F(DuctSizingTest, TheFirstRoomsPageHoldsEveryBlockAtItsPlace)
{
    putWorkedRooms(openJob.rooms);
    // A size the tables do not give (Null) prints "--"; an empty one prints nothing.
    settings.ductSizes.ReturnGrilleSizes[22] = std::nullopt;
    settings.ductSizes.ReturnGrilleSizes[21] = QString();
    print();

    ExpectedPage page(12240, 0);
    page.letterheadAndTitle(QStringLiteral("Duct Sizing Report for Jane Smith"));
    page.font(8, false);
    // Each page is numbered against the count of rooms printed.
    page.centred(QStringLiteral("Room 1 of 3"));
    page.endLine();

    page.font(10, true);
    page.at(1440, QStringLiteral("Room Specifications: Living Room"));
    page.last(5870, QStringLiteral("Calculated Results and Default Values"));
    page.font(8, false);
    page.endLine();
    pairRow(page, "Room Length (Ft.) : ", "20", "Area of Room (Square Feet.) : ", "300", 8930);
    pairRow(page, "Room Height :", "8", "Area of Room (Cubic Feet) : ", "2400", 8930);
    // Loads print with a space on each side of the number.
    pairRow(page, "Room Width (Ft.) : ", "15", "Heating BTUH This Room : ", " 7223 ", 8930);
    // Sized with the design CFM per ton: the cooling load, the CFM per ton and the minimum
    // air-handler CFM in bold.
    page.font(8, true);
    pairRow(page, "COOLING BTUH THIS ROOM :", " 9409 ", "Air Handler Design CFM Per Ton : ", "400", 8930);
    pairRow(page, nullptr, nullptr, "Minimum Air Handler CFM : ", "540", 8930);
    pairRow(page, nullptr, nullptr, "CFM FOR THIS ROOM : ", "314", 8930);
    page.endLine();
    page.endLine();

    page.font(10, true);
    page.at(1440, QStringLiteral("Single Run Room Duct and Grill Size"));
    page.last(5870, QStringLiteral("Multiple Run Room Duct and Grill Size"));
    page.font(8, false);
    page.endLine();
    page.at(1440, QStringLiteral("Supply Round Duct Size (In.) : "));
    page.at(4140, QStringLiteral("8"));
    page.last(5870, QStringLiteral("(To keep room supply CFM under 200 per run) "));
    pairRow(page, "Supply Grill Size (In.) : ", "12x6", "Supply Round Duct Size (In.) : ", "6", 8920);
    pairRow(page, "Return Round Duct Size (In.) : ", "10", "Supply Grill Size (In.) : ", "10x6", 8920);
    pairRow(page, "Return Grill Size (In.) : ", "14x8", "Number of Runs Required : ", "2", 8920);
    pairRow(page, nullptr, nullptr, "CFM per run : ", "157", 8920);
    page.endLine();
    page.endLine();

    page.font(10, true);
    page.at(1440, QStringLiteral("Single Central Return Air Duct and Grill Size"));
    page.last(5870, QStringLiteral("Multiple Central Return Air Duct and Grill Size"));
    page.font(8, false);
    page.endLine();
    pairRow(page, "Return Duct Size (In.) : ", "12", "Return Duct Size (In.) : ", "10", 8920);
    pairRow(page, "Return Grill Size (In.) : ", "20x12", "Return Grill Size (In.) : ", "14x8", 8920);
    pairRow(page, nullptr, nullptr, "Number of Runs Required : ", "2", 8920);
    pairRow(page, nullptr, nullptr, "CFM per run : ", "270", 8920);
    page.endLine();
    page.endLine();

    // The tables duct sizing uses: supply band k has duct "<k+3> in" and grille "<k+9>x6",
    // return band k duct "<k+5> in R" and grille "<k+11>x12".
    const auto supplyBand = [&](int k, double x) {
        band(page, x, QString::fromLatin1(SupplyBandLabels[k - 1]), QStringLiteral("%1 in").arg(k + 3),
             QStringLiteral("%1x6").arg(k + 9));
    };
    sizeTableHeadings(page, QStringLiteral("Duct Sizing Specifications - Supply"), QStringLiteral("Supply Ducts"),
                      QStringLiteral("Supply Grills"));
    // Supply bands 1 to 4 fill the left half and bands 6 to 9 the right half of the same lines,
    // then band 5 stands alone; the first line pairs band 1 ("4 in", "10x6") with band 6 ("9 in",
    // "15x6").
    for (int row = 1; row <= 4; ++row) {
        supplyBand(row, 180);
        supplyBand(row + 5, 5870);
        page.endLine();
    }
    supplyBand(5, 180);
    page.endLine();
    page.endLine();

    const auto returnBand = [&](int k, double x) {
        // The expected grilles follow the two changes made above: band 23 reads "--" and band 22
        // is empty.
        band(page, x, QString::fromLatin1(ReturnBandLabels[k - 1]), QStringLiteral("%1 in R").arg(k + 5),
             k == 23   ? QStringLiteral("--")
             : k == 22 ? QString()
                       : QStringLiteral("%1x12").arg(k + 11));
    };
    sizeTableHeadings(page, QStringLiteral("Duct Sizing Specifications - Returns"), QStringLiteral("Return Ducts"),
                      QStringLiteral("Return Grills"));
    // Return bands 1 to 11 sit beside bands 13 to 23, then band 12 stands alone; the eleventh line
    // pairs band 11 with band 23, whose grille is "--".
    for (int row = 1; row <= 11; ++row) {
        returnBand(row, 180);
        returnBand(row + 12, 5870);
        page.endLine();
    }
    returnBand(12, 180);
    page.endLine();
    // Checked before setY, because the notes start at 11880 however long the tables are, and an
    // overlap would go unseen after that.
    EXPECT_LT(page.y(), 11880); // the tables end above the room's notes

    page.setY(11880);
    page.font(10, true);
    page.centred(QStringLiteral("Room Notes"));
    page.endLine();
    page.font(8, false);
    // The first worked room's own note is the only line under the heading.
    page.last(5760, QStringLiteral("Run along the north joist bay"));

    // The page closes with the disclaimer, the duct note set up by the fixture, and the footer.
    page.disclaimerAndFooter({QStringLiteral("Sizes assume flex duct.")});
    expectPage(document().pages.at(0), page);
}

TEST_F(DuctSizingTest, EachRoomHasItsPageWithItsOwnSizesAndTheJobsReturns)
{
    putWorkedRooms(openJob.rooms);
    print();
    ASSERT_EQ(document().pages.size(), 3);
    // The document must be ended once the last room's page is done.
    EXPECT_EQ(printer.operations().back().kind, PrintOperation::Kind::EndDoc);
    for (int page = 0; page < 3; ++page) {
        const QStringList texts = pageStrings(page);
        EXPECT_EQ(texts.at(4), QStringLiteral("Duct Sizing Report for Jane Smith"));
        EXPECT_EQ(texts.at(5), QStringLiteral("Room %1 of 3").arg(page + 1));
        EXPECT_EQ(after(page, QStringLiteral("Single Central Return Air Duct and Grill Size")).text,
                  QStringLiteral("Multiple Central Return Air Duct and Grill Size"));
        // Joined with '|' so one comparison covers the disclaimer, the duct note and the prepared
        // line at the end of every page.
        EXPECT_EQ(texts.mid(texts.size() - 3).join(QLatin1Char('|')),
                  QStringLiteral("Disclaimer|Sizes assume flex duct.|Prepared 3/9/2026 using Hestwick Kelvoran - "
                                 "Version 1.01"));
    }

    // The kitchen was sized with an adjusted CFM per ton: its label bold, the value and the
    // minimum air-handler CFM regular; one run, so no multiple-run sizes; no duct note.
    const PrintItem adjusted = after(1, QStringLiteral("COOLING BTUH THIS ROOM :"));
    // After the cooling load's value comes the CFM per ton label; for this room it must read
    // "Adjusted ..." in bold while its value stays regular.
    EXPECT_EQ(adjusted.text, QStringLiteral(" 4603 "));
    const PrintItem label = after(1, QStringLiteral(" 4603 "));
    EXPECT_EQ(label.text, QStringLiteral("Adjusted Air Handler CFM Per Ton : "));
    EXPECT_EQ(label.font, arialFont(8, true));
    EXPECT_EQ(after(1, label.text).text, QStringLiteral("350"));
    EXPECT_EQ(after(1, label.text).font, arialFont(8, false));
    EXPECT_EQ(after(1, QStringLiteral("Minimum Air Handler CFM : ")).font, arialFont(8, false));
    EXPECT_EQ(after(1, QStringLiteral("CFM FOR THIS ROOM : ")).font, arialFont(8, true));
    EXPECT_EQ(after(1, QStringLiteral("Heating BTUH This Room : ")).text, QStringLiteral(" 5300 "));
    EXPECT_EQ(after(1, QStringLiteral("Room Length (Ft.) : ")).text, QStringLiteral("12.50"));
    // With one run there are no multiple-run sizes, so both print "--".
    EXPECT_EQ(after(1, QStringLiteral("Number of Runs Required : ")).text, QStringLiteral("--"));
    EXPECT_EQ(after(1, QStringLiteral("CFM per run : ")).text, QStringLiteral("--"));
    const QStringList kitchen = pageStrings(1);
    // With no room note, the notes heading is followed directly by the disclaimer.
    EXPECT_EQ(kitchen.at(kitchen.indexOf(QStringLiteral("Room Notes")) + 1), QStringLiteral("Disclaimer"));
    // 5999.5 rounds to the even 6000.
    EXPECT_EQ(after(2, QStringLiteral("Heating BTUH This Room : ")).text, QStringLiteral(" 6000 "));
}

// From the job list the saved record's rooms are printed, and the title takes the saved customer,
// not the name given to the open job.
TEST_F(DuctSizingTest, FromTheJobListTheChosenJobsRoomsArePrinted)
{
    saveWorkedJob(job);
    printedFrom = WindowName::MainMenu;
    openJob.header.CustomerName = QStringLiteral("Customer of the open job");
    const JobRecord saved = workedJobRecord(job);
    print(true, &saved);

    ASSERT_EQ(document().pages.size(), 3);
    EXPECT_EQ(pageStrings(0).at(4), QStringLiteral("Duct Sizing Report for Jane Smith"));
    EXPECT_EQ(after(0, QStringLiteral("CFM FOR THIS ROOM : ")).text, QStringLiteral("314"));
    EXPECT_EQ(after(0, QStringLiteral("Room Notes")).text, QStringLiteral("Run along the north joist bay"));
    // A saved empty size is "0", which prints "--" like the empty one.
    EXPECT_EQ(after(1, QStringLiteral("Supply Round Duct Size (In.) : ")).text, QStringLiteral("7"));
    EXPECT_EQ(after(2, QStringLiteral("CFM per run : ")).text, QStringLiteral("--"));
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
}

// Both loads print as whole numbers with halves going to the even neighbour, also past 32767:
// 32767.5 gives 32768, 40000.5 gives 40000, 125001.5 gives 125002 and 2.5 gives 2; a zero or a
// non-number prints "--".
TEST_F(DuctSizingTest, HeatingLoadsBeyondSixteenBitsAreRoundedInFull)
{
    struct Case {
        const char *load, *printed;
    };
    const Case cases[] = {{"32767.5", " 32768 "}, {"40000.5", " 40000 "}, {"125001.5", " 125002 "},
                          {"2.5", " 2 "},         {"0", "--"},             {"na", "--"}};
    for (const Case &c : cases) {
        RecordingPrinter fresh(12240);
        openJob.rooms.erase();
        setRoomMembers(openJob.rooms[1], {{"S", "Hall"}, {"QW", c.load}, {"BTU", c.load}});
        writeWhole(openJob.rooms[1]);
        ReportContext context = reportContext(fresh, false, nullptr, QDate(2026, 3, 9));
        PrintDuctSizing(context);
        job.dialogs->showNotices(context.told); // as the print run tells them
        ASSERT_EQ(fresh.documents().size(), 1) << c.load;
        const QList<PrintItem> &items = fresh.documents()[0].pages[0];
        for (const char *label : {"Heating BTUH This Room : ", "COOLING BTUH THIS ROOM :"}) {
            qsizetype at = 0;
            // A linear scan over this page's items; the value must be the item that directly
            // follows the label.
            while (at < items.size() && items[at].text != QLatin1StringView(label))
                ++at;
            ASSERT_LT(at + 1, items.size()) << label;
            EXPECT_EQ(items[at + 1].text, QString::fromLatin1(c.printed)) << c.load << " " << label;
        }
    }
}

// The CFM per ton a room was sized with: its design value unless the system-size adjustment
// changed it; a room not yet saved keeps no DUCTCFM, which stands for its own HCFM as a save
// stores it. The adjustment gives a room the same value for both: one other than the job's
// design CFM per ton (400 here) is the adjusted one.
TEST_F(DuctSizingTest, TheCfmPerTonIsAdjustedOnlyWhereTheAdjustmentChangedIt)
{
    struct Case {
        const char *hcfm, *ductcfm, *label, *printed;
    };
    // Traced: HCFM 400 with DUCTCFM 400 or empty matches the design's 400 and prints the design
    // label; DUCTCFM 350 prints the adjusted label even when HCFM is empty; 531 for both differs
    // from 400 and so counts as adjusted.
    const Case cases[] = {{"400", "400", "Air Handler Design CFM Per Ton : ", "400"},
                          {"400", "", "Air Handler Design CFM Per Ton : ", "400"},
                          {"400", "350", "Adjusted Air Handler CFM Per Ton : ", "350"},
                          {"", "350", "Adjusted Air Handler CFM Per Ton : ", "350"},
                          {"531", "531", "Adjusted Air Handler CFM Per Ton : ", "531"}};
    openJob.conditions.HCFM = QStringLiteral("400");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.hcfm) + " / " + c.ductcfm);
        RecordingPrinter fresh(12240);
        openJob.rooms.erase();
        setRoomMembers(openJob.rooms[1], {{"S", "Hall"}, {"QW", "5300"}, {"BTU", "4603"}, {"HCFM", c.hcfm},
                                          {"DUCTCFM", c.ductcfm}});
        writeWhole(openJob.rooms[1]);
        ReportContext context = reportContext(fresh, false, nullptr, QDate(2026, 3, 9));
        PrintDuctSizing(context);
        ASSERT_EQ(fresh.documents().size(), 1);
        const QList<PrintItem> &items = fresh.documents()[0].pages[0];
        qsizetype at = 0;
        // The cooling load " 4603 " anchors the search, since the CFM per ton label and its value
        // come straight after it.
        while (at < items.size() && items[at].text != QStringLiteral(" 4603 "))
            ++at;
        ASSERT_LT(at + 2, items.size());
        EXPECT_EQ(items[at + 1].text, QLatin1String(c.label));
        EXPECT_EQ(items[at + 2].text, QLatin1String(c.printed));
    }
}

// With the PrintText table dropped, the note read fails, yet all three pages still print with a
// single Database Error notice.
TEST_F(DuctSizingTest, AFailedNoteReadPrintsNoLeftoverText)
{
    putWorkedRooms(openJob.rooms);
    {
        Database db = Database::open(job.folder.settingsDatabase());
        db.execute(QStringLiteral("DROP TABLE \"PrintText\""));
    }
    print();
    ASSERT_EQ(job.dialogs->shown().size(), 1); // read once, for the first page
    EXPECT_EQ(job.dialogs->shown()[0].title, QStringLiteral("Database Error"));
    for (int page = 0; page < 3; ++page) {
        const QStringList texts = pageStrings(page);
        EXPECT_EQ(texts.count(QStringLiteral("Room Notes")), 1);
        EXPECT_EQ(texts.at(texts.size() - 3), QStringLiteral("Disclaimer"));
        // The duct note's line holds a single space, so no text left over from an earlier read
        // shows up.
        EXPECT_EQ(texts.at(texts.size() - 2), QStringLiteral(" "));
    }
}

TEST_F(DuctSizingTest, ALongRoomNoteIsWrappedWithinTheBand)
{
    putWorkedRooms(openJob.rooms);
    const QString longNote =
        QStringLiteral("Supply run crosses the garage ceiling: insulate to R-8 and seal every joint with mastic; "
                       "the return grille goes high on the inside wall, clear of the door swing.");
    openJob.rooms[1].DUCTNOTE = longNote;
    openJob.rooms[2].DUCTNOTE = QStringLiteral("First line\r\nSecond line");
    print();

    const double left = 720;
    // The band is 10800 wide from the 720 edge, so every wrapped line, measured without its
    // surrounding spaces, must end at or before 11520.
    const double right = left + 10800;
    // Collects the items between the "Room Notes" heading and the disclaimer; the flag is set
    // after the item is tested, so the heading itself is not collected.
    const auto noteLines = [&](int page) {
        QList<PrintItem> lines;
        bool inNotes = false;
        for (const PrintItem &item : pageTexts(page)) {
            if (item.text == QLatin1String("Disclaimer"))
                break;
            if (inNotes)
                lines << item;
            inNotes = inNotes || item.text == QLatin1String("Room Notes");
        }
        return lines;
    };
    const QList<PrintItem> lines = noteLines(0);
    ASSERT_GE(lines.size(), 2);
    QString joined;
    for (const PrintItem &line : lines) {
        EXPECT_DOUBLE_EQ(line.x, left + 765);
        EXPECT_LE(line.x + printTextWidth(line.font, line.text.trimmed()), right) << line.text.toStdString();
        EXPECT_LT(line.y, 13050); // above the disclaimer
        joined += line.text;
    }
    // The joined lines give back the note exactly, so the wrapping only splits the text and
    // neither drops nor adds a character.
    EXPECT_EQ(joined, longNote);

    const QList<PrintItem> kitchen = noteLines(1);
    ASSERT_EQ(kitchen.size(), 2);
    // The CR LF starts a new line and does not itself print.
    EXPECT_EQ(kitchen[0].text, QStringLiteral("First line"));
    EXPECT_EQ(kitchen[1].text, QStringLiteral("Second line"));
}

TEST_F(DuctSizingTest, WithoutARoomNothingIsPrintedAndTheUserIsTold)
{
    // From the open job only slot 2 is named; from the job list, job 41 has rooms "na" and "Den".
    // Neither source may reach the printer, and each shows one notice titled "Print Reports".
    for (bool fromJobList : {false, true}) {
        SCOPED_TRACE(fromJobList ? "job list" : "open job");
        RecordingPrinter fresh(12240);
        // Cleared on each pass so that the single expected notice is counted per source.
        job.dialogs->clear();
        openJob.rooms.erase();
        openJob.rooms[2].S = QStringLiteral("Den");
        JobRecord saved;
        if (fromJobList) {
            job.addJob(41, {});
            job.addRooms(41, {roomRow(1, QStringLiteral("na")), roomRow(2, QStringLiteral("Den"))});
            saved.set(QStringLiteral("JobNumber"), FieldValue(41));
        }
        ReportContext context = reportContext(fresh, fromJobList, fromJobList ? &saved : nullptr, QDate(2026, 3, 9));
        PrintDuctSizing(context);
        job.dialogs->showNotices(context.told); // as the print run tells them
        EXPECT_TRUE(fresh.operations().isEmpty());
        ASSERT_EQ(job.dialogs->shown().size(), 1);
        EXPECT_EQ(job.dialogs->shown()[0].text, QStringLiteral("There is no data to print."));
        EXPECT_EQ(job.dialogs->shown()[0].title, QStringLiteral("Print Reports"));
    }
}

// Job 42 is added with no rooms, and its room table cannot be read: a Database Error notice comes
// first, then the no-data notice, and the printer gets nothing.
TEST_F(DuctSizingTest, ARoomTableThatCannotBeReadIsNamedBeforeTheNoDataMessage)
{
    job.addJob(42, {});
    printedFrom = WindowName::MainMenu;
    JobRecord saved;
    saved.set(QStringLiteral("JobNumber"), FieldValue(42));
    print(true, &saved);
    EXPECT_TRUE(printer.operations().isEmpty());
    ASSERT_EQ(job.dialogs->shown().size(), 2);
    EXPECT_TRUE(job.dialogs->shown()[0].text.startsWith(QLatin1String("Error getting job data: ")));
    EXPECT_EQ(job.dialogs->shown()[0].title, QStringLiteral("Database Error"));
    EXPECT_EQ(job.dialogs->shown()[1].text, QStringLiteral("There is no data to print."));
}

} // namespace
