// The proposal: every row of a worked bid from the bid worksheet, from the job list and from
// another worksheet; the price format; texts wrapped in the font they print in; and the pages a
// long introduction or long notes need, the signature block always whole.

#include "ProposalReportFixture.h"

#include "reports/TextWrap.h"
#include "reports/proposal/ProposalReport.h"

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

constexpr double DateY = LetterheadEnd + 5 * Line8; // five empty 8 pt lines under the letterhead
constexpr double TitleRowY = DateY + 2 * Line10;
constexpr double IntroY = TitleRowY + 5 * Line10;

const QString CustomerLine = QStringLiteral("Customer Signature  _______________________________________________    Date ________________");
const QString CompanyLine = QStringLiteral("Company Representative  ___________________________________________    Date ________________");

// The lines a text wraps into in the font it prints in, Arial 10 pt regular.
QStringList wrappedAtTen(const QString &text)
{
    RecordingPrinter measure;
    measure.setFontName(QStringLiteral("Arial"));
    measure.setFontSize(10);
    measure.setBold(false);
    return FormatText(text, measure);
}

class ProposalTest : public ProposalReportTest {
protected:
    ProposalTest() { openJob.bid = workedBid(); }

    // The job as saved, with a title of its own and another customer.
    Fields savedFields() const
    {
        const JobBid &bid = openJob.bid;
        return {{QStringLiteral("JobNumber"), FieldValue(25)},
                {QStringLiteral("BIDTITLE"), FieldValue(QStringLiteral("Heating and Cooling Proposal"))},
                {QStringLiteral("CustomerName"), FieldValue(QStringLiteral("Jones"))},
                {QStringLiteral("Address1"), FieldValue(QStringLiteral("9 Oak Ave"))},
                {QStringLiteral("City"), FieldValue(QStringLiteral("Xenia"))},
                {QStringLiteral("State"), FieldValue(QStringLiteral("OH"))},
                {QStringLiteral("Zip"), FieldValue(QStringLiteral("45385"))},
                {QStringLiteral("Phone1"), FieldValue(QStringLiteral("555-0142"))},
                {QStringLiteral("BINTRO"), FieldValue(bid.BINTRO)},
                {QStringLiteral("BEQUIPMENTNAME"), FieldValue(bid.BEQUIPMENTNAME)},
                {QStringLiteral("BEQUIPMENTTYPE"), FieldValue(bid.BEQUIPMENTTYPE)},
                {QStringLiteral("BSEER"), FieldValue(bid.BSEER)},
                {QStringLiteral("BPRICEEQUIPMENT"), FieldValue(bid.BPRICEEQUIPMENT)},
                {QStringLiteral("BPRICEOTHER"), FieldValue(bid.BPRICEOTHER)},
                {QStringLiteral("BTOTAL"), FieldValue(bid.BTOTAL)},
                {QStringLiteral("BNOTES"), FieldValue(bid.BNOTES)}};
    }

    struct Customer {
        QString title, name, address, cityLine, phone;
    };

