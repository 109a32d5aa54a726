// The cooling cost worksheet driven as the user drives it: typing the four values, Calculate and
// its explanations, the refusals, Save Job and its take-over into the job. What it shares with the
// heating one is tested once in CostWorksheetTest.cpp, the shell's part in WorksheetShellTest.cpp.

#include "OpenedSheetFixture.h"
#include "support/widgets/TextFits.h"
#include "shared/widgets/Messages.h"
#include "support/widgets/LongNote.h"
#include "engine/CostWorksheetFill.h"
#include "worksheets/CoolingCostWorksheet.h"
#include "shared/widgets/CurrentWindow.h"
#include "support/widgets/OpenDocument.h"

namespace hk::test {
namespace {

using worksheets::CoolingCostWorksheet;

class CoolingCostWorksheetTest : public OpenedSheetTest<CoolingCostWorksheet> {
protected:
    // A new job's values typed in: 24000 BTUH, SEER 10, $0.10 a kWh, 1000 hours.
    void typeNewJob(const QString &price = QStringLiteral("0.10"))
    {
        replace("txtHeatGain", QStringLiteral("24000"));
        replace("txtSEER", QStringLiteral("10"));
        replace("txtKWHCost", price);
        replace("txtCoolingHours", QStringLiteral("1000"));
    }
};

// A box with a typing limit keeps its cursor where the user types, in the middle of the text too.
TEST_F(CoolingCostWorksheetTest, TypingInTheMiddleOfALimitedBoxKeepsTheCursor)
{
    replace("txtCoolingHours", QStringLiteral("100"));
    QLineEdit *hours = box("txtCoolingHours");
    hours->setCursorPosition(1);
    QTest::keyClick(hours, Qt::Key_5);
    EXPECT_EQ(hours->text(), "1500");
    EXPECT_EQ(hours->cursorPosition(), 2);
}

TEST_F(CoolingCostWorksheetTest, ANewJobTypedInIsCalculatedIntoTheTableWithTheEnteredRowInRed)
{
    EXPECT_FALSE(sheet->calculationDue());
    // The row of the hours entered is red from the start; the thermostat settings never are.
    EXPECT_TRUE(red("lblH6"));
    EXPECT_TRUE(red("lblAmount6"));
    EXPECT_FALSE(red("lbl75"));
    EXPECT_FALSE(red("lblH5"));
    typeNewJob();
    ASSERT_TRUE(sheet->calculationDue());
    click("ImgCalc");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    // 24000 BTUH / SEER 10 = 2.4 kWh an hour at $0.10: $0.24 an hour, 50 hours a row apart.
    EXPECT_EQ(text("lblH1"), "750");
    EXPECT_EQ(text("lblAmount1"), "$180.00");
    EXPECT_EQ(text("lblH6"), "1000");
    EXPECT_EQ(text("lblAmount6"), "$240.00");
    EXPECT_EQ(text("lblH11"), "1250");
    EXPECT_EQ(text("lblAmount11"), "$300.00");
    EXPECT_EQ(text("lbl80"), "80 ");
    EXPECT_TRUE(red("lblAmount6"));
    EXPECT_TRUE(red("lblH6"));
    EXPECT_FALSE(red("lbl75"));
    EXPECT_FALSE(red("lblAmount5"));
    EXPECT_FALSE(red("lblH7"));
    EXPECT_FALSE(sheet->calculationDue());
    EXPECT_TRUE(saveJobWaiting());
    EXPECT_TRUE(sheet->holdsCalculatedResult());
}

TEST_F(CoolingCostWorksheetTest, CalculateRefusesABoxThatIsNotANumberAndLeavesTheTableAsItWas)
{
    typeNewJob();
    click("ImgCalc");
    replace("txtSEER", QStringLiteral("1.2.3"));
    ASSERT_TRUE(sheet->calculationDue());
    click("ImgCalc");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(lastBox().title, "Calculate");
    EXPECT_TRUE(lastBox().text.startsWith("S.E.E.R. for Cooling System is \"1.2.3\", which is not a number.\r"));
    EXPECT_EQ(text("lblAmount6"), "$240.00");
    EXPECT_TRUE(sheet->calculationDue());
}

// The widest figure the boxes' ranges allow is read whole in its label (a figure wider than a
// label is drawn smaller: FittedTextTest); the next table is drawn in the label's own font.
TEST_F(CoolingCostWorksheetTest, TheWidestCostTheRangesAllowIsShownWholeAndTheLabelsOwnFontComesBack)
{
    auto *cost = qobject_cast<QLabel *>(widget("lblAmount11"));
    const QFont own = cost->font();
    typeNewJob(QStringLiteral("1000"));
    replace("txtHeatGain", QStringLiteral("10000000"));
    replace("txtSEER", QStringLiteral("0.0000001"));
    replace("txtCoolingHours", QStringLiteral("8760"));
    click("ImgCalc");
    ASSERT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    ASSERT_TRUE(cost->text().startsWith(QLatin1Char('$')));
    EXPECT_GT(cost->text().size(), 25) << cost->text().toStdString();
    EXPECT_TRUE(fitsWhole(cost, cost->text())) << textWidth(cost, cost->text()) << " px in " << textRoom(cost);

    typeNewJob();
    click("ImgCalc");
    EXPECT_EQ(cost->text(), "$300.00");
    EXPECT_EQ(cost->font(), own);
    EXPECT_TRUE(cost->toolTip().isEmpty());
}

TEST_F(CoolingCostWorksheetTest, TheGreyCalculateExplainsWhatIsMissing)
{
    replace("txtHeatGain", QStringLiteral("24000"));
    click("cmdCalculate");
    EXPECT_EQ(lastBox().text, "Total Heat Gain, SEER, KWH Cost, and Hours of Operation values are required to "
                              "calculate.\rWhen all conditions have been met, the CALCULATE button will turn yellow.");
}

TEST_F(CoolingCostWorksheetTest, KeysOtherThanDigitsAndThePointAreDroppedAndPriceAndHoursTakeSixCharacters)
{
    replace("txtSEER", QStringLiteral("1a-,3.5"));
    EXPECT_EQ(text("txtSEER"), "13.5");
    replace("txtKWHCost", QStringLiteral("0.123456"));
    EXPECT_EQ(text("txtKWHCost"), "0.1234");
    replace("txtCoolingHours", QStringLiteral("12345678"));
    EXPECT_EQ(text("txtCoolingHours"), "123456");
    replace("txtHeatGain", QStringLiteral("123456789"));
    EXPECT_EQ(text("txtHeatGain"), "123456789");
}

TEST_F(CoolingCostWorksheetTest, TabRunsThroughTheFourBoxesToTheNotesAndOnToTheButtons)
{
    sheet->activateWindow();
    widget("txtHeatGain")->setFocus();
    QApplication::processEvents();
    for (const char *name : {"txtHeatGain", "txtSEER", "txtKWHCost", "txtCoolingHours", "txtNotes"}) {
        ASSERT_EQ(QApplication::focusWidget(), widget(name)) << name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    EXPECT_NE(QApplication::focusWidget(), widget("txtNotes"));
    EXPECT_EQ(notes(), "");
}

TEST_F(CoolingCostWorksheetTest, EveryBoxAndTheNotesTurnYellowWhileFocusedAndWhiteAfter)
{
    for (const char *name : {"txtHeatGain", "txtSEER", "txtKWHCost", "txtCoolingHours", "txtNotes"}) {
        QWidget *focused = widget(name);
        focused->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(backColour(focused), classicColour(colour::Yellow)) << name;
        widget("Picture1")->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(backColour(focused), classicColour(colour::White)) << name;
    }
}

TEST_F(CoolingCostWorksheetTest, SaveJobTakesTheFourBoxesIntoTheJobAndSaves)
{
    typeNewJob();
    click("ImgCalc");
    click("imgSave");
    EXPECT_EQ(saves, 1);
    const JobConditions &job = test::openJob().conditions;
    EXPECT_EQ(job.COOLBTUH.text(), "24000");
    EXPECT_EQ(job.SEER.text(), "10");
    EXPECT_EQ(job.OPHOURS.text(), "1000");
    EXPECT_EQ(job.ELECCOST, 0.1f);
    EXPECT_FALSE(saveJobWaiting());
    click("cmdSaveJob");
    EXPECT_EQ(lastBox().text, "There are currently no new calculations or changes to save.");
    EXPECT_EQ(lastBox().title, "Save Job");
}

TEST_F(CoolingCostWorksheetTest, SaveJobRefusesAnEmptyOrUnreadableBoxNamingItAndKeepsTheJob)
{
    const struct {
        const char *box;
        const char *typed;
        const char *message;
    } cases[] = {
        {"txtKWHCost", "", "Electric Cost Per K.W.H. is empty.\rThe job has not been saved."},
        {"txtKWHCost", "..", "Electric Cost Per K.W.H. is \"..\", which is not a number.\rThe job has not been saved."},
        {"txtSEER", "", "S.E.E.R. for Cooling System is empty.\rThe job has not been saved."},
        {"txtHeatGain", "1.2.", "Total Heat Gain for Building is \"1.2.\", which is not a number.\rThe job has not been saved."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        test::fillConditions(test::jobDocument(), [&](auto &part) {
            part.ELECCOST = 0.07f;
            part.SEER = TypedNumber(QStringLiteral("12"));
        });
        typeNewJob();
        click("ImgCalc");
        const JobConditions calculated = test::openJob().conditions; // what Calculate took
        replace(c.box, QLatin1String(c.typed));
        dialogs->clear();
        click("imgSave");
        EXPECT_EQ(saves, 0);
        EXPECT_EQ(lastBox().title, "Save Job");
        EXPECT_EQ(lastBox().text, QLatin1String(c.message));
        EXPECT_EQ(test::openJob().conditions, calculated);
        EXPECT_TRUE(saveJobWaiting());
        EXPECT_EQ(QApplication::focusWidget(), box(c.box));
    }
}

TEST_F(CoolingCostWorksheetTest, YesToTheUnsavedDataQuestionTakesTheBoxesOverBeforeSaving)
{
    typeNewJob(QStringLiteral("0.12"));
    click("ImgCalc");
    dialogs->answerNext(answer::Yes);
    choose("HeatBar");
    EXPECT_EQ(dialogs->shown().front().title, "Save Data");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(test::openJob().conditions.ELECCOST, 0.12f);
    EXPECT_EQ(test::openJob().conditions.COOLBTUH.text(), "24000");
    EXPECT_EQ(opened, QStringList{"LHeat"});
}

// A box that cannot be saved is asked about without Yes, on every way out: Cancel keeps the user
// on the worksheet with what was typed.
TEST_F(CoolingCostWorksheetTest, ABoxThatCannotBeSavedIsAskedAboutWithoutYes)
{
    for (const char *entry : {"HeatBar", "MainMenuBar"}) {
        SCOPED_TRACE(entry);
        typeNewJob();
        click("ImgCalc");
        replace("txtSEER", QString());
        dialogs->clear();
        dialogs->answerNext(1);
        choose(entry);
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(lastBox().text, "You have unsaved data, which cannot be saved yet:\r"
                                  "S.E.E.R. for Cooling System is empty.\r"
                                  "Click on NO to continue without saving.\r"
                                  "Click on CANCEL to stay in the job and complete it.");
        EXPECT_EQ(lastBox().choices, (QStringList{"&No", "Cancel"}));
        EXPECT_EQ(saves, 0);
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_TRUE(sheet->isLoaded());
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(CurrentWindow::name(), WindowName::CoolingCostWorksheet);
        EXPECT_EQ(text("txtHeatGain"), "24000");
    }
}

TEST_F(CoolingCostWorksheetTest, OpeningAJobShowsItsValuesAndPutsTheTableBackToItsPlaceholders)
{
    typeNewJob();
    click("ImgCalc");
    sheet->showJob({.heatGain = "36000", .seer = "13", .elecCost = "0.11", .hours = ""},
                   QStringLiteral("Estimated Seasonal Cooling Costs for Ann Smith"), QStringLiteral("A note"));
    EXPECT_EQ(text("txtHeatGain"), "36000");
    EXPECT_EQ(text("lblCoolingCostTitle"), "Estimated Seasonal Cooling Costs for Ann Smith");
    EXPECT_EQ(text("lblAmount6"), "0.00");
    EXPECT_EQ(text("lblH6"), "0000");
    // As a freshly loaded window shows it: the row of the hours entered red, the others not.
    EXPECT_TRUE(red("lblAmount6"));
    EXPECT_FALSE(red("lblAmount5"));
    EXPECT_FALSE(red("lbl75"));
    EXPECT_FALSE(sheet->calculationDue());
}


// --- Opening a job from the customer window ---------------------------------------------------

class CoolingCostWorksheetOpening : public CoolingCostWorksheetTest {
protected:
    // A stored job's four cooling values, and the load total its rooms give (none for 0).
    void storeJob(const QString &heatGain, float loadTotal, float price = 0.12f)
    {
        JobConditions job = test::openJob().conditions;
        job.COOLBTUH = TypedNumber(heatGain);
        job.ELECCOST = price;
        job.SEER = TypedNumber(QStringLiteral("13"));
        job.OPHOURS = TypedNumber(QStringLiteral("1200"));
        test::jobDocument().setConditions(job, model::Change::Fill);
        giveLoadTotals(loadTotal, 0);
    }
    bool tableShown() const { return text("lblAmount1").startsWith(QLatin1Char('$')); }
};

// The price box takes six characters when typed, but a price typed longer on the heating
// worksheet is shown, worked with and saved whole.
TEST_F(CoolingCostWorksheetOpening, AStoredPriceLongerThanTheBoxTakesIsShownWhole)
{
    storeJob(QStringLiteral("24000"), 24000, 0.08125f);
    open(false);
    EXPECT_EQ(text("txtKWHCost"), "0.08125");
    // 24000 BTUH x 1200 hours / SEER 13 x $0.08125 / 1000 = $180.00.
    EXPECT_EQ(text("lblAmount6"), "$180.00");
    replace("txtSEER", QStringLiteral("12"));
    click("ImgCalc");
    click("imgSave");
    EXPECT_EQ(test::openJob().conditions.ELECCOST, 0.08125f);
    replace("txtKWHCost", QStringLiteral("0.123456"));
    EXPECT_EQ(text("txtKWHCost"), "0.1234");
}

// A report note longer than the box shows is shown at once, its start read-only, as every note is.
TEST_F(CoolingCostWorksheetOpening, ALongReportNoteIsShownInPart)
{
    const QString note = longNote('c');
    setNote("CoolNote", note);
    open(true);
    expectShownInPart(qobject_cast<QPlainTextEdit *>(widget("txtNotes")), note);
}

TEST_F(CoolingCostWorksheetOpening, ANewJobShowsTheDefaultsTheRoundedLoadTotalTheTitleAndTheNote)
{
    setNote("CoolNote", QStringLiteral("Our cooling note"));
    giveLoadTotals(962.4f, 0);
    open(true);
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    EXPECT_EQ(text("txtHeatGain"), "962");
    EXPECT_EQ(text("txtKWHCost"), "0.15");
    EXPECT_EQ(text("txtSEER"), "14");
    EXPECT_EQ(text("txtCoolingHours"), "1000");
    EXPECT_EQ(text("lblCoolingCostTitle"), "Estimated Seasonal Cooling Costs for Ann Smith");
    EXPECT_EQ(notes(), "Our cooling note");
    EXPECT_FALSE(tableShown()) << "nothing is calculated for a new job";
    EXPECT_FALSE(saveJobWaiting());

    // Without a calculated room the heat gain waits to be typed.
    giveLoadTotals(0, 0);
    open(true);
    EXPECT_EQ(text("txtHeatGain"), "");
}

struct Settling {
    const char *name, *saved;
    float loadTotal;
    int answer; // 0: no question expected
    const char *shownGain;
    bool calculated;
    bool unsaved; // the total taken on Yes is a change to save
};

class CoolingCostWorksheetSettling : public CoolingCostWorksheetOpening, public ::testing::WithParamInterface<Settling> {};

TEST_P(CoolingCostWorksheetSettling, TheSavedHeatGainMeetsTheLoadTotal)
{
    const Settling &c = GetParam();
    storeJob(QLatin1String(c.saved), c.loadTotal);
    if (c.answer)
        dialogs->answerNext(c.answer);
    open(false);
    if (c.answer) {
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(lastBox().title, "Total Heat Gain");
        EXPECT_EQ(lastBox().text, engine::CoolingTotalQuestion);
    } else {
        EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    }
    EXPECT_EQ(text("txtHeatGain"), c.shownGain);
    EXPECT_EQ(tableShown(), c.calculated);
    EXPECT_FALSE(sheet->calculationDue() && c.calculated);
    EXPECT_EQ(saveJobWaiting(), c.unsaved) << "a table worked out from the saved values is nothing new";
    EXPECT_EQ(test::jobDocument().currentRoom(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoolingCostWorksheetSettling,
    ::testing::Values(Settling{"DifferentYesTakesTheTotal", "950", 962.4f, answer::Yes, "962", true, true},
                      Settling{"DifferentNoKeepsTheSaved", "950", 962.4f, answer::No, "950", true, false},
                      Settling{"EqualOnceRoundedAsksNothing", "962", 962.3f, 0, "962", true, false},
                      Settling{"NothingSavedTakesTheTotalButDoesNotCalculate", "0", 962, 0, "962", false, false},
                      Settling{"NegativeSavedStaysEmpty", "-5", 962, 0, "", false, false},
                      Settling{"NoLoadTotalKeepsTheSaved", "950", 0, 0, "950", true, false}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

TEST_F(CoolingCostWorksheetOpening, TheQuestionsYesFillsTheTableFromTheTotal)
{
    storeJob(QStringLiteral("20000"), 24000, 0.10f);
    test::fillConditions(test::jobDocument(), [&](auto &part) {
        part.SEER = TypedNumber(QStringLiteral("10"));
        part.OPHOURS = TypedNumber(QStringLiteral("1000"));
    });
    dialogs->answerNext(answer::Yes);
    open(false);
    // 24000 BTUH / SEER 10 at $0.10 over 1000 hours, as typed in by hand above.
    EXPECT_EQ(text("lblAmount6"), "$240.00");
    EXPECT_TRUE(red("lblAmount6"));
}

// What a previous job left on a window that stayed loaded is gone, and a note that cannot be read
// leaves the notes box empty, a missing value or not.
TEST_F(CoolingCostWorksheetOpening, AnotherJobStartsFromAnEmptyTableAndAnUnreadableNoteShowsNothing)
{
    typeNewJob();
    click("ImgCalc");
    ASSERT_TRUE(tableShown());
    dropNotes();
    storeJob(QString(), 0);
    open(false);
    EXPECT_FALSE(tableShown());
    EXPECT_TRUE(red("lblAmount6"));
    EXPECT_FALSE(red("lbl75"));
    EXPECT_EQ(text("txtHeatGain"), "");
    EXPECT_EQ(notes(), "");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
}

// 999,999 hours of cooling a year gave costs of half a million dollars: refused at Calculate and
// at Save Job, by the box's caption and the hours a year has.
TEST_F(CoolingCostWorksheetTest, HoursBeyondAYearAreRefusedAtCalculateAndSaveJob)
{
    typeNewJob();
    click("ImgCalc");
    replace("txtCoolingHours", QStringLiteral("999999"));
    dialogs->clear();
    click("ImgCalc");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(lastBox().text, "Hours of Operation must be between 0 and 8,760.\rThe costs have not been calculated.");
    EXPECT_EQ(text("lblAmount6"), "$240.00");
    dialogs->clear();
    click("imgSave");
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(lastBox().title, "Save Job");
    EXPECT_EQ(lastBox().text, "Hours of Operation must be between 0 and 8,760.\rThe job has not been saved.");
    EXPECT_EQ(QApplication::focusWidget(), box("txtCoolingHours"));

    replace("txtCoolingHours", QStringLiteral("8760"));
    dialogs->clear();
    click("ImgCalc");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    EXPECT_EQ(text("lblH6"), "8760");
}

} // namespace
} // namespace hk::test

namespace hk::test {
namespace {

// A customer name too long for the heading's line is wrapped whole above the first row, as on
// every other worksheet: it was cut at both edges once.
TEST_F(CoolingCostWorksheetTest, ALongCustomerNameIsShownWholeInTheHeading)
{
    expectLongNameWrapped("lblCoolingCostTitle", "Estimated Seasonal Cooling Costs for ", {"txtHeatGain", "txtSEER"});
}

} // namespace
} // namespace hk::test
