// What the cost worksheets show when a job is opened on them, and the letterhead of the bid and
// payback pages.

#include "engine/CostWorksheetFill.h"
#include "engine/Letterhead.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace hk;
using namespace hk::engine;

namespace {

// Lets the test tables stay plain UTF-8 char literals, made QStrings only where a call needs them.
QString q(const char *text)
{
    return QString::fromUtf8(text);
}

// Every cooling value present and above zero, so the fill is complete; the saved 950 differs from
// the 962.4 total the tests pass, which makes the reconciliation ask.
JobConditions storedCoolingJob()
{
    JobConditions job;
    job.COOLBTUH = TypedNumber(QStringLiteral("950"));
    job.ELECCOST = 0.08f;
    job.SEER = TypedNumber(QStringLiteral("13"));
    job.OPHOURS = TypedNumber(QStringLiteral("1200"));
    return job;
}

// Every heating input set; the saved 48000 equals the total passed with it, so nothing is asked,
// and AW is a plain text holding a negative temperature.
JobConditions storedHeatingJob()
{
    JobConditions job;
    job.HEATBTUH = TypedNumber(QStringLiteral("48000"));
    job.AW = QStringLiteral("-5");
    job.ELECCOST = 0.08f;
    job.HEATPUMPCOP = 2.5f;
    job.LPGASCOST = 1.25f;
    job.LPGASEFF = 80;
    job.DEGREEDAYS = 5000;
    job.NGASCOST = 0.65f;
    job.NGASEFF = 80;
    job.FUELOILCOST = 1.1f;
    job.FUELOILEFF = 75;
    job.LPOUTPUT = 91500;
    job.NGOUTPUT = 100000;
    job.OILOUTPUT = 138000;
    return job;
}

} // namespace

// Present: the number the text starts with, as the job reads it, is above 0. "0,5" reads 5, as
// the worksheet's Calculate takes it ("0" before the separator made it missing once); "- 5"
// starts with no number.
TEST(CostWorksheetFill, PresentMeansTheNumberTheTextStartsWithIsAboveZero)
{
    // Each starts with a number above zero: the leading blank of " 12abc" and the letters after 12
    // do not stop the reading, and the small 0.001 still counts.
    for (const char *present : {"1", "962.4", "48,000", " 12abc", "0.001", "0,5"})
        EXPECT_TRUE(isPresent(TypedNumber(q(present)))) << present;
    // "-5" reads a number but not one above zero; "", " ", "." and "na" give no number at all, and
    // "0.00" reads zero.
    for (const char *missing : {"", "0", "-5", "na", ".", "0.00", " ", "- 5"})
        EXPECT_FALSE(isPresent(TypedNumber(q(missing)))) << missing;
    // The float overloads apply the same rule to a value already read: 1e-5 counts, zero and
    // negatives do not.
    EXPECT_TRUE(isPresent(1e-5f));
    EXPECT_FALSE(isPresent(0.0f));
    EXPECT_FALSE(isPresent(-2.0f));
}

TEST(CostWorksheetFill, ReconcilesTheSavedValueWithTheLoadTotal)
{
    struct Row {
        const char *saved;
        std::optional<double> total; // as the job keeps it: "48,000" is 48000
        TotalAction action;
        const char *formatted;
    };
    // Ask when the saved value and the total round to different whole numbers, Keep when they
    // round alike or the total is zero or absent, Take when the saved text is empty or zero; the
    // formatted total is the rounded whole number, 962.4 giving 962.
    const Row rows[] = {
        {"950", 962.4, TotalAction::Ask, "962"},       // differ: the question
        {"962", 962.3, TotalAction::Keep, "962"},      // both give 962
        {"0", 962, TotalAction::Take, "962"},          // nothing saved: the total, unasked
        {"", 48000, TotalAction::Take, "48000"},
        {"-100", 962, TotalAction::Keep, ""},          // negative: left empty, not replaced
        {"950", 0, TotalAction::Keep, ""},             // no total: no question
        {"950", std::nullopt, TotalAction::Keep, ""},
        {"48000", 48000, TotalAction::Keep, "48000"},
        {"48,000", 48000, TotalAction::Keep, "48000"}, // a saved value's commas do not count
        {"962.5", 962, TotalAction::Ask, "962"},       // 962.5 rounds to 963
    };
    for (const Row &r : rows) {
        // The trace names each row by its saved text and its total, or "none" when the job has no
        // total.
        SCOPED_TRACE(std::string(r.saved) + " / " + (r.total ? std::to_string(*r.total) : "none"));
        const Reconciliation result = reconcileWithLoadTotal(TypedNumber(q(r.saved)), r.total);
        EXPECT_EQ(result.action, r.action);
        // A Keep row with an empty expected text leaves result.total unchecked; every other row
        // checks it, agreeing Keep rows included.
        if (r.action != TotalAction::Keep || *r.formatted) {
            EXPECT_EQ(result.total, q(r.formatted));
        }
    }
}

