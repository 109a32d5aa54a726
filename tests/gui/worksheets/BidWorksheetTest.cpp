// The bid worksheet driven as the user drives it: the boxes and their keys, the total and its
// refusal, what marks the bid unsaved, Save Job, and what opening a new or a stored job shows.
// What it shares with the payback worksheet is tested once in PageWorksheetTest.cpp, the shell's
// part in WorksheetShellTest.cpp.

#include "OpenedSheetFixture.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/PendingActionPair.h"
#include "support/widgets/LongNote.h"
#include "worksheets/BidWorksheet.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include "support/widgets/OpenDocument.h"

namespace hk::test {
namespace {

using worksheets::BidWorksheet;

const char *const SevenBoxes[] = {"txtEquipmentName", "txtEquipmentType", "txtSEER",    "txtPriceEquipment",
                                  "txtPriceOther",    "txtTotal",         "txtBidNotes"};
const QString FactoryNote = QStringLiteral(
    "Thank you for the opportunity to quote this work. This proposal covers the equipment and work described below.");

class BidWorksheetTest : public OpenedSheetTest<BidWorksheet> {
protected:
    // Types into a box of one line or of several, at its end.
    void typeInto(const char *name, const QString &keys)
    {
        QWidget *target = widget(name);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(target, keys);
        QApplication::processEvents();
    }
};

TEST_F(BidWorksheetTest, LoadsAsAnEmptyPageWhoseGreyCalculateAsksForAPrice)
{
    EXPECT_EQ(sheet->windowTitle(), "Hestwick Kelvoran - Prepare Bid");
    EXPECT_EQ(text("lblPrepareBidTitle"), "Prepare Bid");
    EXPECT_EQ(text("lblCusName"), "Proposal for Customer Name");
    EXPECT_EQ(text("lblPriceOther"), "Price: Ducting, Extras, Misc.      ..................");
    EXPECT_EQ(qobject_cast<QScrollBar *>(widget("VScroll1"))->maximum(), 2295);
    for (const char *name : SevenBoxes)
        EXPECT_EQ(text(name), "") << name;
    EXPECT_FALSE(sheet->calculationDue());
    EXPECT_FALSE(saveJobWaiting());
    EXPECT_FALSE(sheet->holdsCalculatedResult());

    click("cmdCalculate");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(lastBox().title, "Calculate Bid Amount");
    EXPECT_EQ(lastBox().text, "At least one price is required.");
    EXPECT_FALSE(saveJobWaiting());
    // With a price there, the grey button says nothing.
    replace("txtTotal", QStringLiteral("99"));
    replace("txtPriceOther", QStringLiteral("5"));
    click("cmdCalculate");
    EXPECT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(text("txtTotal"), "99");
}

TEST_F(BidWorksheetTest, TheTabKeyVisitsTheBoxesInTheBidsOrder)
{
    widget("txtIntro")->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, (QStringList{"txtIntro", "txtBidNotes", "txtEquipmentName", "txtEquipmentType", "txtSEER",
                                    "txtPriceEquipment", "txtPriceOther", "txtTotal"}));
    // Enter starts a new line in the introduction.
    typeInto("txtIntro", QStringLiteral("Dear Ann,"));
    QTest::keyClick(widget("txtIntro"), Qt::Key_Return);
    typeInto("txtIntro", QStringLiteral("thank you."));
    EXPECT_EQ(text("txtIntro"), "Dear Ann,\nthank you.");
    // The job keeps a line break as stored notes do, which the printed proposal breaks its lines at.
    EXPECT_EQ(test::openJob().bid.BINTRO, "Dear Ann,\r\nthank you.");
    typeInto("txtBidNotes", QStringLiteral("Permit included."));
    QTest::keyClick(widget("txtBidNotes"), Qt::Key_Return);
    typeInto("txtBidNotes", QStringLiteral("Old unit removed."));
    EXPECT_EQ(test::openJob().bid.BNOTES, "Permit included.\r\nOld unit removed.");
}

TEST_F(BidWorksheetTest, TheMoneyBoxesTakeDigitsAndPointsOnly)
{
    for (const char *name : {"txtPriceEquipment", "txtPriceOther", "txtTotal"}) {
        SCOPED_TRACE(name);
        replace(name, QStringLiteral("$1,500.5.0x"));
        EXPECT_EQ(text(name), "1500.5.0");
    }
    replace("txtSEER", QStringLiteral("SEER 16, two-stage"));
    EXPECT_EQ(text("txtSEER"), "SEER 16, two-stage");
}

TEST_F(BidWorksheetTest, CalculateTotalsThePricesAboveZero)
{
    struct Case {
        const char *equipment, *other, *total;
    };
    const Case cases[] = {
        {"1500", "", "1500"},       {"1500.50", "250", "1750.5"}, {"", "250", "250"},
        {"0.1", "0.2", "0.3"},      {"1.2.3", "1", "2.2"},        {"0", "0", "stale"},
        {".", "", "stale"},         {"12abc", "", "12"},
        {"1234567.89", "0.11", "1234568"},
        {"4,250", "1,000", "5250"}, // thousands separators, as a stored job may hold them
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.equipment) + " + " + c.other);
        test::jobDocument().markSaved();
        box("txtTotal")->setText(QStringLiteral("stale"));
        // Pasted, as letters and signs cannot be typed.
        box("txtPriceEquipment")->setText(QLatin1String(c.equipment));
        box("txtPriceOther")->setText(QLatin1String(c.other));
        sheet->calculatePair()->setPending(true);
        click("imgCalculate");
        EXPECT_EQ(text("txtTotal"), QLatin1String(c.total));
        EXPECT_FALSE(sheet->calculationDue());
        EXPECT_TRUE(saveJobWaiting());
        EXPECT_EQ(test::openJob().bid.BTOTAL, QLatin1String(c.total));
    }
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// Prices too large to add up are no prices: refused by the range of money before the sum.
TEST_F(BidWorksheetTest, PricesTooLargeToAddUpAreRefusedAndTheTotalKept)
{
    const QString huge = QStringLiteral("9") + QString(400, QLatin1Char('9'));
    replace("txtTotal", QStringLiteral("100"));
    replace("txtPriceEquipment", huge);
    replace("txtPriceOther", huge);
    test::jobDocument().markSaved();
    ASSERT_TRUE(sheet->calculationDue());
    click("imgCalculate");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(lastBox().title, "Calculate Bid Amount");
    EXPECT_EQ(lastBox().text, "Price: Equipment, Labor, Taxes must be between 0 and 9,999,999.99.");
    EXPECT_EQ(text("txtTotal"), "100");
    EXPECT_FALSE(saveJobWaiting());
}

