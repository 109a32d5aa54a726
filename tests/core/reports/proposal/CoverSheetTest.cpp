// The cover sheet: "PROPOSAL FOR:" and the customer block centred from Y 5500 (the whole address,
// no stray separator), from the customer window inside a job and from the chosen job's record in
// the job list.

#include "ProposalReportFixture.h"

#include "reports/proposal/CoverSheet.h"

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

constexpr double BlockY = 180 + 5320;

class CoverSheetTest : public ProposalReportTest {
protected:
    // The block's lines, each centred by its printed width: the heading and an empty line, the
    // customer's lines (the parts that hold something), an empty line and the date.
    void expectBlock(const QStringList &customer, const QString &date)
    {
        std::vector<std::tuple<double, QString, double>> block = {{BlockY, QStringLiteral("PROPOSAL FOR:"), 12},
                                                                  {BlockY + Line12, QString(), 12}};
        double y = BlockY + 2 * Line12;
        for (const QString &line : customer) {
            block.emplace_back(y, line, 10);
            y += Line10;
        }
        block.emplace_back(y, QString(), 10);
        block.emplace_back(y + Line10, date, 8);
        // An empty line prints nothing but moves the pen down like the others.
        qsizetype printed = 0;
        for (const auto &[rowY, line, size] : block) {
            if (line.isEmpty()) {
                EXPECT_TRUE(rowAt(rowY).isEmpty());
                continue;
            }
            expectRow(rowY, {{line, centredX(line, size, true), size, true}});
            ++printed;
        }
        // The letterhead, the block and the footer; nothing else.
        EXPECT_EQ(texts().size(), 4 + printed + 1);
        EXPECT_EQ(texts().back().text, QStringLiteral("Prepared 3/9/2026 using Hestwick Kelvoran - Version 1.01"));
        EXPECT_EQ(texts().back().font, arialFont(8, false));
        EXPECT_DOUBLE_EQ(texts().back().y, 14400);
        EXPECT_TRUE(lines().isEmpty());
        ASSERT_EQ(printer.documents().size(), 1);
        EXPECT_EQ(printer.documents()[0].pages.size(), 1);
        expectNoTextOverprinted();
    }
    void expectBlock(const QString &name, const QString &address, const QString &cityLine, const QString &date)
    {
        expectBlock(QStringList{name, address, cityLine}, date);
    }
};

TEST_F(CoverSheetTest, InsideAJobTheCustomerWindowAsItStands)
{
    const JobRecord record = jobRecord({{QStringLiteral("CustomerName"), FieldValue(QStringLiteral("Jones"))}});
    for (const char *form : {"LBid", "LoadCalc", "LHeat"}) {
        printer = RecordingPrinter(12240);
        printInJob(PrintCoverSheet, QString::fromUtf8(form), &record);
        SCOPED_TRACE(form);
        expectBlock(QStringLiteral("Smith"), QStringLiteral("14 Elm Rd"), QStringLiteral("Dayton, OH    45402"),
                    QStringLiteral("3/2/2026"));
    }
}

TEST_F(CoverSheetTest, FromTheJobListTheChosenJobsRecord)
{
    const JobRecord record = jobRecord({{QStringLiteral("CustomerName"), FieldValue(QStringLiteral("Jones"))},
                                        {QStringLiteral("Address1"), FieldValue(QStringLiteral("9 Oak Ave"))},
                                        {QStringLiteral("City"), FieldValue(QStringLiteral("Xenia"))},
                                        {QStringLiteral("State"), FieldValue(QStringLiteral("OH"))},
                                        {QStringLiteral("Zip"), FieldValue(QStringLiteral("45385"))},
                                        {QStringLiteral("JobDate"), FieldValue(QStringLiteral("12/1/2025"))}});
    printFromJobList(PrintCoverSheet, &record);
    expectBlock(QStringLiteral("Jones"), QStringLiteral("9 Oak Ave"), QStringLiteral("Xenia, OH    45385"),
                QStringLiteral("12/1/2025"));
}

// The customer's page shows the whole address, the second line too; a part left empty takes
// its row and its separators with it.
TEST_F(CoverSheetTest, TheWholeAddressAndNoStrayPunctuation)
{
    JobHeader &header = openJob.header;
    header.Address2 = QStringLiteral("Lot 14");
    printInJob(PrintCoverSheet, QStringLiteral("LBid"), nullptr);
    expectBlock({QStringLiteral("Smith"), QStringLiteral("14 Elm Rd"), QStringLiteral("Lot 14"),
                 QStringLiteral("Dayton, OH    45402")},
                QStringLiteral("3/2/2026"));

    // A customer without street, state and ZIP: the city alone.
    printer = RecordingPrinter(12240);
    const JobRecord record = jobRecord({{QStringLiteral("CustomerName"), FieldValue(QStringLiteral("Jones"))},
                                        {QStringLiteral("Address2"), FieldValue(QStringLiteral("Unit B"))},
                                        {QStringLiteral("City"), FieldValue(QStringLiteral("Xenia"))},
                                        {QStringLiteral("State"), FieldValue::null()}});
    printFromJobList(PrintCoverSheet, &record);
    expectBlock({QStringLiteral("Jones"), QStringLiteral("Unit B"), QStringLiteral("Xenia")}, QString());

    // No saved job at all: the heading, no comma.
    printer = RecordingPrinter(12240);
    printFromJobList(PrintCoverSheet, nullptr);
    expectBlock(QStringList{}, QString());
    EXPECT_FALSE(textList().contains(QStringLiteral(",     ")));
}

// A name wider than the band goes on centred rows of its own, every word kept.
TEST_F(CoverSheetTest, ANameWiderThanTheBandIsWrappedNotCut)
{
    QStringList words;
    for (int i = 1; i <= 14; ++i)
        words << QStringLiteral("Whitfield-%1").arg(i);
    openJob.header.CustomerName = words.join(QLatin1Char(' '));
    printInJob(PrintCoverSheet, QStringLiteral("LBid"), nullptr);
    expectNoTextOverprinted();
    QStringList printed;
    for (const PrintOperation &op : texts())
        if (op.text.startsWith(QLatin1String("Whitfield"))) {
            printed << op.text;
            EXPECT_DOUBLE_EQ(op.x, centredX(op.text, 10, true));
        }
    EXPECT_GT(printed.size(), 1);
    EXPECT_EQ(printed.join(QLatin1Char(' ')), openJob.header.CustomerName);
    EXPECT_DOUBLE_EQ(text(QStringLiteral("14 Elm Rd")).y, BlockY + 2 * Line12 + double(printed.size()) * Line10);
}

TEST_F(CoverSheetTest, TheBlockStandsAtOneHeightWhateverTheLetterhead)
{
    CompanySettings &company = settings.company;
    company.CoFax.clear();
    company.CoLicenseNumber.clear();
    printInJob(PrintCoverSheet, QStringLiteral("LBid"), nullptr);
    EXPECT_DOUBLE_EQ(text(QStringLiteral("PROPOSAL FOR:")).y, BlockY);
    EXPECT_EQ(texts().size(), 2 + 5 + 1);
}

} // namespace