    // Every row of the one page: the customer block, the intro, the equipment, the prices and the
    // rule, the notes, the authorization and the signatures. A title that leaves the customer
    // block room beside it shares the name's row; a wider one takes a row of its own above it.
    void expectProposal(const Customer &customer, const JobBid &bid)
    {
        expectRow(DateY, {{QStringLiteral("Date:  "), 1440, 10, true}, {QStringLiteral("3/9/2026"), 3060, 10, true}});
        double y = TitleRowY;
        if (printTextWidth(arialFont(10, true), customer.title) + 180 <= 2340 - 720) {
            expectRow(y, {{customer.title, 1440, 10, true}, {customer.name, 3060, 10, true}});
        } else {
            expectRow(y, {{customer.title, 1440, 10, true}});
            y += Line10;
            expectRow(y, {{customer.name, 3060, 10, true}});
        }
        expectRow(y + Line10, {{customer.address, 3060, 10, true}});
        expectRow(y + 2 * Line10, {{customer.cityLine, 3060, 10, true}});
        expectRow(y + 3 * Line10, {{QStringLiteral("Phone :  ") + customer.phone, 3060, 10, true}});
        const double introY = y + 5 * Line10;

        const QStringList intro = wrappedAtTen(WorkedIntro);
        ASSERT_EQ(intro.size(), 2);
        for (qsizetype i = 0; i < intro.size(); ++i)
            expectRow(introY + i * Line10, {{intro[i], 1440, 10, false}});

        const double equipmentY = introY + 5 * Line10;
        const QString centred[3] = {bid.BEQUIPMENTNAME, bid.BEQUIPMENTTYPE, bid.BSEER};
        for (int i = 0; i < 3; ++i)
            expectRow(equipmentY + i * Line14, {{centred[i], centredX(centred[i], 14, true), 14, true}});

        const double pricesY = equipmentY + 4 * Line14;
        expectRow(pricesY, {{QStringLiteral("Equipment, Taxes, Labor, etc. :"), 4320, 10, false},
                            {QStringLiteral("$4,250.00"), 7930, 10, false}});
        expectRow(pricesY + Line10, {{QStringLiteral("Duct System and/or other charges :"), 4320, 10, false},
                                     {QStringLiteral("$1,234.50"), 7930, 10, false}});
        ASSERT_EQ(lines().size(), 1);
        const PrintOperation rule = lines()[0];
        EXPECT_EQ((QList<double>{rule.x, rule.y, rule.x2, rule.y2}),
                  (QList<double>{1440, pricesY + 3 * Line10, 11160, pricesY + 3 * Line10}));
        const double totalY = pricesY + 4 * Line10;
        expectRow(totalY, {{QStringLiteral("Total Installed Price :"), 4320, 14, true},
                           {QStringLiteral("$5,484.50"), 7930, 14, true}});

        const double notesHeadY = totalY + 3 * Line14;
        const QString head = QStringLiteral("**** Special Job Notes ****");
        expectRow(notesHeadY, {{head, centredX(head, 10, true), 10, true}});
        expectRow(notesHeadY + 2 * Line10, {{QStringLiteral("Remove the old furnace."), 1440, 10, false}});
        expectRow(notesHeadY + 3 * Line10, {{QStringLiteral("New return in the hall."), 1440, 10, false}});

        const double authorizationY = notesHeadY + 6 * Line10;
        const QString authorization = QStringLiteral("Authorization");
        expectRow(authorizationY, {{authorization, centredX(authorization, 12, true), 12, true}});
        const QString terms[2] = {QStringLiteral("I hereby authorize the installation of the above mentioned equipment"),
                                  QStringLiteral("and work at the prices and terms indicated above")};
        const double termsY = authorizationY + Line12 + 2 * Line10;
        expectRow(termsY, {{terms[0], centredX(terms[0], 10, false), 10, false}});
        expectRow(termsY + Line10, {{terms[1], centredX(terms[1], 10, false), 10, false}});
        expectRow(termsY + 4 * Line10, {{CustomerLine, 1440, 10, false}});
        expectRow(termsY + 7 * Line10, {{CompanyLine, 1440, 10, false}});

        EXPECT_EQ(texts().back().text, QStringLiteral("Prepared 3/9/2026 using Hestwick Kelvoran - Version 1.01"));
        EXPECT_DOUBLE_EQ(texts().back().y, 14400);
        EXPECT_EQ(texts().back().font, arialFont(8, false));
        EXPECT_TRUE(textList().filter(QStringLiteral("Disclaimer")).isEmpty());
        ASSERT_EQ(printer.documents().size(), 1);
        EXPECT_EQ(printer.documents()[0].pages.size(), 1);
        expectNoTextOverprinted();
    }

    // No item of any page but its footer comes closer to the footer than an empty line.
    void expectNothingPassesTheFooter() const
    {
        for (const QList<PrintItem> &page : printer.documents()[0].pages) {
            ASSERT_FALSE(page.isEmpty());
            EXPECT_TRUE(page.back().text.startsWith(QLatin1String("Prepared "))) << page.back().text.toStdString();
            EXPECT_DOUBLE_EQ(page.back().y, 14400);
            for (qsizetype i = 0; i + 1 < page.size(); ++i) {
                const PrintItem &item = page[i];
                const double bottom = item.kind == PrintItem::Kind::Text ? item.y + printLineHeight(item.font) : item.y;
                EXPECT_LE(bottom, 14400 - Line10) << item.text.toStdString();
            }
        }
    }
    // The page of the document that holds the text.
    int pageOf(const QString &text) const
    {
        const QList<QList<PrintItem>> &pages = printer.documents()[0].pages;
        for (int p = 0; p < pages.size(); ++p)
            for (const PrintItem &item : pages[p])
                if (item.text == text)
                    return p;
        return -1;
    }
};