TEST(CostWorksheetFill, QuestionsReadLineByLine)
{
    // The question's lines are separated by a carriage return alone, and an empty line between
    // paragraphs shows as an empty entry: eight entries, five of them text.
    const QStringList cooling = CoolingTotalQuestion.split(QLatin1Char('\r'));
    EXPECT_EQ(cooling,
              QStringList({QStringLiteral("Cooling Costs and Heat Loads can be calculated at different times using different values."),
                           QString(),
                           QStringLiteral("The saved Total Heat Gain value used in calculating your cooling costs does not"),
                           QStringLiteral("match the most recent Total Heat Gain value in your load calculations."),
                           QString(),
                           QStringLiteral("Click on YES to update your Cooling Cost Calculations to eliminate the discrepency."),
                           QString(),
                           QStringLiteral("Click on NO to ignore the discrepency.")}));
    // Heating is checked only at its first line, the line naming Heat Loss, the last, and the
    // three empty ones.
    const QStringList heating = HeatingTotalQuestion.split(QLatin1Char('\r'));
    ASSERT_EQ(heating.size(), 8);
    EXPECT_EQ(heating[0], QStringLiteral("Heating Costs and Heat Loads can be calculated at different times using different values."));
    EXPECT_EQ(heating[3], QStringLiteral("match the most recent Total Heat Loss value in your load calculations."));
    EXPECT_EQ(heating[7], QStringLiteral("Click on NO to ignore the discrepency."));
    EXPECT_TRUE(heating[1].isEmpty() && heating[4].isEmpty() && heating[6].isEmpty());
    EXPECT_FALSE(CoolingTotalQuestion.contains(QLatin1Char('\n')));
}

TEST(CostWorksheetFill, CoolingBoxesOfAStoredJob)
{
    // Each box shows the saved text as typed and the float cost in its shortest form, 0.08f as
    // "0.08"; 950 against the 962.4 total asks.
    const CostWorksheetFill all = coolingFill(storedCoolingJob(), 962.4, false);
    EXPECT_EQ(all.entries, (CoolingEntries{.heatGain = QStringLiteral("950"),
                                           .seer = QStringLiteral("13"),
                                           .elecCost = QStringLiteral("0.08"),
                                           .hours = QStringLiteral("1200")}));
    EXPECT_TRUE(all.complete);
    EXPECT_EQ(all.reconciliation.action, TotalAction::Ask);

    JobConditions job = storedCoolingJob();
    job.SEER = TypedNumber(QStringLiteral("0"));
    job.COOLBTUH = TypedNumber(QStringLiteral("0"));
    // Zeros are not present, so those boxes are left empty and the fill is incomplete.
    const CostWorksheetFill missing = coolingFill(job, 962, false);
    EXPECT_EQ(missing.entries.seer, QString());
    EXPECT_EQ(missing.entries.heatGain, QString());
    EXPECT_FALSE(missing.complete);
    EXPECT_EQ(missing.reconciliation.action, TotalAction::Take); // the total, but no calculation
}

TEST(CostWorksheetFill, CoolingBoxesOfANewJob)
{
    JobConditions job;
    job.ELECCOST = 0.0875f;
    job.SEER = TypedNumber(QStringLiteral("10"));
    job.OPHOURS = TypedNumber(QStringLiteral("1000"));
    job.COOLBTUH = TypedNumber(QStringLiteral("5000")); // never shown for a new job
    // A new job shows the typed SEER and hours and the cost 0.0875, but never its saved heat gain;
    // with no total that box stays empty and there is nothing to reconcile.
    CostWorksheetFill<CoolingEntries> fill = coolingFill(job, std::nullopt, true);
    EXPECT_EQ(fill.entries, (CoolingEntries{.heatGain = QString(),
                                            .seer = QStringLiteral("10"),
                                            .elecCost = QStringLiteral("0.0875"),
                                            .hours = QStringLiteral("1000")}));
    EXPECT_FALSE(fill.complete);
    EXPECT_EQ(fill.reconciliation.action, TotalAction::Keep);
    // Given a total, a new job's box takes it rounded, 962.4 to "962", still without a question.
    fill = coolingFill(job, 962.4, true);
    EXPECT_EQ(fill.entries.heatGain, QStringLiteral("962"));
    EXPECT_EQ(fill.reconciliation.action, TotalAction::Keep);
}

