// The payback worksheet driven as the user drives it: the page as loaded, the readiness of
// Calculate, the analysis and its failure, Save Job, coming back to the window, and what opening
// a new or a stored job shows. What it shares with the bid worksheet is tested once in
// PageWorksheetTest.cpp, the shell's part in WorksheetShellTest.cpp.

#include "OpenedSheetFixture.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/PendingActionPair.h"
#include "support/widgets/TextFits.h"
#include "worksheets/PaybackWorksheet.h"
#include "engine/Payback.h"

#include <QPushButton>
#include <QScrollBar>
#include "support/widgets/OpenDocument.h"

namespace hk::test {
namespace {

using worksheets::PaybackWorksheet;

const char *const Inputs[] = {"txtStandardName", "txtStandardPrice",    "txtStandardCoolingCost",
                              "txtStandardHeatingCost", "txtHiEFFName", "txtHiEFFPrice",
                              "txtHiEFFCoolingCost",    "txtHiEFFHeatingCost"};
const char *const Results[] = {"lblPriceDifference", "lblStdAnnualCost",  "lblHiAnnualCost",   "lblAnnualSavingsAmount",
                               "lblPaybackPeriod",   "lblSavingsAmount1", "lblSavingsAmount5", "lblSavingsAmount10",
                               "lblSavingsAmount15", "lblSavingsAmount20"};

class PaybackWorksheetTest : public OpenedSheetTest<PaybackWorksheet> {
protected:
    // The standard system at 2000 with seasonal costs of 300 and 500, the high-efficiency one at
    // 3000 with 200 and 350.
    void typeSystems(const QString &hiHeating = QStringLiteral("350"))
    {
        const std::pair<const char *, QString> typed[] = {
            {"txtStandardName", "Acme 80"},   {"txtStandardPrice", "2000"},   {"txtStandardCoolingCost", "300"},
            {"txtStandardHeatingCost", "500"}, {"txtHiEFFName", "Acme 95"},    {"txtHiEFFPrice", "3000"},
            {"txtHiEFFCoolingCost", "200"},   {"txtHiEFFHeatingCost", hiHeating}};
        for (const auto &[name, keys] : typed)
            replace(name, keys);
    }
    QStringList resultTexts() const
    {
        QStringList texts;
        for (const char *name : Results)
            texts << text(name);
        return texts;
    }
};

TEST_F(PaybackWorksheetTest, LoadsAsAnEmptyPageUnderItsHeadingWithNothingToCalculateOrSave)
{
    EXPECT_EQ(sheet->windowTitle(), "Hestwick Kelvoran - Payback Analysis");
    EXPECT_EQ(text("lblPayBackTitle"), "Payback Analysis");
    EXPECT_EQ(text("lblCusName"), "Payback Analysis for Customer Name");
    EXPECT_EQ(text("lblCoPhone"), "Phone  Fax");
    for (const char *name : Inputs)
        EXPECT_EQ(text(name), "") << name;
    // The page shows the job's payback, which a job without one has empty: loading writes nothing.
    EXPECT_EQ(resultTexts(), QStringList(10, QString()));
    EXPECT_EQ(test::openJob().payback, JobPayback());
    EXPECT_FALSE(sheet->holdsCalculatedResult());
    EXPECT_FALSE(sheet->calculationDue());
    EXPECT_FALSE(saveJobWaiting());
    EXPECT_EQ(qobject_cast<QPushButton *>(widget("cmdCustomerInfo"))->text(), "Customer");

    // The page scrolls 9800 - 5445 twips.
    EXPECT_EQ(qobject_cast<QScrollBar *>(widget("VScroll1"))->maximum(), 4355);
}

TEST_F(PaybackWorksheetTest, CalculateIsOfferedOnceBothNamesAndAllSixNumbersAreThere)
{
    struct Case {
        const char *box;
        const char *typed;
        bool ready;
    };
    const Case cases[] = {
        {"txtStandardName", "", false},    {"txtStandardName", " ", true},     {"txtHiEFFName", "", false},
        {"txtStandardPrice", "0.00", false}, {"txtStandardPrice", "", false},  {"txtHiEFFHeatingCost", "0", false},
        {"txtHiEFFCoolingCost", "1.2.3", true}, {"txtHiEFFPrice", ".5", true}, {"txtStandardHeatingCost", "0.001", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.typed + "\"");
        typeSystems();
        ASSERT_TRUE(sheet->calculationDue());
        replace(c.box, QLatin1String(c.typed));
        EXPECT_EQ(sheet->calculationDue(), c.ready);
        EXPECT_FALSE(saveJobWaiting()) << "typing alone changes nothing saved";
    }
}

TEST_F(PaybackWorksheetTest, NumberBoxesDropOtherKeysAndNameBoxesTakeFiftyCharacters)
{
    replace("txtStandardPrice", QStringLiteral("1a,500-.5x"));
    EXPECT_EQ(text("txtStandardPrice"), "1500.5");
    replace("txtHiEFFHeatingCost", QStringLiteral("$12"));
    EXPECT_EQ(text("txtHiEFFHeatingCost"), "12");
    const QString longName(60, QLatin1Char('x'));
    dialogs->clear();
    replace("txtStandardName", longName);
    EXPECT_EQ(text("txtStandardName"), longName.left(50));
    // Typing stops at the fiftieth character without a word (a box once popped up at the 51st,
    // mid-word, and took the keys typed after it).
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    QTest::keyClicks(box("txtStandardName"), QStringLiteral("more"));
    replace("txtStandardPrice", QStringLiteral("1500"));
    EXPECT_EQ(text("txtStandardName"), longName.left(50));
    EXPECT_EQ(text("txtStandardPrice"), "1500");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    // A paste too long is refused whole, and said.
    pasteOver(box("txtHiEFFName"), longName);
    EXPECT_EQ(text("txtHiEFFName"), "");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(lastBox().text.startsWith("High Eff. Equipment Manufacturer / Model takes at most 50 characters.\r"
                                          "The text would have 60;"));
    replace("txtHiEFFName", QStringLiteral("Model 3, 95%"));
    EXPECT_EQ(text("txtHiEFFName"), "Model 3, 95%");
}

TEST_F(PaybackWorksheetTest, CalculateShowsTheAnalysisInItsFormatsAndLeavesItUnsaved)
{
    typeSystems();
    click("ImgCalc");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    EXPECT_EQ(text("txtStandardPrice"), "2000.00");
    EXPECT_EQ(text("txtHiEFFPrice"), "3,000.00");
    EXPECT_EQ(text("txtStandardCoolingCost"), "300") << "the seasonal costs stay as typed";
    EXPECT_EQ(resultTexts(), (QStringList{"$1,000.00", "$800.00", "$550.00", "250.00", "4.00", "$250.00", "$1,250.00",
                                          "$2,500.00", "$3,750.00", "$5,000.00"}));
    EXPECT_FALSE(sheet->calculationDue()) << "the grey Calculate covers the image again";
    EXPECT_TRUE(saveJobWaiting());
    EXPECT_TRUE(sheet->holdsCalculatedResult());
    // The open job holds what the page shows, for the reports and the save.
    EXPECT_EQ(test::openJob().payback.PHIEFFPRICE, "3,000.00");
    EXPECT_EQ(test::openJob().payback.STDANNUALCOST, "$800.00");
    EXPECT_EQ(test::openJob().payback.PPAYBACKPERIOD, "4.00");
    // Every text the page shows is the job's, character for character.
    const JobPayback &job = test::openJob().payback;
    for (std::size_t i = 0; i < PaybackFields.size(); ++i) {
        const char *shownIn = i < std::size(Inputs) ? Inputs[i] : Results[i - std::size(Inputs)];
        EXPECT_EQ(text(shownIn), job.*PaybackFields[i].member) << shownIn;
    }

    // The formatted high-efficiency price still reads 3000 the next time; dearer high-efficiency
    // running costs give negative savings, and a price difference the savings never recover
    // (shown as -10.00 years once). The job keeps the period's number, as files always had it.
    replace("txtHiEFFHeatingCost", QStringLiteral("700"));
    click("ImgCalc");
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_EQ(resultTexts(), (QStringList{"$1,000.00", "$800.00", "$900.00", "-100.00", "Never", "-$100.00",
                                          "-$500.00", "-$1,000.00", "-$1,500.00", "-$2,000.00"}));
    EXPECT_EQ(test::openJob().payback.PPAYBACKPERIOD, "-10.00");
    // A high-efficiency system cheaper to buy has nothing added to recover.
    replace("txtHiEFFHeatingCost", QStringLiteral("350"));
    replace("txtHiEFFPrice", QStringLiteral("1500"));
    click("ImgCalc");
    EXPECT_EQ(text("lblPriceDifference"), "-$500.00");
    EXPECT_EQ(text("lblPaybackPeriod"), "At once");
    EXPECT_EQ(test::openJob().payback.PPAYBACKPERIOD, "-2.00");
}

TEST_F(PaybackWorksheetTest, ACalculationThatFailsSaysWhyAndChangesNothing)
{
    typeSystems();
    click("ImgCalc");
    click("ImgSaveJob");
    ASSERT_EQ(saves, 1);
    ASSERT_FALSE(saveJobWaiting());
    const QStringList before = resultTexts();
    struct Case {
        const char *box, *typed;
    };
    const Case cases[] = {
        {"txtHiEFFHeatingCost", "600"},  // equal annual costs: no savings to divide by
        {"txtStandardPrice", "1.2.3"},   // passes the readiness test, is no number
        {"txtHiEFFCoolingCost", "1000000000000000000000000000000000000000"}, // beyond the single range
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        typeSystems();
        replace(c.box, QLatin1String(c.typed));
        ASSERT_TRUE(sheet->calculationDue());
        dialogs->clear();
        click("ImgCalc");
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(lastBox().title, "Payback Analysis");
        EXPECT_EQ(lastBox().text.split(QLatin1Char('\r')),
                  (QStringList{"Could not perform calculation. Check your numbers and try again.",
                               "Note: your high efficiency equipment cost should be higher than your standard "
                               "equipment cost and your high efficiency seasonal costs should be lower "
                               "than your standard equipment seasonal costs."}));
        EXPECT_EQ(resultTexts(), before);
        EXPECT_EQ(text("txtHiEFFPrice"), "3000") << "the price boxes are not rewritten either";
        EXPECT_FALSE(saveJobWaiting());
        EXPECT_FALSE(sheet->calculationDue());
    }
}

TEST_F(PaybackWorksheetTest, TheGreyCalculateSaysWhatIsMissing)
{
    replace("txtStandardName", QStringLiteral("Acme 80"));
    click("cmdCalculate");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(lastBox().title, "Calculate Payback");
    EXPECT_EQ(lastBox().text, "Fill in all data.\rWhen all needed information has been supplied, "
                              "the Calculate Button will turn yellow and you can calculate.");

    // Everything filled in and calculated: it said "Fill in all data" once.
    typeSystems();
    click("ImgCalc");
    dialogs->clear();
    click("cmdCalculate");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(lastBox().title, "Calculate");
    EXPECT_EQ(lastBox().text, "The current input values have been calculated.\rIf you make a change, you can "
                              "recalculate.");
    EXPECT_FALSE(sheet->calculationDue());

    // Filled in, but the calculation refused: Calculate is offered again.
    replace("txtHiEFFHeatingCost", QStringLiteral("600"));
    click("ImgCalc");
    dialogs->clear();
    click("cmdCalculate");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    EXPECT_TRUE(sheet->calculationDue());
}

// Shown saved once the save is written, as every worksheet (WorksheetShellTest).
// What is typed waits in the boxes, the job's payback as it was and nothing unsaved, until
// Calculate, Save Job or Print takes it into the job; leaving before asks about it.
TEST_F(PaybackWorksheetTest, TypingWaitsInTheBoxesUntilCalculateSaveJobOrPrintTakesIt)
{
    const JobPayback before = test::openJob().payback;
    typeSystems();
    EXPECT_EQ(test::openJob().payback, before);
    EXPECT_FALSE(test::jobDocument().isUnsaved());
    EXPECT_FALSE(saveJobWaiting());
    dialogs->answerNext(answer::Cancel);
    sheet->close();
    QApplication::processEvents();
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown().front().buttons, Buttons::YesNoCancel);
    EXPECT_TRUE(sheet->isVisible());

