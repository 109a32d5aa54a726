// The print dialog of the open job: beside its worksheet, which waits until the dialog closes;
// the boxes by the saved record's done flags and the worksheet; the calculated-data check.

#include "PrintDialogFixture.h"

#include "reports/dialogs/OpenJobPrintDialog.h"
#include "shared/widgets/CurrentWindow.h"

#include <QLabel>
#include "support/widgets/OpenDocument.h"
#include "support/WindowNamed.h"

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

// Answers the dialog's calculated-data questions from two hashes that the fixture owns, looked up
// by the worksheet's name. A test can change an answer before it calls open(). A name missing from
// results reads as false, and a name missing from entries reads as a default TypedCostValues.
struct FixedResults : CalculatedResults {
    QHash<QString, bool> *results;
    QHash<QString, TypedCostValues> *entries;
    bool holdsCalculatedResult(WindowName worksheet) const override { return results->value(nameOf(worksheet)); }
    TypedCostValues typedValues(WindowName worksheet) const override
    {
        return entries->value(nameOf(worksheet));
    }
};

// Every test opens its dialog through open(). The dialog lives in the dialog member, and each
// worksheetWaiting signal is logged in waits as "<sheet> waits" or "<sheet> free", so a test can
// check the order of waiting and freeing.
class OpenJobPrintDialogTest : public PrintDialogTest {
protected:
    // Every worksheet name that the tests open from gets the place (500, 300), while LSetup1 gets
    // none. Only LoadCalc reports calculated data unless a test inserts more. The customer and the
    // first room get names that the printed pages can be searched for.
    OpenJobPrintDialogTest()
    {
        for (const char *sheet : {"LoadCalc", "LDuct", "LBid", "LCool", "LHeat", "LPaybak"})
            places.places.insert(QLatin1StringView(sheet), QPoint(500, 300));
        results.insert(QStringLiteral("LoadCalc"), true);
        test::fillHeader(test::jobDocument(), [&](auto &part) { part.CustomerName = QStringLiteral("Open Customer"); });
        test::jobRooms()[1].S = QStringLiteral("Open Room");
    }

    // The current window is set before the dialog is made, because the dialog takes from it the
    // worksheet it stands beside. Assigning dialog destroys any earlier dialog first.
    OpenJobPrintDialog &open(const char *from)
    {
        CurrentWindow::set(windowNamed(QLatin1StringView(from)));
        dialog = std::make_unique<OpenJobPrintDialog>(test::jobDocument());
        dialog->setWindowPlaces(&places);
        auto fixed = std::make_unique<FixedResults>();
        fixed->results = &results;
        fixed->entries = &worksheetEntries;
        dialog->setCalculatedResults(std::move(fixed));
        // Connected before load(), so a waiting signal sent while the dialog loads is recorded;
        // the opening test expects "LoadCalc" to be waiting by the time open() returns.
        QObject::connect(dialog.get(), &OpenJobPrintDialog::worksheetWaiting, [this](WindowName sheet, bool waiting) {
            waits << nameOf(sheet) + (waiting ? QStringLiteral(" waits") : QStringLiteral(" free"));
        });
        dialog->load();
        return *dialog;
    }

    // The open job as the document last read or saved it: its number and its record's fields.
    static void standOnStored(std::int64_t number, std::initializer_list<std::pair<const char *, FieldValue>> fields)
    {
        // The number goes in three places: as jobNumber, as the record's JobNumber field and in
        // the open job's header. The open job and its stored version must agree on which job they
        // are.
        StoredVersion version;
        version.jobNumber = number;
        version.record.set(QStringLiteral("JobNumber"), FieldValue(static_cast<long long>(number)));
        for (const auto &[name, value] : fields)
            version.record.set(QLatin1StringView(name), value);
        test::jobDocument().setStoredVersion(std::move(version));
        test::fillHeader(test::jobDocument(), [&](auto &part) { part.JobNumber = QString::number(number); });
    }

    // Declared before dialog, so these hashes are destroyed after it, and the pointers in
    // FixedResults stay valid for the dialog's whole life.
    QHash<QString, bool> results;
    QHash<QString, TypedCostValues> worksheetEntries;
    std::unique_ptr<OpenJobPrintDialog> dialog;
    QStringList waits;
};

// Listed in the top-to-bottom order that enabledBoxes returns. The print test compares against
// this list again after printing, to show that a print run leaves the enabling unchanged.
const QStringList LoadBoxes{QStringLiteral("Check1"), QStringLiteral("Check2"), QStringLiteral("Check7"),
                            QStringLiteral("Check11")};