TEST(CostWorksheetFill, HeatingBoxesOfAStoredJob)
{
    // Every float and whole number of the stored job appears in its shortest text, 2.5 and 1.1
    // without trailing zeros; the saved 48000 equals the total, so Keep.
    const CostWorksheetFill all = heatingFill(storedHeatingJob(), 48000, false);
    EXPECT_EQ(all.entries, (HeatingEntries{.heatLoss = QStringLiteral("48000"),
                                           .degreeDays = QStringLiteral("5000"),
                                           .outsideWinter = QStringLiteral("-5"),
                                           .elecCost = QStringLiteral("0.08"),
                                           .heatPumpCop = QStringLiteral("2.5"),
                                           .lpGasCost = QStringLiteral("1.25"),
                                           .lpGasEff = QStringLiteral("80"),
                                           .ngasCost = QStringLiteral("0.65"),
                                           .ngasEff = QStringLiteral("80"),
                                           .fuelOilCost = QStringLiteral("1.1"),
                                           .fuelOilEff = QStringLiteral("75"),
                                           .lpOutput = QStringLiteral("91500"),
                                           .ngOutput = QStringLiteral("100000"),
                                           .oilOutput = QStringLiteral("138000")}));
    EXPECT_TRUE(all.complete);
    EXPECT_EQ(all.reconciliation.action, TotalAction::Keep);

    // Degree days 0: the box is empty and Calculate is not offered; a negative outside
    // temperature is shown all the same.
    JobConditions job = storedHeatingJob();
    job.DEGREEDAYS = 0;
    const CostWorksheetFill<HeatingEntries> missing = heatingFill(job, std::nullopt, false);
    EXPECT_EQ(missing.entries.degreeDays, QString());
    EXPECT_EQ(missing.entries.outsideWinter, QStringLiteral("-5"));
    EXPECT_FALSE(missing.complete);
}

TEST(CostWorksheetFill, HeatingBoxesOfANewJob)
{
    JobConditions job = storedHeatingJob();
    job.HEATBTUH = TypedNumber(QStringLiteral("12345")); // never shown for a new job
    job.LPGASCOST = 0;                      // shown as it is, without the presence test
    // The heat-loss box takes the total passed, 36000, in place of the saved text.
    const CostWorksheetFill<HeatingEntries> fill = heatingFill(job, 36000, true);
    EXPECT_EQ(fill.entries.heatLoss, QStringLiteral("36000"));
    EXPECT_EQ(fill.entries.lpGasCost, QStringLiteral("0"));
    EXPECT_EQ(fill.entries.ngOutput, QStringLiteral("100000"));
    EXPECT_EQ(fill.entries.outsideWinter, QStringLiteral("-5"));
    EXPECT_FALSE(fill.complete);
    // A zero total is treated as no total: the box stays empty.
    EXPECT_EQ(heatingFill(job, 0, true).entries.heatLoss, QString());
}

TEST(CostWorksheetFill, OutsideTemperatureFromTheJobRecord)
{
    // The field's text is read as a number and written back: "-5" stays, "12.5" keeps its
    // fraction, and an empty field gives "0".
    EXPECT_EQ(outsideTemperatureFromField(QStringLiteral("-5")), QStringLiteral("-5"));
    EXPECT_EQ(outsideTemperatureFromField(QString()), QStringLiteral("0"));
    EXPECT_EQ(outsideTemperatureFromField(QStringLiteral("12.5")), QStringLiteral("12.5"));
    // Read as the heating report reads it: "5abc" is 5 on both (the report read 0 once), and
    // "-1,0" is -10 on both (the worksheet read -1 once).
    EXPECT_EQ(outsideTemperatureFromField(QStringLiteral("5abc")), QStringLiteral("5"));
    EXPECT_EQ(outsideTemperatureFromField(QStringLiteral("-1,0")), QStringLiteral("-10"));
}

TEST(Letterhead, ContactLineFromTheFilledParts)
{
    struct Row {
        const char *phone, *fax, *email, *line;
    };
    const Row rows[] = {
        {"555-0100", "555-0101", "a@b.example",
         "Phone:  555-0100      Fax:  555-0101      E-mail:  a@b.example"},
        {"555-0100", "555-0101", "", "Phone:  555-0100      Fax:  555-0101"},
        {"555-0100", "", "", "Phone:  555-0100"},
        {"555-0100", "", "a@b.example", "Phone:  555-0100      E-mail:  a@b.example"},
        {"", "555-0101", "a@b.example", "Fax:  555-0101      E-mail:  a@b.example"},
        {"", "555-0101", "", "Fax:  555-0101"},
        {"", "", "a@b.example", "E-mail:  a@b.example"},
        {"", "", "", ""},
        {" ", "", "", "Phone:   "}, // a value of blanks counts as filled
    };
    for (const Row &r : rows)
        EXPECT_EQ(contactLine(q(r.phone), q(r.fax), q(r.email)), q(r.line))
            << r.phone << "|" << r.fax << "|" << r.email;
}

// Name, address and license are taken as they are, city and zip are joined by four spaces, and the
// contact line has the phone alone, fax and e-mail being left unset.
TEST(Letterhead, LinesOfTheCompany)
{
    CompanySettings company;
    company.CoName = QStringLiteral("Hestwick Heating");
    company.CoAddress = QStringLiteral("12 Mill Road");
    company.CoCity = QStringLiteral("Springfield");
    company.CoZip = QStringLiteral("62701");
    company.CoPhone = QStringLiteral("555-0100");
    company.CoLicenseNumber = QStringLiteral("License # 4471");
    EXPECT_EQ(letterhead(company), (LetterheadLines{.name = QStringLiteral("Hestwick Heating"),
                                                    .address = QStringLiteral("12 Mill Road"),
                                                    .city = QStringLiteral("Springfield    62701"),
                                                    .contact = QStringLiteral("Phone:  555-0100"),
                                                    .license = QStringLiteral("License # 4471")}));
}
