// The cover sheet: "PROPOSAL FOR:" and the customer block centred from Y 5500, from the customer
// window inside a job and from the chosen job's record in the job list.

#include "ProposalReportFixture.h"

#include "reports/proposal/CoverSheet.h"

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

constexpr double BlockY = 180 + 5320;

class CoverSheetTest : public ProposalReportTest {
protected:
    // The block's lines, each centred by its printed width, blanks included.
    void expectBlock(const QString &name, const QString &address, const QString &cityLine, const QString &date)
    {
        const std::tuple<double, QString, double> block[] = {
            {BlockY, QStringLiteral("PROPOSAL FOR:"), 12},
            {BlockY + Line12, QString(), 12},
            {BlockY + 2 * Line12, name, 10},
            {BlockY + 2 * Line12 + Line10, address, 10},
            {BlockY + 2 * Line12 + 2 * Line10, cityLine, 10},
            {BlockY + 2 * Line12 + 3 * Line10, QString(), 10},
            {BlockY + 2 * Line12 + 4 * Line10, date, 8},
        };
        // An empty line prints nothing but moves the pen down like the others.
        qsizetype printed = 0;
        for (const auto &[y, line, size] : block) {
            if (line.isEmpty()) {
                EXPECT_TRUE(rowAt(y).isEmpty());
                continue;
            }
            expectRow(y, {{line, centredX(line, size, true), size, true}});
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

TEST_F(CoverSheetTest, MissingPartsLeaveTheirSeparatorsAndLines)
{
    // A customer without state and ZIP: the comma and five blanks count in the centring.
    const JobRecord record = jobRecord({{QStringLiteral("CustomerName"), FieldValue(QStringLiteral("Jones"))},
                                        {QStringLiteral("City"), FieldValue(QStringLiteral("Xenia"))},
                                        {QStringLiteral("State"), FieldValue::null()}});
    printFromJobList(PrintCoverSheet, &record);
    expectBlock(QStringLiteral("Jones"), QString(), QStringLiteral("Xenia,     "), QString());

    printer = RecordingPrinter(12240);
    printFromJobList(PrintCoverSheet, nullptr);
    expectBlock(QString(), QString(), QStringLiteral(",     "), QString());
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