    click("cmdPrint");
    EXPECT_EQ(log.count(QStringLiteral("print")), 1);
    EXPECT_EQ(test::openJob().payback.PSTANDARDNAME, "Acme 80");
    EXPECT_EQ(test::openJob().payback.PHIEFFHEATINGCOST, "350");
    EXPECT_TRUE(saveJobWaiting()) << "printed as the page shows it, which is still to save";

    replace("txtStandardName", QStringLiteral("Acme 81"));
    click("ImgCalc");
    EXPECT_EQ(test::openJob().payback.PSTANDARDNAME, "Acme 81");
    EXPECT_EQ(test::openJob().payback.STDANNUALCOST, "$800.00");
}

TEST_F(PaybackWorksheetTest, SaveJobStoresThePageAsShown)
{
    typeSystems();
    click("ImgCalc");
    // Changed after the calculation: saved as shown.
    replace("txtStandardName", QStringLiteral("Acme 80 Plus"));
    click("ImgSaveJob");
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(saveJobWaiting());
    EXPECT_EQ(test::openJob().payback.PSTANDARDNAME, "Acme 80 Plus");
    EXPECT_EQ(test::openJob().payback.PSAVINGSAMOUNT20, "$5,000.00");

    // The public procedure saves the page as Save Job does.
    replace("txtStandardPrice", QStringLiteral("2100"));
    click("ImgCalc");
    sheet->SavePayback();
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(saveJobWaiting());
    EXPECT_EQ(test::openJob().payback.PSTANDARDPRICE, "2100.00");
}

TEST_F(PaybackWorksheetTest, ComingBackWithTheInputsCompleteCalculatesAndLeavesTheJobUnsaved)
{
    typeSystems();
    ASSERT_TRUE(sheet->calculationDue());
    comeBack();
    EXPECT_EQ(text("lblStdAnnualCost"), "$800.00");
    EXPECT_FALSE(sheet->calculationDue());
    EXPECT_TRUE(saveJobWaiting()) << "recalculated, not saved";
    EXPECT_EQ(saves, 0);

    // Nothing due: coming back changes nothing.
    click("ImgSaveJob");
    comeBack();
    EXPECT_FALSE(saveJobWaiting());
}

// The page shows the job's payback whichever window changed it: a fill shows and leaves nothing to
// save, an edit shows and waits to be saved; the box being typed in keeps its cursor.
TEST_F(PaybackWorksheetTest, TheJobsPaybackChangedElsewhereShowsOnThePage)
{
    typeSystems();
    QLineEdit *typing = box("txtHiEFFName");
    typing->setFocus();
    typing->setCursorPosition(2);
    JobPayback payback = test::openJob().payback;
    payback.PSTANDARDNAME = QStringLiteral("Acme 80 Plus");
    payback.PPAYBACKPERIOD = QStringLiteral("4.00");
    test::jobDocument().setPayback(payback, model::Change::Fill);
    EXPECT_EQ(text("txtStandardName"), "Acme 80 Plus");
    EXPECT_EQ(text("lblPaybackPeriod"), "4.00");
    EXPECT_EQ(typing->cursorPosition(), 2);
    EXPECT_EQ(test::openJob().payback, payback);
    EXPECT_FALSE(saveJobWaiting());

    payback.PHIEFFPRICE = QStringLiteral("3,100.00");
    test::jobDocument().setPayback(payback);
    EXPECT_EQ(text("txtHiEFFPrice"), "3,100.00");
    EXPECT_EQ(test::openJob().payback, payback);
    EXPECT_TRUE(saveJobWaiting());
}

TEST_F(PaybackWorksheetTest, TheCustomerButtonLeavesThePaybackWindowEnabled)
{
    click("cmdCustomerInfo");
    EXPECT_EQ(log, QStringList{"customer shown"});
    EXPECT_TRUE(sheet->isEnabled());
}

// The window comes up under the letterhead as the bid's does (PageWorksheetTest).
TEST_F(PaybackWorksheetTest, ANewJobTakesTheDefaultsUnderItsTitleAndAStartedOneClearsThePage)
{
    test::fillConditions(test::jobDocument(), [&](auto &part) { part.TR.clear(); });
    openJob({.newJob = true, .customerName = QStringLiteral("Ann Smith")});
    EXPECT_EQ(text("lblCusName"), "Payback Analysis for Ann Smith");
    EXPECT_EQ(test::openJob().conditions.TR, "120") << "the Normal defaults";
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    EXPECT_FALSE(saveJobWaiting());

    // The values of the page stay with the new job while it is the same job...
    typeSystems();
    click("ImgCalc");
    typeCustomerNote();
    openJob({.newJob = true, .customerName = QStringLiteral("Ann Smith")});
    EXPECT_EQ(text("txtStandardName"), "Acme 80");
    EXPECT_EQ(text("lblStdAnnualCost"), "$800.00");
    EXPECT_TRUE(saveJobWaiting());

    // ...and go once another new job is started in the customer window.
    test::jobDocument().replaceJob(model::newJob(), model::JobStatus::New); // another job started
    typeCustomerNote();
    openJob({.newJob = true, .customerName = QStringLiteral("Bo Lund")});
    for (const char *name : Inputs)
        EXPECT_EQ(text(name), "") << name;
    EXPECT_EQ(text("lblPaybackPeriod"), "");
    EXPECT_EQ(text("lblSavingsAmount20"), "");
    EXPECT_EQ(test::openJob().payback.PSTANDARDNAME, "");
    EXPECT_EQ(test::openJob().payback.STDANNUALCOST, "");
    EXPECT_FALSE(sheet->calculationDue());
}

TEST_F(PaybackWorksheetTest, AStoredJobShowsItsSavedTextsAsStored)
{
    typeSystems();
    ASSERT_TRUE(sheet->calculationDue());
    openStored({{"PSTANDARDNAME", "Acme 80"},
                {"PSTANDARDPRICE", "2000.00"},
                {"PSTANDARDCOOLINGCOST", "300"},
                {"PHIEFFNAME", "Acme 95"},
                {"PHIEFFPRICE", "3,000.00"},
                {"PHIEFFCOOLINGCOST", FieldValue(200)},
                {"PHIEFFHEATINGCOST", "350"},
                {"STDANNUALCOST", "$800.00"},
                {"PPAYBACKPERIOD", "about four"},
                {"PSAVINGSAMOUNT20", "$5,000.00"}});
    EXPECT_EQ(text("txtStandardName"), "Acme 80");
    EXPECT_EQ(text("txtHiEFFPrice"), "3,000.00");
    EXPECT_EQ(text("txtHiEFFCoolingCost"), "200");
    EXPECT_EQ(text("txtStandardHeatingCost"), "") << "Null";
    EXPECT_EQ(text("lblStdAnnualCost"), "$800.00");
    EXPECT_EQ(text("lblPaybackPeriod"), "about four");
    EXPECT_EQ(text("lblHiAnnualCost"), "") << "Null, not the placeholder";
    EXPECT_EQ(test::openJob().payback.PPAYBACKPERIOD, "about four");
    EXPECT_FALSE(saveJobWaiting());
    // The saved results belong to the saved inputs: nothing is worked out again on coming back.
    EXPECT_FALSE(sheet->calculationDue());
    comeBack();
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    EXPECT_EQ(text("lblPaybackPeriod"), "about four");

    // Edits are replaced by the saved record when the job is opened again; edited customer data
    // leave the page unsaved.
    replace("txtStandardName", QStringLiteral("Other"));
    openStored({{"PSTANDARDNAME", "Acme 80"}}, true);
    EXPECT_EQ(text("txtStandardName"), "Acme 80");
    EXPECT_EQ(text("lblStdAnnualCost"), "");
    EXPECT_TRUE(saveJobWaiting());

    // A job never saved has no record: every value is empty.
    test::jobDocument().replaceJob(model::Job()); // as New leaves it
    openJob({.customerName = QStringLiteral("Ann Smith")});
    for (const char *name : Inputs)
        EXPECT_EQ(text(name), "") << name;
    for (const char *name : Results)
        EXPECT_EQ(text(name), "") << name;
}

// Real equipment names are read whole in their boxes, and a stored one longer than its box shows
// its beginning, the make, when the job is opened again.
TEST_F(PaybackWorksheetTest, EquipmentNamesAreReadFromTheirBeginning)
{
    const QString standard = QStringLiteral("Lennox EL16XC1-036 / EL296UH090XV48B");
    const QString high = QStringLiteral("Carrier Infinity 24VNA036A003 / 59MN7B080");
    const QString longest = QStringLiteral("Rheem RA1636AJ1NA Classic Plus / R96VA0852521MSA");
    openStored({{"PSTANDARDNAME", FieldValue(standard)}, {"PHIEFFNAME", FieldValue(longest)}});
    for (const auto &[name, shownName] : {std::pair{"txtStandardName", standard}, std::pair{"txtHiEFFName", high}}) {
        auto *nameBox = box(name);
        EXPECT_TRUE(fitsWhole(nameBox, shownName))
            << name << ": " << textWidth(nameBox, shownName) << " px in " << textRoom(nameBox);
        EXPECT_TRUE(widget("PixScrollBox")->rect().contains(nameBox->geometry())) << name;
    }
    EXPECT_EQ(box("txtHiEFFName")->text(), longest);
    EXPECT_EQ(box("txtHiEFFName")->cursorPosition(), 0) << "the make is shown, not the end";
    EXPECT_EQ(box("txtStandardName")->cursorPosition(), 0);
}

// The widest results the ranges of the prices and costs allow are shown whole, never cut off.
TEST_F(PaybackWorksheetTest, TheWidestResultsThePricesAllowAreShownWhole)
{
    typeSystems();
    const std::pair<const char *, const char *> typed[] = {
        {"txtStandardPrice", "0.01"},          {"txtStandardCoolingCost", "9999999.99"},
        {"txtStandardHeatingCost", "9999999.99"}, {"txtHiEFFPrice", "9999999.99"},
        {"txtHiEFFCoolingCost", "0.01"},       {"txtHiEFFHeatingCost", "0.01"}};
    for (const auto &[name, keys] : typed)
        replace(name, QLatin1String(keys));
    click("ImgCalc");
    ASSERT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    // 20 x (19,999,999.98 - 0.02), to the cent.
    EXPECT_EQ(text("lblSavingsAmount20"), "$399,999,999.20");
    for (const char *name : Results) {
        const auto *label = qobject_cast<const QLabel *>(widget(name));
        EXPECT_TRUE(fitsWhole(label, label->text())) << name << " " << label->text().toStdString();
    }
}

// A stored name longer than typing takes opens, and is saved again, whole.
TEST_F(PaybackWorksheetTest, AStoredNameLongerThanTheBoxTakesIsKeptWhole)
{
    const QString name = QStringLiteral("Acme 95 Plus two-stage variable-speed furnace with a 16 SEER heat pump coil");
    ASSERT_GT(name.size(), 50);
    openStored({{"PSTANDARDNAME", name}, {"PHIEFFNAME", "Acme 97"}});
    EXPECT_EQ(text("txtStandardName"), name);
    EXPECT_EQ(test::openJob().payback.PSTANDARDNAME, name);
    replace("txtHiEFFName", QStringLiteral("Acme 98"));
    sheet->SavePayback(); // as Save Job does
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(test::openJob().payback.PSTANDARDNAME, name);
}

// A price no equipment has is refused by its caption before anything is calculated or saved.
TEST_F(PaybackWorksheetTest, APriceBeyondTheRangeOfMoneyIsRefusedAtCalculateAndSaveJob)
{
    typeSystems();
    replace("txtHiEFFPrice", QStringLiteral("123456789012345"));
    dialogs->clear();
    click("ImgCalc");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(lastBox().text, "Purchase Price of High Efficiency Equipment must be between 0 and 9,999,999.99.");
    EXPECT_EQ(text("lblStdAnnualCost"), "") << "nothing worked out";
    dialogs->clear();
    sheet->SavePayback(); // as Save Job does
    EXPECT_EQ(saves, 0);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(lastBox().text, "Purchase Price of High Efficiency Equipment must be between 0 and 9,999,999.99.");

    replace("txtHiEFFPrice", QStringLiteral("9999999.99"));
    dialogs->clear();
    click("ImgCalc");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
}

} // namespace
} // namespace hk::test
