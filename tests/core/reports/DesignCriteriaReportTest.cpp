// The design criteria report on the recording printer: the job's saved design values, the size
// tables duct sizing uses and the four closing lines, from the job list and from inside a job,
// and a job never saved. The band's left edge is 720 on the test's page.

#include "ExpectedPage.h"
#include "WorkedJob.h"

#include "engine/EngineFixture.h"
#include "jobstore/StoredJob.h"
#include "reports/DesignCriteriaReport.h"

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

class DesignCriteriaTest : public ReportTest {
protected:
    // The constructor puts the recognisable size tables into the settings, saves the worked job
    // and keeps its record in saved, so each test can print either from that record or from the
    // open job.
    DesignCriteriaTest()
    {
        // Set before any print so the size-table part of the report shows values the tests can
        // predict band by band: supply band k reads "<k+3> in", so band 1 reads "4 in".
        settings.ductSizes = recognisableDuctSizes();
        saveWorkedJob(job);
        // A member, so the record lives for the whole test and its address can be passed as the
        // chosen job.
        saved = workedJobRecord(job);
    }

    // fromJobList picks whether the report is asked for from the job list, with record as the
    // chosen job, or from inside the open job; a null record stands for no chosen or never-saved
    // job. The date is fixed so the output does not depend on the day the test runs.
    void print(bool fromJobList, const JobRecord *record)
    {
        ReportContext context = reportContext(printer, fromJobList, record, QDate(2026, 3, 9));
        PrintDesignCriteria(context);
        // The print routine only collects its notices in context.told; passing them to the dialogs
        // afterwards lets the tests check job.dialogs->shown() as a real print run would leave it.
        job.dialogs->showNotices(context.told); // as the print run tells them
    }

    // Returns only the text items of the first page of the printed document, in printing order, so
    // the tests can index them; index 4 is the title line. Any document count other than one fails
    // the test, and value(0) yields an empty list when nothing was printed.
    QList<PrintItem> texts() const
    {
        EXPECT_EQ(printer.documents().size(), 1);
        QList<PrintItem> list;
        for (const PrintItem &item : printer.documents().value(0).pages.value(0))
            if (item.kind == PrintItem::Kind::Text)
                list << item;
        return list;
    }
    // Returns the text of the item that follows the first one equal to label, which on this report
    // is the value printed beside it. A missing label, or one that is the last item, fails the
    // test and gives an empty string.
    QString after(const QString &label) const
    {
        const QList<PrintItem> items = texts();
        for (qsizetype i = 0; i + 1 < items.size(); ++i)
            if (items[i].text == label)
                return items[i + 1].text;
        ADD_FAILURE() << "no " << label.toStdString();
        return {};
    }

    JobRecord saved;
};

// Adds one line of the expected page: the left label at the band's edge (720) and its value at
// 4680, then, when right is given, a second label at 6050 and its value at 9720. Without a right
// pair, the left value is the line's final item and goes through page.last.
void row(ExpectedPage &page, const char *left, const char *leftValue, const char *right = nullptr,
         const char *rightValue = nullptr)
{
    page.at(720, QString::fromUtf8(left));
    if (!right) {
        page.last(4680, QString::fromUtf8(leftValue));
        return;
    }
    page.at(4680, QString::fromUtf8(leftValue));
    page.at(6050, QString::fromUtf8(right));
    page.last(9720, QString::fromUtf8(rightValue));
}