TEST_F(ProposalTest, FromTheBidWorksheetTheBidAndCustomerAsTheyStand)
{
    const JobBid bid = openJob.bid;
    Fields saved = savedFields();
    saved.insert(QStringLiteral("BSEER"), FieldValue(QStringLiteral("13 SEER")));
    saved.insert(QStringLiteral("BIDTITLE"), FieldValue(QStringLiteral("Title Saved Before")));
    const JobRecord record = jobRecord(saved);
    // The title the bid worksheet put in the open job, saved or not.
    openJob.bid.BIDTITLE = QStringLiteral("Heating and Cooling Proposal");
    printInJob(PrintProposal, QStringLiteral("LBid"), &record);
    expectProposal({QStringLiteral("Heating and Cooling Proposal for :"), QStringLiteral("Smith"),
                    QStringLiteral("14 Elm Rd"), QStringLiteral("Dayton, OH    45402"), QStringLiteral("555-0199")},
                   bid);
}

TEST_F(ProposalTest, FromTheJobListTheSavedRecordFromAnotherWorksheetTheOpenJob)
{
    const JobBid bid = openJob.bid;
    const JobRecord record = jobRecord(savedFields());
    openJob.bid.BSEER = QStringLiteral("Unsaved");
    openJob.bid.BIDTITLE = QStringLiteral("Quotation");
    printFromJobList(PrintProposal, &record);
    expectProposal({QStringLiteral("Heating and Cooling Proposal for :"), QStringLiteral("Jones"),
                    QStringLiteral("9 Oak Ave"), QStringLiteral("Xenia, OH    45385"), QStringLiteral("555-0142")},
                   bid);

    // From another worksheet the open job's customer and bid as they stand, saved or not.
    printer = RecordingPrinter(12240);
    printInJob(PrintProposal, QStringLiteral("LPaybak"), &record);
    expectProposal({QStringLiteral("Quotation for :"), QStringLiteral("Smith"), QStringLiteral("14 Elm Rd"),
                    QStringLiteral("Dayton, OH    45402"), QStringLiteral("555-0199")},
                   openJob.bid);
}

TEST_F(ProposalTest, TitlesAndTheCustomerBlockOfFieldsHoldingNothing)
{
    // No title field value: "Proposal for :"; an empty one: " for :"; no saved record at all (a
    // bid never saved) prints as the first.
    Fields fields{{QStringLiteral("BIDTITLE"), FieldValue::null()}};
    JobRecord record = jobRecord(fields);
    printInJob(PrintProposal, QStringLiteral("LBid"), &record);
    EXPECT_EQ(textAt(TitleRowY, 0), QStringLiteral("Proposal for :"));
    printer = RecordingPrinter(12240);
    printInJob(PrintProposal, QStringLiteral("LBid"), nullptr);
    EXPECT_EQ(textAt(TitleRowY, 0), QStringLiteral("Proposal for :"));
    printer = RecordingPrinter(12240);
    fields.insert(QStringLiteral("BIDTITLE"), FieldValue(QString()));
    record = jobRecord(fields);
    printFromJobList(PrintProposal, &record);
    EXPECT_EQ(textAt(TitleRowY, 0), QStringLiteral(" for :"));
    // The record holds no customer and no bid: the title alone on its row, no separator, no
    // phone label, no price row and no "$" without a price; one blank line each for the
    // introduction and the notes.
    EXPECT_EQ(rowAt(TitleRowY).size(), 1);
    const QStringList printed = textList();
    for (const char *stray : {",     ", ",", "Phone :  ", "$", "Equipment, Taxes, Labor, etc. :",
                              "Duct System and/or other charges :"})
        EXPECT_FALSE(printed.contains(QString::fromUtf8(stray))) << stray;
    EXPECT_EQ(textAt(TitleRowY + 2 * Line10, 0), QStringLiteral(" "));
    EXPECT_EQ(rowAt(text(QStringLiteral("Total Installed Price :")).y).size(), 1);
    expectNoTextOverprinted();
}