TEST_F(OpenJobPrintDialogTest, OpensBesideItsWorksheetWhichWaits)
{
    OpenJobPrintDialog &window = open("LoadCalc");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Hestwick Kelvoran - Print Reports"));
    EXPECT_EQ(control<QLabel>(&window, QStringLiteral("Label1"))->text(), QStringLiteral("Print Reports for Current Job"));
    EXPECT_TRUE(control<QLabel>(&window, QStringLiteral("lblinstructions"))->text().contains(
        QStringLiteral("OR HAVE NOT BEEN SAVED are \"grayed out\"")));
    EXPECT_EQ(window.leftTwips(), 2300);
    EXPECT_EQ(window.topTwips(), 1100);
    // Exactly one entry: opening beside LoadCalc makes it wait, and nothing frees it while the
    // dialog stays open.
    EXPECT_EQ(waits, QStringList{QStringLiteral("LoadCalc waits")});
    // A new job never saved: the load reports (its worksheet) and the cover sheet.
    EXPECT_EQ(enabledBoxes(&window), LoadBoxes);
    EXPECT_EQ(window.savedJob(), std::nullopt);
}

// LoadDone is N and the dialog stands beside LCool, so none of the load-only boxes in LoadBoxes is
// enabled, even though a saved record exists.
TEST_F(OpenJobPrintDialogTest, TheSavedRecordsFlagsAndTheWorksheetEnableTheBoxes)
{
    standOnStored(5, {{"Customername", FieldValue("Open Customer")}, {"HeatDone", FieldValue("Y")},
                      {"LoadDone", FieldValue("N")}});
    OpenJobPrintDialog &window = open("LCool");
    EXPECT_EQ(enabledBoxes(&window), (QStringList{QStringLiteral("Check8"), QStringLiteral("Check9"),
                                                  QStringLiteral("Check11")}));
    ASSERT_TRUE(window.savedJob().has_value());
    // savedJob() is built from the stored record, whose integer JobNumber 5 reads back here as the
    // text "5".
    EXPECT_EQ(window.savedJob()->header.JobNumber, QStringLiteral("5"));
}

// The job as saved is the one the open job was read or last saved as, not whatever the file holds
// now under its number: the dialog reads no file.
TEST_F(OpenJobPrintDialogTest, TheSavedJobIsTheOpenJobsStoredVersionNotTheFilesRecord)
{
    TempDataFolder programFolder;
    appState().ProgramFolder = programFolder.path();
    // The file holds job 3 with BidDone Y, while the stored version set below says N. Because of
    // this, a dialog that read the file would give a different result from one that goes by the
    // stored version.
    job.addJob(3, {{QStringLiteral("LoadDone"), FieldValue("Y")}, {QStringLiteral("BidDone"), FieldValue("Y")}});

    // A job with its number but never read nor saved here has no saved record.
    test::fillHeader(test::jobDocument(), [&](auto &part) { part.JobNumber = QStringLiteral("3"); });
    EXPECT_EQ(open("LDuct").savedJob(), std::nullopt);
    // With no saved record, only the worksheet's own box (Check6, beside LDuct) and the cover
    // sheet are enabled.
    EXPECT_EQ(enabledBoxes(dialog.get()), (QStringList{QStringLiteral("Check6"), QStringLiteral("Check11")}));
    dialog.reset();

    standOnStored(3, {{"LoadDone", FieldValue("Y")}, {"BidDone", FieldValue("N")}});
    OpenJobPrintDialog &window = open("LoadCalc");
    ASSERT_TRUE(window.savedJob().has_value());
    EXPECT_EQ(window.savedJob()->header.BidDone, QStringLiteral("N"));
    EXPECT_FALSE(enabledBoxes(&window).contains(QStringLiteral("Check10")));
}