// Printed from the job list with the saved job chosen, the whole first page must match item by
// item: temperatures, design conditions beside the U-factors, both size tables and the closing
// lines.
TEST_F(DesignCriteriaTest, TheSavedJobsValuesAndTheSizeTablesStandAtTheirPlaces)
{
    printedFrom = WindowName::MainMenu;
    print(true, &saved);

    // Built with the same 12240 width that the recording printers in these tests use.
    ExpectedPage page(12240, 0);
    page.letterheadAndTitle(QStringLiteral("Project Default Calculation Values for Jane Smith"));
    page.font(10, true);
    page.endLine();
    page.centred(QStringLiteral("Indoor/Outdoor Design Temperatures (Degrees Farenheit)"));
    page.font(8, true);
    page.at(1820, QStringLiteral("Summer"));
    page.last(7740, QStringLiteral("Winter"));
    page.font(8, false);
    row(page, "Inside (Thermostat setting) : ", "75", "Inside (Thermostat setting) : ", "70");
    row(page, "Outside (Above ground): ", "95", "Outside (Above ground : ", "5");
    row(page, "Outside (Below ground): ", "72", "Outside (Below ground) : ", "38");
    row(page, "Unconditioned Space : ", "88", "Unconditioned Space : ", "55");
    row(page, "Above Ceiling (Attic/Crawl Space) : ", "125", "Above Ceiling (Attic/Crawl Space) : ", "15");
    row(page, "Concrete Slab (Ground temperature) : ", "68", "Concrete Salb (Ground temperature) : ", "48");
    row(page, "Unconditioned Basement : ", "64", "Unconditioned Basement : ", "52");
    row(page, "Below Floor Crawl Space : ", "82", "Below Floor Crawl Space : ", "30");
    page.endLine();

    page.font(10, true);
    page.at(1800, QStringLiteral("Design Conditions"));
    page.last(6640, QStringLiteral("Insulation Values (U-Factors)"));
    page.font(8, false);
    row(page, "Occupant Sensible Load (BTUH per person) :", "230", "Exposed Walls (Above Ground) :", "0.08");
    row(page, "Occupant Latent Load (BTUH per person) :", "200", "Exposed Walls (Below Ground) :", "0.12");
    row(page, "Duct Insulation Factor :", "1.1", "Partitions :", "0.15");
    row(page, "Duct Temperature Difference (Summer) :", "20", "Roof/Ceiling :", "0.04");
    row(page, "Duct Temperature Difference (Winter) :", "40", "Floor (Above basement) :", "0.09");
    row(page, "Space Humidity Difference Inside/Outside (Summer) :", "40", "Floor (Concrete slab) :", "0.21");
    row(page, "Space Humidity Difference Inside/Outside (Winter) :", "30", "Floor (Between conditioned spaces) :",
        "0.33");
    row(page, "Fresh Air Per Person (CFM) :", "7.5", "Doors :", "0.45");
    row(page, "Air Change Factor (Air change per hour) :", "0.5", "Windows :", "0.55");
    // The last three design conditions have no U-factor beside them, so their lines end with the
    // left value.
    row(page, "Space Shading Factor :", "0.7");
    row(page, "Air Handler Design Cooling (CFM per ton) :", "400");
    row(page, "Hydronic Heat (BTUH per linear ft :", "550");
    page.endLine();

    // Supply band k has duct "<k+3> in" and grille "<k+9>x6", return band k "<k+5> in R" and
    // "<k+11>x12".
    page.font(10, true);
    page.centred(QStringLiteral("Duct and Grill Sizing"));
    page.font(8, true);
    page.at(4500, QStringLiteral("Supply Ducts"));
    page.last(6660, QStringLiteral("Supply Grills"));
    page.font(8, false);
    // Each supply band line holds its label at 2800, its duct at 4500 and its grille at 6660; for
    // k = 1 it reads "4 in" and "10x6", and return band 1 reads "6 in R" and "12x12".
    for (int k = 1; k <= 9; ++k) {
        page.at(2800, QString::fromLatin1(SupplyBandLabels[k - 1]));
        page.at(4500, QStringLiteral("%1 in").arg(k + 3));
        page.last(6660, QStringLiteral("%1x6").arg(k + 9));
    }
    page.font(8, true);
    page.at(4500, QStringLiteral("Return Ducts"));
    page.last(6660, QStringLiteral("Return Grills"));
    page.font(8, false);
    for (int k = 1; k <= 23; ++k) {
        page.at(2800, QString::fromLatin1(ReturnBandLabels[k - 1]));
        page.at(4500, QStringLiteral("%1 in R").arg(k + 5));
        page.last(6660, QStringLiteral("%1x12").arg(k + 11));
    }
    // Checked before setY moves the cursor, because the closing lines start at 13320 whatever the
    // height of the tables, and an overlap would go unseen after that.
    EXPECT_LT(page.y(), 13320); // the tables end above the closing lines

    page.setY(13320);
    page.centred(QStringLiteral("These are the current default system design conditions. These values can be "
                                "adjusted by the user on a global"));
    page.centred(QStringLiteral("or room-by-room basis. To review the actual values for a specified room, print the "
                                "Detailed Load Analysis Report."));
    page.centred(QStringLiteral("It is not uncommon, particularly in complex or multi-story structures, for "
                                "temperatures, U-factors, and other design"));
    page.centred(QStringLiteral("conditions to vary between floors and or rooms."));
    page.footer();
    expectPage(printer.documents().value(0).pages.value(0), page);
    // One page only: nothing of the report may spill onto a second page.
    EXPECT_EQ(printer.documents().value(0).pages.size(), 1);
    // A successful print shows no notice.
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
}