// The customer block under the title: the name, the street, the second address line, the city
// line and the phone, each part the customer left empty taking its row and its separators with it.
TEST_F(ProposalTest, TheCustomerBlockPrintsTheWholeAddressAndNoStrayPunctuation)
{
    struct Case {
        const char *address2, *city, *state, *zip, *phone;
        QStringList block; // after the name and the street
    };
    const Case cases[] = {
        {"Lot 14", "Dayton", "OH", "45402", "555-0199", {"Lot 14", "Dayton, OH    45402", "Phone :  555-0199"}},
        {"", "Dayton", "", "", "", {"Dayton"}},
        {"", "", "OH", "45402", "", {"OH    45402"}},
        {"", "Dayton", "", "45402", "555-0199", {"Dayton    45402", "Phone :  555-0199"}},
        {"  ", " ", "", "", " ", {}},
    };
    for (const Case &c : cases) {
        JobHeader &header = openJob.header;
        header.Address2 = QString::fromUtf8(c.address2);
        header.City = QString::fromUtf8(c.city);
        header.State = QString::fromUtf8(c.state);
        header.Zip = QString::fromUtf8(c.zip);
        header.Phone1 = QString::fromUtf8(c.phone);
        printer = RecordingPrinter(12240);
        printInJob(PrintProposal, QStringLiteral("LBid"), nullptr);
        SCOPED_TRACE(c.block.join(QLatin1Char('|')).toStdString());
        expectRow(TitleRowY, {{QStringLiteral("Proposal for :"), 1440, 10, true}, {QStringLiteral("Smith"), 3060, 10, true}});
        QStringList block{QStringLiteral("14 Elm Rd")};
        block << c.block;
        for (qsizetype i = 0; i < block.size(); ++i)
            expectRow(TitleRowY + double(i + 1) * Line10, {{block[i], 3060, 10, true}});
        // An empty line, then the introduction.
        const double introY = TitleRowY + double(block.size() + 2) * Line10;
        EXPECT_TRUE(rowAt(introY - Line10).isEmpty());
        EXPECT_EQ(textAt(introY, 0), wrappedAtTen(WorkedIntro).first());
        expectNoTextOverprinted();
    }
}