// Each pass sets the sheet's answer, opens the dialog beside that sheet, ticks two boxes and
// prints. A non-empty title expects one message with exactly that title; note the lower-case r for
// LHeat and LPaybak.
TEST_F(OpenJobPrintDialogTest, NothingPrintsUntilTheWorksheetHoldsCalculatedData)
{
    struct Case {
        const char *sheet;
        bool calculated;
        const char *title; // empty: it prints
    };
    const Case cases[] = {
        {"LoadCalc", false, "Print Reports"}, {"LoadCalc", true, ""},           {"LDuct", false, "Print Reports"},
        {"LBid", false, "Print Reports"},     {"LCool", false, "Print Reports"}, {"LCool", true, ""},
        {"LHeat", false, "Print reports"},    {"LPaybak", false, "Print reports"}, {"LPaybak", true, ""},
    };
    // results keeps entries from earlier passes; this is harmless because each pass sets its own
    // sheet's answer before opening.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + (c.calculated ? " calculated" : " not calculated"));
        results.insert(QLatin1StringView(c.sheet), c.calculated);
        OpenJobPrintDialog &window = open(c.sheet);
        // Cleared after open(), so only the messages and print runs caused by this pass's print
        // are counted.
        job.dialogs->clear();
        printers.documents.clear();
        printers.runs = 0;
        tick(&window, "Check11"); // the cover sheet is always enabled
        tick(&window, "Check1");
        clickPrint(window);
        if (*c.title) {
            ASSERT_EQ(job.dialogs->shown().size(), 1);
            EXPECT_EQ(job.dialogs->shown()[0].text, QStringLiteral("There is no calculated data to print."));
            EXPECT_EQ(job.dialogs->shown()[0].title, QLatin1StringView(c.title));
            EXPECT_EQ(printers.runs, 0);
            EXPECT_EQ(window.tickedBoxes().size(), 2); // the ticks stay
        } else {
            EXPECT_TRUE(job.dialogs->shown().isEmpty());
            EXPECT_EQ(printers.documents.size(), 2); // the load summary and the cover sheet
            EXPECT_TRUE(window.tickedBoxes().isEmpty());
        }
        window.unload();
    }
}

// Unlike the job-list dialog, which drops the chosen job's rooms after the run, this dialog prints
// the job held in memory and leaves it there. The dialog then stays open, its worksheet still
// waiting and no wait cursor left showing.
TEST_F(OpenJobPrintDialogTest, PrintingPrintsTheOpenJobAndLeavesItInMemory)
{
    OpenJobPrintDialog &window = open("LoadCalc");
    tick(&window, "Check1");
    clickPrint(window);
    ASSERT_EQ(printers.documents.size(), 1);
    const QStringList texts = printers.firstPageTexts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Heat Load Summary Report for Open Customer")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Open Room")));
    EXPECT_TRUE(window.tickedBoxes().isEmpty());
    EXPECT_FALSE(window.printPair()->isPending());
    EXPECT_EQ(enabledBoxes(&window), LoadBoxes);
    EXPECT_EQ(test::jobRooms()[1].S, QStringLiteral("Open Room"));
    EXPECT_EQ(waits, QStringList{QStringLiteral("LoadCalc waits")});
    EXPECT_FALSE(hourglassShown());
}

// The figure 343.27 can be worked from the typed entries: 42500 × 1200 / 13 = 3,923,076.9; divided
// by 1000 that gives 3923.08; and 3923.08 × 0.0875 = 343.27.
TEST_F(OpenJobPrintDialogTest, ACostReportPrintsTheBoxesOfItsWorksheetAsTheyStand)
{
    results.insert(QStringLiteral("LCool"), true);
    worksheetEntries[QStringLiteral("LCool")] = CoolingEntries{.heatGain = QStringLiteral("42500"),
                                                                .seer = QStringLiteral("13"),
                                                                .elecCost = QStringLiteral("0.0875"),
                                                                .hours = QStringLiteral("1200")};
    OpenJobPrintDialog &window = open("LCool");
    tick(&window, "Check8");
    clickPrint(window);
    ASSERT_EQ(printers.documents.size(), 1);
    const QStringList texts = printers.firstPageTexts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Cooling Operating Cost for Open Customer")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" 42500 ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("343.27")));
}

// Two ways to close the dialog are checked: the Command1 button unloads it and frees the
// worksheet, and after a reload, close() frees it again.
TEST_F(OpenJobPrintDialogTest, EveryWayOfClosingFreesTheWorksheet)
{
    OpenJobPrintDialog &window = open("LPaybak");
    click(&window, "Command1");
    EXPECT_FALSE(window.isLoaded());
    EXPECT_EQ(waits, (QStringList{QStringLiteral("LPaybak waits"), QStringLiteral("LPaybak free")}));

    window.load();
    window.close();
    EXPECT_EQ(waits.back(), QStringLiteral("LPaybak free"));
    // Four entries: the reload adds a second "waits", and close() adds the second "free".
    EXPECT_EQ(waits.size(), 4);
}

// LSetup1 has no place and is not a worksheet, so no waiting signal is sent and only the cover
// sheet is enabled. Check1, ticked from code although it is disabled, still prints one document,
// with no calculated-data message.
TEST_F(OpenJobPrintDialogTest, OpenedFromNoWorksheetItPlacesNothingAndChecksNothing)
{
    OpenJobPrintDialog &window = open("LSetup1");
    EXPECT_TRUE(waits.isEmpty());
    EXPECT_EQ(enabledBoxes(&window), QStringList{QStringLiteral("Check11")});
    tick(&window, "Check1");
    clickPrint(window);
    EXPECT_EQ(printers.documents.size(), 1);
    window.close();
    EXPECT_TRUE(waits.isEmpty());
}

} // namespace