// Inside a job the open job's values print, saved or not, under its name.
TEST_F(DesignCriteriaTest, InsideAJobTheOpenJobsValuesPrintSavedOrNot)
{
    // From a worksheet, the open job's conditions win over the record passed in, even where they
    // were changed and not saved.
    printedFrom = WindowName::LoadWorksheet;
    jobstore::loadJobConditions(saved, openJob.conditions); // as the job was opened
    openJob.header.CustomerName = QStringLiteral("Jane Smith-Jones");
    // The changed U1 must print as the above-ground wall U-factor, while the untouched summer
    // inside temperature must still equal the saved TI.
    openJob.conditions.U1 = QStringLiteral("0.99"); // changed on the worksheet, not saved
    print(false, &saved);
    // The customer name in the title comes from the open job's header, not from the saved record.
    EXPECT_EQ(texts().at(4).text, QStringLiteral("Project Default Calculation Values for Jane Smith-Jones"));
    EXPECT_EQ(after(QStringLiteral("Exposed Walls (Above Ground) :")), QStringLiteral("0.99"));
    EXPECT_EQ(after(QStringLiteral("Inside (Thermostat setting) : ")), saved.text(QStringLiteral("TI")));
}

// The rooms of an adjusted system size are sized with another CFM per ton than the design's: the
// report prints the one they are sized with beside the design's.
TEST_F(DesignCriteriaTest, TheCfmPerTonPrintedIsTheOneTheRoomsAreSizedWith)
{
    // The value printed beside the label depends on the rooms' shared CFM per ton. Traced through
    // the cases: 350 and 350 print "350 (adjusted from 400)", 400 and 400 print plain "400", and
    // 350 beside 450 print the design's 400.
    printedFrom = WindowName::DuctWorksheet;
    jobstore::loadJobConditions(saved, openJob.conditions); // as the job was opened
    openJob.header.CustomerName = QStringLiteral("Jane Smith");
    const QString label = QStringLiteral("Air Handler Design Cooling (CFM per ton) :");
    struct Case {
        const char *first, *second, *printed;
    } cases[] = {
        {"350", "350", "350 (adjusted from 400)"},
        {"400", "400", "400"},
        {"350", "450", "400"}, // rooms of their own: the design's, as the closing lines say
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.printed);
        // The rooms are cleared in each case so that a room from the previous case cannot carry
        // over; slots 1 and 2 are then refilled.
        openJob.rooms.erase();
        const char *const perTon[] = {c.first, c.second};
        for (int slot = 1; slot <= 2; ++slot) {
            RoomRecord &room = openJob.rooms[slot];
            room.S = slot == 1 ? QStringLiteral("Bedroom 2") : QStringLiteral("Bedroom 3");
            room.HCFM = QString::fromLatin1(perTon[slot - 1]);
            // DUCTCFM is kept equal to HCFM, so each room looks as if it was sized with that
            // value.
            room.DUCTCFM = room.HCFM;
            room.SQFT = QStringLiteral("120");
            room.ROOMCFM = QStringLiteral("157");
            room.NUMSUPPLYRUNS = QStringLiteral("1");
        }
        // A fresh printer in each case, so each case reads only its own document.
        RecordingPrinter on{12240};
        ReportContext context = reportContext(on, false, &saved, QDate(2026, 3, 9));
        PrintDesignCriteria(context);
        QStringList printed;
        for (const PrintItem &item : on.documents().value(0).pages.value(0))
            if (item.kind == PrintItem::Kind::Text)
                printed << item.text;
        // Found by label rather than by position, so the check holds whatever prints before it;
        // the value is the next text item.
        const qsizetype at = printed.indexOf(label);
        ASSERT_GE(at, 0);
        EXPECT_EQ(printed.value(at + 1), QString::fromLatin1(c.printed));
    }
}