// A title that would run into the customer's name takes rows of its own above the block,
// wrapped within the rule's span; one that leaves room stays beside the name.
TEST_F(ProposalTest, ATitleNeverRunsIntoTheCustomersName)
{
    openJob.header.CustomerName = QStringLiteral("Whitfield, Dale & Karen");
    const QString wide = QStringLiteral("Proposal and Agreement for the Replacement of the Heating and Air "
                                        "Conditioning Equipment of the Whole House");
    const struct {
        QString title;
        int titleRows; // 0: beside the name
    } cases[] = {{QStringLiteral("Quotation"), 0}, {QStringLiteral("Proposal and Agreement"), 1}, {wide, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        openJob.bid.BIDTITLE = c.title;
        printer = RecordingPrinter(12240);
        printInJob(PrintProposal, QStringLiteral("LBid"), nullptr);
        expectNoTextOverprinted();
        QStringList titleLines;
        for (int row = 0; row < std::max(c.titleRows, 1); ++row)
            titleLines << textAt(TitleRowY + row * Line10, 0);
        EXPECT_EQ(titleLines.join(QLatin1Char(' ')), c.title + QStringLiteral(" for :"));
        const double nameY = TitleRowY + c.titleRows * Line10;
        EXPECT_EQ(text(QStringLiteral("Whitfield, Dale & Karen")).y, nameY);
        EXPECT_EQ(text(QStringLiteral("Whitfield, Dale & Karen")).x, 3060);
        EXPECT_EQ(text(QStringLiteral("14 Elm Rd")).y, nameY + Line10);
        for (const PrintOperation &op : rowAt(TitleRowY))
            EXPECT_EQ(op.font, arialFont(10, true));
    }
}

// A price left empty has no row and no bare "$"; the other price and the total print as before.
TEST_F(ProposalTest, AnEmptyPriceLeavesItsRowOut)
{
    openJob.bid.BPRICEOTHER.clear();
    openJob.bid.BTOTAL = QStringLiteral("4250");
    printInJob(PrintProposal, QStringLiteral("LBid"), nullptr);
    EXPECT_FALSE(textList().contains(QStringLiteral("Duct System and/or other charges :")));
    EXPECT_FALSE(textList().contains(QStringLiteral("$")));
    const double equipmentY = text(QStringLiteral("Equipment, Taxes, Labor, etc. :")).y;
    EXPECT_EQ(textAt(equipmentY, 1), QStringLiteral("$4,250.00"));
    EXPECT_DOUBLE_EQ(lines().value(0).y, equipmentY + 2 * Line10);
    EXPECT_EQ(textAt(text(QStringLiteral("Total Installed Price :")).y, 1), QStringLiteral("$4,250.00"));
    expectNoTextOverprinted();
}

TEST_F(ProposalTest, PricesPrintWithTheirDollarAndTwoDecimals)
{
    const std::pair<const char *, const char *> cases[] = {
        {"1,234.5", "$1,234.50"}, {"1234567", "$1,234,567.00"}, {"0", "$.00"},  {"0.5", "$.50"},
        {"-5", "$-5.00"},         {"12abc", "$12abc"},          {"", ""},  {" ", ""},       {"999.995", "$1,000.00"}};
    for (const auto &[price, printed] : cases)
        EXPECT_EQ(proposalPrice(QString::fromUtf8(price)), QString::fromUtf8(printed)) << price;
}

TEST_F(ProposalTest, TheIntroductionAndNotesAreWrappedInTheFontTheyPrintIn)
{
    // Whatever font an earlier report left on the printer.
    printer.setFontName(QStringLiteral("Courier New"));
    printer.setFontSize(14);
    printer.setBold(true);
    const QString longIntro = WorkedIntro + QLatin1Char(' ') + WorkedIntro;
    openJob.bid.BINTRO = longIntro;
    openJob.bid.BNOTES = longIntro;
    printInJob(PrintProposal, QStringLiteral("LBid"), nullptr);

    const QStringList expected = wrappedAtTen(longIntro);
    ASSERT_EQ(expected.size(), 4);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Each line fills the band's width in the font it is printed in.
        EXPECT_LE(printTextWidth(arialFont(10, false), expected[i]), WrapWidth);
        EXPECT_EQ(textAt(IntroY + i * Line10, 0), expected[i]);
        EXPECT_EQ(rowAt(IntroY + i * Line10).value(0).font, arialFont(10, false));
    }
    const double notesY = text(QStringLiteral("**** Special Job Notes ****")).y + 2 * Line10;
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(textAt(notesY + i * Line10, 0), expected[i]);
}

TEST_F(ProposalTest, LongNotesGoOnOnANewPageAndTheSignaturesStayWhole)
{
    QStringList notes;
    for (int i = 1; i <= 40; ++i)
        notes << QStringLiteral("Note line %1").arg(i);
    openJob.bid.BNOTES = notes.join(QStringLiteral("\r\n"));
    printInJob(PrintProposal, QStringLiteral("LBid"), nullptr);

    ASSERT_EQ(printer.documents().size(), 1);
    const QList<QList<PrintItem>> &pages = printer.documents()[0].pages;
    ASSERT_EQ(pages.size(), 2);
    expectNothingPassesTheFooter();
    // The notes run on at the top of the second page, under its letterhead.
    const int split = [&] {
        for (int i = 1; i <= 40; ++i)
            if (pageOf(QStringLiteral("Note line %1").arg(i)) == 1)
                return i;
        return 0;
    }();
    ASSERT_GT(split, 1);
    EXPECT_EQ(pages[1][0].text, QStringLiteral("Acme Heating & Cooling"));
    EXPECT_DOUBLE_EQ(pages[1][0].y, 360);
    for (const PrintItem &item : pages[1])
        if (item.text == QStringLiteral("Note line %1").arg(split)) {
            EXPECT_DOUBLE_EQ(item.y, DateY);
            EXPECT_EQ(item.font, arialFont(10, false));
        }
    for (const QString &block : {QStringLiteral("Authorization"), CustomerLine, CompanyLine})
        EXPECT_EQ(pageOf(block), 1) << block.toStdString();
}