TEST_F(BidWorksheetTest, TheYellowCalculateFollowsTheKeysInThePriceBoxes)
{
    // The other price is tested as the key goes down: its first digit leaves the grey button.
    typeInto("txtPriceOther", QStringLiteral("2"));
    EXPECT_FALSE(sheet->calculationDue());
    click("cmdCalculate");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << "one price is there";
    typeInto("txtPriceOther", QStringLiteral("5"));
    EXPECT_TRUE(sheet->calculationDue());
    // Deleting its only character keeps the yellow button, which then keeps the total.
    replace("txtPriceOther", QStringLiteral("7"));
    QTest::keyClick(box("txtPriceOther"), Qt::Key_Backspace);
    EXPECT_TRUE(sheet->calculationDue());
    replace("txtTotal", QStringLiteral("40"));
    click("imgCalculate");
    EXPECT_EQ(text("txtTotal"), "40");

    // The equipment price is tested as the key comes up: at once.
    typeInto("txtPriceEquipment", QStringLiteral("9"));
    EXPECT_TRUE(sheet->calculationDue());
    QTest::keyClick(box("txtPriceEquipment"), Qt::Key_Backspace);
    EXPECT_FALSE(sheet->calculationDue()) << "both prices empty";

    // Keys that type nothing leave the other price's test alone: Tab moves on, and Delete (code
    // 127 from the X window system) deletes under the grey button, which then still asks for a price.
    typeInto("txtPriceOther", QStringLiteral("3"));
    ASSERT_FALSE(sheet->calculationDue());
    QTest::keyClick(box("txtPriceOther"), Qt::Key_Tab);
    EXPECT_FALSE(sheet->calculationDue()) << "Tab";
    QTest::keyClick(box("txtPriceOther"), Qt::Key_Home);
    QTest::sendKeyEvent(QTest::Click, box("txtPriceOther"), Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    EXPECT_EQ(text("txtPriceOther"), "");
    EXPECT_FALSE(sheet->calculationDue()) << "Delete";
    click("cmdCalculate");
    EXPECT_EQ(dialogs->shown().size(), 1);
}

TEST_F(BidWorksheetTest, AnyChangeOfABoxLeavesTheBidUnsaved)
{
    for (const char *name : {"txtIntro", "txtEquipmentName", "txtEquipmentType", "txtSEER", "txtPriceEquipment",
                             "txtPriceOther", "txtTotal", "txtBidNotes"}) {
        SCOPED_TRACE(name);
        test::jobDocument().markSaved();
        typeInto(name, QStringLiteral("7"));
        EXPECT_TRUE(saveJobWaiting());
    }
    // Text put in as a paste puts it, past the key filter. (The total followed the prices typed
    // above; it is typed afresh.)
    replace("txtTotal", QStringLiteral("7"));
    test::jobDocument().markSaved();
    box("txtTotal")->insert(QStringLiteral("1,250"));
    EXPECT_EQ(text("txtTotal"), "71,250");
    EXPECT_TRUE(saveJobWaiting());
    EXPECT_EQ(test::openJob().bid.BTOTAL, "71,250") << "the open job holds what the page shows";
}

// The total follows the prices as they are typed, so a changed price never leaves a total that is
// not their sum; a total typed by the user stays, is shown as typed, and is saved or printed only
// as the user chooses.
TEST_F(BidWorksheetTest, TheTotalFollowsThePricesUntilTheUserTypesOne)
{
    replace("txtPriceEquipment", QStringLiteral("13400"));
    EXPECT_EQ(text("txtTotal"), "13400");
    replace("txtPriceOther", QStringLiteral("2850.50"));
    EXPECT_EQ(text("txtTotal"), "16250.5");
    replace("txtPriceEquipment", QStringLiteral("13650"));
    EXPECT_EQ(text("txtTotal"), "16500.5") << "changed without Calculate";
    EXPECT_EQ(text("lblTotalTyped"), "");
    click("ImgSaveJob");
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_EQ(test::openJob().bid.BTOTAL, "16500.5");

    // A total typed: kept through a change of a price, and shown as typed.
    replace("txtTotal", QStringLiteral("16000"));
    EXPECT_EQ(text("lblTotalTyped"), "Typed total: the prices add up to $16,500.50");
    replace("txtPriceEquipment", QStringLiteral("13000"));
    EXPECT_EQ(text("txtTotal"), "16000");
    EXPECT_EQ(text("lblTotalTyped"), "Typed total: the prices add up to $15,850.50");

    // Save and Print ask first; Cancel (Escape) stays, nothing saved or printed.
    const QString question = QStringLiteral("The total, $16,000.00, is not the sum of the prices, $15,850.50.\r"
                                            "Use the sum of the prices, or keep the typed total?");
    click("ImgSaveJob");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(lastBox().text, question);
    EXPECT_EQ(lastBox().title, "Bid Total");
    EXPECT_EQ(lastBox().choices, (QStringList{"Use the Sum", "Keep Typed Total", "Cancel"}));
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(saveJobWaiting());
    log.clear();
    click("cmdPrint");
    EXPECT_EQ(dialogs->shown().size(), 2);
    EXPECT_FALSE(log.contains(QStringLiteral("print")));

    // Kept: saved as typed, and not asked again for the same total and prices.
    dialogs->answerNext(1);
    click("ImgSaveJob");
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(test::openJob().bid.BTOTAL, "16000");
    click("cmdPrint");
    EXPECT_EQ(dialogs->shown().size(), 3);
    EXPECT_TRUE(log.contains(QStringLiteral("print")));

    // The sum chosen: the total becomes the sum, and follows the prices again.
    replace("txtPriceOther", QStringLiteral("3100"));
    EXPECT_EQ(text("txtTotal"), "16000");
    dialogs->answerNext(0);
    click("ImgSaveJob");
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(test::openJob().bid.BTOTAL, "16100");
    EXPECT_EQ(text("lblTotalTyped"), "");
    replace("txtPriceOther", QStringLiteral("3200"));
    EXPECT_EQ(text("txtTotal"), "16200");
}

// A stored bid whose total is not the sum of its prices opens shown as typed, and is asked about
// before it is saved again; a total alone, without prices, is a typed sum like any other.
TEST_F(BidWorksheetTest, AStoredTotalThatIsNotTheSumIsShownAndAskedAbout)
{
    openStored({{"BPRICEEQUIPMENT", "13650"}, {"BPRICEOTHER", "2850.50"}, {"BTOTAL", "16250.50"}});
    EXPECT_EQ(text("lblTotalTyped"), "Typed total: the prices add up to $16,500.50");
    EXPECT_TRUE(dialogs->shown().isEmpty());
    typeInto("txtBidNotes", QStringLiteral("Permit included."));
    dialogs->answerNext(0);
    click("ImgSaveJob");
    EXPECT_EQ(test::openJob().bid.BTOTAL, "16500.5");

    openStored({{"BPRICEEQUIPMENT", ""}, {"BPRICEOTHER", ""}, {"BTOTAL", "9000"}}, true);
    EXPECT_EQ(text("lblTotalTyped"), "");
    dialogs->clear();
    click("ImgSaveJob");
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// Shown saved once the save is written, as every worksheet (WorksheetShellTest).
TEST_F(BidWorksheetTest, SaveJobStoresTheBoxesAsTheyStand)
{
    typeInto("txtEquipmentName", QStringLiteral("3 ton, Acme 16"));
    replace("txtPriceEquipment", QStringLiteral("4200"));
    replace("txtTotal", QStringLiteral("1"));
    dialogs->answerNext(1); // a total that does not match is saved as the user chooses
    click("ImgSaveJob");
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(saveJobWaiting());
    EXPECT_EQ(test::openJob().bid.BEQUIPMENTNAME, "3 ton, Acme 16");
    EXPECT_EQ(test::openJob().bid.BTOTAL, "1");
}

// The page shows the job's bid whichever window changed it: a fill shows and leaves nothing to
// save, an edit shows and waits to be saved.
TEST_F(BidWorksheetTest, TheJobsBidChangedElsewhereShowsOnThePage)
{
    JobBid bid = test::openJob().bid;
    bid.BEQUIPMENTNAME = QStringLiteral("3 ton, Acme 16");
    bid.BPRICEEQUIPMENT = QStringLiteral("4200");
    bid.BTOTAL = QStringLiteral("4200");
    test::jobDocument().setBid(bid, model::Change::Fill);
    EXPECT_EQ(text("txtEquipmentName"), "3 ton, Acme 16");
    EXPECT_EQ(text("txtPriceEquipment"), "4200");
    EXPECT_EQ(text("txtTotal"), "4200");
    EXPECT_EQ(test::openJob().bid, bid);
    EXPECT_FALSE(saveJobWaiting());

    bid.BNOTES = QStringLiteral("Permit included.");
    test::jobDocument().setBid(bid);
    EXPECT_EQ(text("txtBidNotes"), "Permit included.");
    EXPECT_EQ(test::openJob().bid, bid);
    EXPECT_TRUE(saveJobWaiting());
}

// The window comes up under the letterhead as the payback's does (PageWorksheetTest).
TEST_F(BidWorksheetTest, ANewJobShowsTheIntroductionAndTitleOfTheSettings)
{
    test::fillConditions(test::jobDocument(), [&](auto &part) { part.TR.clear(); });
    openJob({.newJob = true, .customerName = QStringLiteral("Ann Smith")});
    EXPECT_EQ(text("txtIntro"), FactoryNote);
    EXPECT_EQ(text("lblCusName"), "Proposal for Ann Smith");
    EXPECT_EQ(test::openJob().conditions.TR, "120") << "the Normal defaults";
    EXPECT_EQ(test::openJob().bid.BINTRO, FactoryNote) << "the job's, filled";
    EXPECT_FALSE(saveJobWaiting());

    // The same new job back from the customer window keeps what was typed...
    typeInto("txtEquipmentName", QStringLiteral("Acme 16"));
    typeInto("txtIntro", QStringLiteral(" We look forward to it."));
    typeCustomerNote();
    openJob({.newJob = true, .customerName = QStringLiteral("Ann Smith")});
    EXPECT_EQ(text("txtEquipmentName"), "Acme 16");
    EXPECT_EQ(text("txtIntro"), FactoryNote + " We look forward to it.");
    EXPECT_TRUE(saveJobWaiting());

    // ...another one started there does not.
    test::jobDocument().replaceJob(model::newJob(), model::JobStatus::New); // another job started
    setNote("BidTitle", FieldValue::null());
    openJob({.newJob = true, .customerName = QStringLiteral("Bo Lund")});
    for (const char *name : SevenBoxes)
        EXPECT_EQ(text(name), "") << name;
    EXPECT_EQ(text("txtIntro"), FactoryNote);
    EXPECT_EQ(text("lblCusName"), " for Bo Lund") << "no title in the settings";
    EXPECT_EQ(test::openJob().bid.BEQUIPMENTNAME, "");

    // Settings that cannot be read leave a new job's introduction empty, without a word.
    test::jobDocument().replaceJob(model::newJob(), model::JobStatus::New); // another job started
    QFile::remove(folder.settingsDatabase());
    dialogs->clear();
    openJob({.newJob = true, .customerName = QStringLiteral("Bo Lund")});
    EXPECT_EQ(text("txtIntro"), "");
    EXPECT_EQ(text("lblCusName"), " for Bo Lund");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
}

TEST_F(BidWorksheetTest, AStoredJobShowsItsSavedBidAndItsOwnIntroduction)
{
    setNote("BidTitle", "Quotation");
    typeInto("txtBidNotes", QStringLiteral("unsaved"));
    openStored({{"BINTRO", "Dear Ann, as discussed:"},
                {"BEQUIPMENTNAME", "3 ton, Acme 16"},
                {"BEQUIPMENTTYPE", "Heat pump"},
                {"BSEER", FieldValue(16)},
                {"BPRICEEQUIPMENT", "4200"},
                {"BPRICEOTHER", "850.5"},
                {"BNOTES", "Permit included."}});
    EXPECT_EQ(text("txtIntro"), "Dear Ann, as discussed:");
    EXPECT_EQ(text("txtEquipmentType"), "Heat pump");
    EXPECT_EQ(text("txtSEER"), "16");
    EXPECT_EQ(text("txtPriceOther"), "850.5");
    EXPECT_EQ(text("txtTotal"), "") << "Null";
    EXPECT_EQ(text("txtBidNotes"), "Permit included.");
    EXPECT_EQ(text("lblCusName"), "Quotation for Ann Smith");
    EXPECT_EQ(test::openJob().bid.BPRICEEQUIPMENT, "4200");
    EXPECT_FALSE(sheet->calculationDue()) << "a stored bid opens under the grey Calculate";
    EXPECT_TRUE(saveJobWaiting()) << "the notes typed before stay marked";

    // Without an introduction of its own, or never saved, it starts from the settings' one; one
    // the user emptied stays empty.
    const std::pair<FieldValue, QString> intros[] = {
        {FieldValue::null(), FactoryNote}, {FieldValue(""), ""}, {FieldValue("   "), "   "}};
    for (const auto &[intro, shown] : intros) {
        test::jobDocument().markSaved();
        openStored({{"BINTRO", intro}, {"BEQUIPMENTNAME", "Acme"}}, true);
        EXPECT_EQ(text("txtIntro"), shown);
        EXPECT_EQ(test::openJob().bid.BINTRO, shown);
        EXPECT_EQ(text("txtEquipmentName"), "Acme");
        EXPECT_EQ(text("txtBidNotes"), "");
        EXPECT_FALSE(test::jobDocument().unsaved().testFlag(model::JobPart::Bid));
    }
    test::jobDocument().replaceJob(model::Job()); // a job never saved, as New leaves it
    openJob({.customerName = QStringLiteral("Ann Smith")});
    EXPECT_EQ(text("txtIntro"), FactoryNote);
    for (const char *name : SevenBoxes)
        EXPECT_EQ(text(name), "") << name;
}

// What the user types into the introduction is what the page shows and the job keeps, the empty
// text included: Print Setup's introduction fills a new job's bid once, never on a later change.
TEST_F(BidWorksheetTest, AnEmptiedIntroductionStaysEmpty)
{
    openJob({.newJob = true, .customerName = QStringLiteral("Ann Smith")});
    ASSERT_EQ(text("txtIntro"), FactoryNote);
    QWidget *intro = widget("txtIntro");
    intro->setFocus();
    QTest::keyClick(intro, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(intro, Qt::Key_Delete);
    EXPECT_EQ(text("txtIntro"), "");
    EXPECT_EQ(test::openJob().bid.BINTRO, "");
    EXPECT_TRUE(saveJobWaiting());
    typeInto("txtIntro", QStringLiteral("Hello"));
    EXPECT_EQ(text("txtIntro"), "Hello");
    EXPECT_EQ(test::openJob().bid.BINTRO, "Hello");
    click("ImgSaveJob");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(test::openJob().bid.BINTRO, "Hello");

    // Emptied, the job back from the customer window still unsaved: empty still.
    intro->setFocus();
    QTest::keyClick(intro, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(intro, Qt::Key_Delete);
    openJob({.newJob = true, .customerName = QStringLiteral("Ann Smith")});
    EXPECT_EQ(text("txtIntro"), "");
    EXPECT_EQ(test::openJob().bid.BINTRO, "");
    // The bid changed elsewhere keeps the page's empty introduction.
    JobBid bid = test::openJob().bid;
    bid.BNOTES = QStringLiteral("Permit included.");
    test::jobDocument().setBid(bid);
    EXPECT_EQ(text("txtIntro"), "");
    EXPECT_EQ(text("txtBidNotes"), "Permit included.");
}

// A 15-digit price gave a total shown cut off: a price is refused by its caption beyond the range
// of money, at Calculate and at Save Job, and the total kept.
TEST_F(BidWorksheetTest, APriceBeyondTheRangeOfMoneyIsRefusedAtCalculateAndSaveJob)
{
    replace("txtTotal", QStringLiteral("100"));
    replace("txtPriceEquipment", QStringLiteral("123456789012345"));
    sheet->calculatePair()->setPending(true);
    dialogs->clear();
    click("imgCalculate");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(lastBox().title, "Calculate Bid Amount");
    EXPECT_EQ(lastBox().text, "Price: Equipment, Labor, Taxes must be between 0 and 9,999,999.99.");
    EXPECT_EQ(text("txtTotal"), "100");
    EXPECT_EQ(QApplication::focusWidget(), widget("txtPriceEquipment"));
    dialogs->clear();
    click("ImgSaveJob");
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(lastBox().text, "Price: Equipment, Labor, Taxes must be between 0 and 9,999,999.99.");

    // A negative price, pasted, as the sign cannot be typed.
    box("txtPriceEquipment")->setText(QStringLiteral("-5"));
    box("txtPriceOther")->setText(QStringLiteral("20"));
    dialogs->clear();
    sheet->calculatePair()->setPending(true);
    click("imgCalculate");
    EXPECT_EQ(lastBox().text, "Price: Equipment, Labor, Taxes must be between 0 and 9,999,999.99.");
    EXPECT_EQ(text("txtTotal"), "100");

    box("txtPriceOther")->clear();
    replace("txtPriceEquipment", QStringLiteral("9999999.99"));
    dialogs->clear();
    sheet->calculatePair()->setPending(true);
    click("imgCalculate");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << lastBox().text.toStdString();
    EXPECT_EQ(text("txtTotal"), "9999999.99");
}

// A stored text longer than a box of one line takes by default (32,767 characters) opens and is
// saved whole, as the notes of several lines are.
TEST_F(BidWorksheetTest, LongStoredTextsOpenAndSaveWhole)
{
    const QString name = QString(40000, QLatin1Char('n')) + QStringLiteral("end");
    const QString notes = QString(50000, QLatin1Char('o')) + QStringLiteral("end");
    openStored({{"BEQUIPMENTNAME", name}, {"BEQUIPMENTTYPE", name}, {"BNOTES", notes}});
    EXPECT_EQ(text("txtEquipmentName"), name);
    EXPECT_EQ(test::openJob().bid.BEQUIPMENTNAME, name);
    typeInto("txtIntro", QStringLiteral("Dear Ann,"));
    click("ImgSaveJob");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(test::openJob().bid.BEQUIPMENTNAME, name);
    EXPECT_EQ(test::openJob().bid.BEQUIPMENTTYPE, name);
    EXPECT_EQ(test::openJob().bid.BNOTES, notes);
}

// A stored text longer than a note box shows is shown at once, its start read-only, as every
// note is; the bid keeps it whole.
TEST_F(BidWorksheetTest, ALongStoredNoteIsShownInPart)
{
    const QString note = longNote('o');
    openStored({{"BINTRO", note}, {"BNOTES", note}});
    for (const char *name : {"txtIntro", "txtBidNotes"}) {
        SCOPED_TRACE(name);
        expectShownInPart(qobject_cast<QPlainTextEdit *>(widget(name)), note);
    }
    EXPECT_EQ(test::openJob().bid.BINTRO, note);
    EXPECT_EQ(test::openJob().bid.BNOTES, note);
    EXPECT_FALSE(saveJobWaiting());
}

} // namespace
} // namespace hk::test