// No record is passed, so only the open job's conditions can print, and none of the saved worked
// job's values may appear.
TEST_F(DesignCriteriaTest, AJobNeverSavedPrintsItsOwnConditions)
{
    printedFrom = WindowName::LoadWorksheet;
    openJob.header.CustomerName = QStringLiteral("New Customer");
    openJob.conditions.TI = QStringLiteral("76");
    openJob.conditions.FW = QStringLiteral("45");
    openJob.conditions.UG = QStringLiteral("0.32");
    openJob.conditions.HYDR = QStringLiteral("600");
    print(false, nullptr);
    EXPECT_EQ(texts().at(4).text, QStringLiteral("Project Default Calculation Values for New Customer"));
    EXPECT_EQ(after(QStringLiteral("Inside (Thermostat setting) : ")), QStringLiteral("76"));
    // FW must show after the winter slab label and UG after the windows label, which pins which
    // condition field feeds which printed line.
    EXPECT_EQ(after(QStringLiteral("Concrete Salb (Ground temperature) : ")), QStringLiteral("45"));
    EXPECT_EQ(after(QStringLiteral("Windows :")), QStringLiteral("0.32"));
    EXPECT_EQ(after(QStringLiteral("Hydronic Heat (BTUH per linear ft :")), QStringLiteral("600"));
    // Nothing of the saved job 25 (another customer's) appears.
    EXPECT_NE(after(QStringLiteral("Occupant Sensible Load (BTUH per person) :")), QStringLiteral("230"));
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
}

// Duct sizing works from settings.ductSizes in memory, so a different value in the settings
// database must not reach the report.
TEST_F(DesignCriteriaTest, TheTablesPrintedAreTheOnesDuctSizingUses)
{
    // The program folder's settings file says otherwise; sizing works with the tables in memory.
    {
        // Opened in its own block, so the Database object is gone before the print.
        Database db = Database::open(job.folder.settingsDatabase());
        db.execute(QStringLiteral("UPDATE \"DuctSpec\" SET \"SDSize1\" = 'program folder size'"));
    }
    // Only a size the tables do not give (Null) prints "--"; an empty one prints nothing.
    settings.ductSizes.SupplyGrilleSizes[2] = std::nullopt;
    settings.ductSizes.SupplyDuctSizes[3] = QString();
    printedFrom = WindowName::MainMenu;
    print(true, &saved);
    const QList<PrintItem> items = texts();
    // The texts printed on the band's line after its label.
    const auto bandRow = [&items](const char *label) {
        QList<PrintItem> row;
        for (qsizetype i = 0; i < items.size(); ++i)
            if (items[i].text == QLatin1String(label))
                for (qsizetype j = i + 1; j < items.size() && items[j].y == items[i].y; ++j)
                    row << items[j];
        return row;
    };
    const auto textsOf = [](const QList<PrintItem> &row) {
        QStringList list;
        for (const PrintItem &item : row)
            list << item.text;
        return list;
    };
    const QList<PrintItem> nullGrille = bandRow("100 to 150 CFM :");
    const QList<PrintItem> emptyDuct = bandRow("151 to 200 CFM :");
    EXPECT_EQ(textsOf(nullGrille), (QStringList{QStringLiteral("6 in"), QStringLiteral("--")}));
    ASSERT_EQ(textsOf(emptyDuct), (QStringList{QStringLiteral("13x6")}));
    // With the empty duct left out, the only item on that line must still stand in the grille
    // column, at the x of "--" on the band above.
    EXPECT_EQ(emptyDuct[0].x, nullGrille[1].x) << "the grille in its column, no duct beside it";
    // The first band keeps the predicted "4 in", so the value written into the program folder's
    // table was not used.
    EXPECT_EQ(after(QStringLiteral("0 to 50 CFM :")), QStringLiteral("4 in"));
}

// From the job list with no chosen job, the printer receives no operation at all, and a single
// notice says there is nothing to print.
TEST_F(DesignCriteriaTest, FromTheJobListWithoutAChosenJobNothingIsPrinted)
{
    printedFrom = WindowName::MainMenu;
    print(true, nullptr);
    EXPECT_TRUE(printer.operations().isEmpty());
    ASSERT_EQ(job.dialogs->shown().size(), 1);
    EXPECT_EQ(job.dialogs->shown()[0].text, QStringLiteral("There is no data to print."));
}

} // namespace