TEST_F(ProposalTest, TheSignatureBlockMovesWholeToTheNextPage)
{
    // Notes that leave the page with room for some of the signature block but not all of it.
    for (int count = 8; count <= 20; ++count) {
        QStringList notes;
        for (int i = 1; i <= count; ++i)
            notes << QStringLiteral("Note %1").arg(i);
        openJob.bid.BNOTES = notes.join(QStringLiteral("\r\n"));
        printer = RecordingPrinter(12240);
        printInJob(PrintProposal, QStringLiteral("LBid"), nullptr);
        SCOPED_TRACE(count);
        expectNothingPassesTheFooter();
        EXPECT_EQ(pageOf(QStringLiteral("Authorization")), pageOf(CompanyLine));
        EXPECT_EQ(pageOf(CustomerLine), pageOf(CompanyLine));
        EXPECT_EQ(pageOf(QStringLiteral("Note %1").arg(count)), 0); // the notes all fit the first page
    }
}

TEST_F(ProposalTest, ALongIntroductionCarriesTheBodyOver)
{
    QStringList intro;
    for (int i = 1; i <= 50; ++i)
        intro << QStringLiteral("Introduction line %1").arg(i);
    openJob.bid.BINTRO = intro.join(QStringLiteral("\r\n"));
    printInJob(PrintProposal, QStringLiteral("LBid"), nullptr);
    expectNothingPassesTheFooter();
    // The equipment, the prices with the total, and the signatures each on one page.
    EXPECT_EQ(pageOf(QStringLiteral("3 Ton Acme AC-36 with 80,000 BTU Furnace")), pageOf(QStringLiteral("14 SEER")));
    EXPECT_EQ(pageOf(QStringLiteral("Equipment, Taxes, Labor, etc. :")), pageOf(QStringLiteral("Total Installed Price :")));
    EXPECT_EQ(pageOf(QStringLiteral("Authorization")), pageOf(CompanyLine));
    EXPECT_EQ(pageOf(QStringLiteral("Introduction line 1")), 0);
    EXPECT_EQ(pageOf(QStringLiteral("Introduction line 50")), 1);
    for (const QList<PrintItem> &page : printer.documents()[0].pages)
        EXPECT_EQ(page[0].text, QStringLiteral("Acme Heating & Cooling"));
}

// Equipment lines wider than the rule under the prices go on over as many centred rows as they
// need, every row over the rule, every word kept in order; the others print on one row.
TEST_F(ProposalTest, EquipmentWiderThanTheRuleStaysOverIt)
{
    JobBid &bid = openJob.bid;
    bid.BEQUIPMENTNAME = QStringLiteral("3 Ton Carrier Comfort 16 Heat Pump 25HCC536A003 with FV4CNF003 Fan Coil "
                                        "and 10 kW Electric Strip Heat");
    bid.BEQUIPMENTTYPE = QStringLiteral("Heat Pump");
    bid.BSEER = QStringLiteral("16 SEER2, 8.5 HSPF2, Energy Star Certified, AHRI Reference 210846093, Variable Speed");
    printInJob(PrintProposal, QStringLiteral("LBid"), nullptr);

    QList<PrintOperation> rules = lines();
    ASSERT_EQ(rules.size(), 1);
    const PrintOperation rule = rules.front();
    QStringList printed;
    for (const PrintOperation &op : texts())
        if (op.font == arialFont(14, true) && op.y > IntroY
            && op.y < text(QStringLiteral("Equipment, Taxes, Labor, etc. :")).y) {
            printed << op.text;
            EXPECT_GE(op.x, rule.x) << op.text.toStdString();
            EXPECT_LE(op.x + printTextWidth(op.font, op.text), rule.x2) << op.text.toStdString();
            EXPECT_DOUBLE_EQ(op.x, centredX(op.text, 14, true)) << op.text.toStdString();
        }
    ASSERT_GT(printed.size(), 3) << "the long values take more than a row each";
    EXPECT_TRUE(printed.contains(QStringLiteral("Heat Pump")));
    EXPECT_EQ(printed.join(QLatin1Char(' ')), bid.BEQUIPMENTNAME + QStringLiteral(" Heat Pump ") + bid.BSEER);
    // The rows follow each other, one 14 pt line apart.
    for (qsizetype i = 1; i < printed.size(); ++i)
        EXPECT_DOUBLE_EQ(text(printed[i]).y - text(printed[i - 1]).y, Line14) << printed[i].toStdString();
}

} // namespace
