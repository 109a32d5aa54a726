/*
 * Checks how one stored JobRecord is read into the typed job parts: the quality option, the done
 * flags, the design conditions, the header, and the JobAsSaved snapshot. recordWith builds each
 * record from name and value pairs. The tests set some fields to Null, some to empty text, leave
 * others missing and give others unparsable numbers, because each reader treats these cases in its
 * own way. loadJobConditions and loadJobHeader fill existing structs, so values set beforehand
 * show which fields a load overwrites. savedJobOf builds a fresh snapshot with different rules for
 * Null.
 */
#include "jobstore/StoredJob.h"

#include <gtest/gtest.h>

using namespace hk;

namespace {

// Sets the fields in list order on an empty JobRecord. A field left out of the list is absent from
// the record, which differs from a Null value.
JobRecord recordWith(std::initializer_list<std::pair<const char *, FieldValue>> fields)
{
    JobRecord record;
    for (const auto &[name, value] : fields)
        record.set(QLatin1StringView(name), value);
    return record;
}

} // namespace

// Only the four exact option texts are kept and enabled. A lower-case "best", an empty text and
// Null all fall back to "Normal" with enabled false.
TEST(StoredJob, QualityIsTheStoredOptionOrADisabledNormal)
{
    const struct {
        FieldValue stored;
        const char *option;
        bool enabled;
    } cases[] = {
        {FieldValue("Best"), "Best", true},   {FieldValue("Custom"), "Custom", true},
        {FieldValue("Poor"), "Poor", true},   {FieldValue("Normal"), "Normal", true},
        {FieldValue("best"), "Normal", false}, {FieldValue(""), "Normal", false},
        {FieldValue::null(), "Normal", false},
    };
    // The stored value is printed on failure, with "<null>" shown for Null.
    for (const auto &c : cases) {
        const jobstore::StoredQuality quality = jobstore::storedQuality(recordWith({{"OptnButton", c.stored}}));
        EXPECT_EQ(quality.option, QLatin1StringView(c.option)) << c.stored.textOr("<null>").toStdString();
        EXPECT_EQ(quality.enabled, c.enabled) << c.stored.textOr("<null>").toStdString();
    }
}

// Only the exact text "Y" counts as done, while the field name is looked up without regard to
// case. A lower-case "y", "Yes", Null and a missing field all read as not done.
TEST(StoredJob, OnlyAnUpperCaseYIsDoneAndAnUnreadableFlagIsNot)
{
    const JobRecord record = recordWith({{"LoadDone", FieldValue("Y")},
                                         {"BidDone", FieldValue("y")},
                                         {"HeatDone", FieldValue::null()},
                                         {"CoolDone", FieldValue("Yes")}});
    EXPECT_TRUE(jobstore::isDone(record, QStringLiteral("LoadDone")));
    EXPECT_TRUE(jobstore::isDone(record, QStringLiteral("loaddone"))); // field names without regard to case
    EXPECT_FALSE(jobstore::isDone(record, QStringLiteral("BidDone")));
    EXPECT_FALSE(jobstore::isDone(record, QStringLiteral("HeatDone")));
    EXPECT_FALSE(jobstore::isDone(record, QStringLiteral("CoolDone")));
    EXPECT_FALSE(jobstore::isDone(record, QStringLiteral("PaybackDone"))); // missing
}

// Text conditions read Null or missing as "0", so TR2 loses "from job A" and FW4 becomes "0".
// Float conditions read Null as 0 but keep their earlier value when the text is not a number, so
// ELECCOST drops from 9 to 0 while NGASCOST stays 7.5. The U1B-style fields instead keep their
// earlier value on Null, so UFB stays "kept".
TEST(StoredJob, ConditionsTakeEveryFieldAndZeroForNull)
{
    JobConditions conditions;
    conditions.TR2 = QStringLiteral("from job A");
    conditions.ELECCOST = 9.0f;
    conditions.NGASCOST = 7.5f;
    conditions.U1B = QStringLiteral("kept");
    conditions.UFB = QStringLiteral("kept");
    const JobRecord record = recordWith({{"TM", FieldValue("95")},
                                         {"TR2", FieldValue::null()},
                                         {"hcfm", FieldValue("400")},
                                         {"SEER", FieldValue("13")},
                                         {"ELECCOST", FieldValue::null()},
                                         {"NGASCOST", FieldValue("not a number")},
                                         {"DEGREEDAYS", FieldValue(4500.0)},
                                         {"HEATPUMPCOP", FieldValue("2.5")},
                                         {"U1B", FieldValue("0.2")},
                                         {"UFB", FieldValue::null()},
                                         {"UFC", FieldValue("0.35")}});
    // The fields set beforehand are the ones whose overwrite behaviour is checked below.
    jobstore::loadJobConditions(record, conditions);
    EXPECT_EQ(conditions.TM, QStringLiteral("95"));
    EXPECT_EQ(conditions.TR2, QStringLiteral("0"));
    EXPECT_EQ(conditions.HCFM, QStringLiteral("400"));
    // SEER is a typed number, so its text is compared, and the integer text "13" is read
    // unchanged.
    EXPECT_EQ(conditions.SEER.text(), QStringLiteral("13"));
    EXPECT_EQ(conditions.FW4, QStringLiteral("0")); // missing counts as Null
    EXPECT_EQ(conditions.ELECCOST, 0.0f);
    EXPECT_EQ(conditions.NGASCOST, 7.5f); // not a number: kept
    EXPECT_EQ(conditions.DEGREEDAYS, 4500.0f);
    EXPECT_EQ(conditions.HEATPUMPCOP, 2.5f);
    // written at the first save only, yet the job's: the record's value, or none to fill from the defaults
    EXPECT_EQ(conditions.U1B, QStringLiteral("0.2"));
    EXPECT_EQ(conditions.UFC, QStringLiteral("0.35"));
    EXPECT_EQ(conditions.UFB, QStringLiteral("kept"));
}

// An integer JobNumber 25 becomes the text "25". A Null Fax replaces "old" with an empty string,
// unlike the "0" the conditions reader gives. OptnButton and PayBackDone are copied as plain
// texts.
TEST(StoredJob, HeaderTakesTheThirteenBoxesAndTheFlags)
{
    JobHeader header;
    header.Fax = QStringLiteral("old");
    const JobRecord record = recordWith({{"Customername", FieldValue("D'Arcy")},
                                         {"JobNumber", FieldValue(std::int64_t{25})},
                                         {"JobDate", FieldValue("3/4/2024")},
                                         {"Fax", FieldValue::null()},
                                         {"OptnButton", FieldValue("Poor")},
                                         {"PayBackDone", FieldValue("Y")}});
    jobstore::loadJobHeader(record, header);
    EXPECT_EQ(header.CustomerName, QStringLiteral("D'Arcy"));
    EXPECT_EQ(header.JobNumber, QStringLiteral("25"));
    EXPECT_EQ(header.JobDate, QStringLiteral("3/4/2024"));
    EXPECT_EQ(header.Fax, QString());
    EXPECT_EQ(header.OptnButton, QStringLiteral("Poor"));
    EXPECT_EQ(header.PayBackDone, QStringLiteral("Y"));
}

// A number is taken only from a numeric stored value that fits: 25 and 7.0 give 25 and 7. Text
// "25", Null and 1e30 give no number.
TEST(StoredJob, TheSavedJobNamesItsJobOnlyByANumberStoredAsOne)
{
    const struct {
        FieldValue stored;
        std::optional<std::int64_t> number;
    } cases[] = {
        {FieldValue(std::int64_t{25}), 25},
        {FieldValue(7.0), 7},
        {FieldValue("25"), std::nullopt},
        {FieldValue::null(), std::nullopt},
        {FieldValue(1e30), std::nullopt}, // beyond any job number
    };
    // Each case is a one-field record, so every other field of the snapshot stays absent.
    for (const auto &c : cases) {
        const JobAsSaved saved = jobstore::savedJobOf(recordWith({{"JobNumber", c.stored}}));
        EXPECT_EQ(saved.number, c.number) << c.stored.textOr("<null>").toStdString();
    }
}

// Unlike loadJobConditions, savedJobOf reads Null texts as empty rather than "0", and an
// unparsable float as 0 rather than a kept value. Bid and payback fields are reached as optionals,
// so a page can tell an empty stored text from Null or a missing field.
TEST(StoredJob, TheSavedJobKeepsEveryTextAndTellsNullFromEmptyWhereAPageDoes)
{
    const JobRecord record = recordWith({{"Customername", FieldValue("D'Arcy")},
                                         {"CoolDone", FieldValue("Y")},
                                         {"Address1", FieldValue::null()},
                                         {"TM", FieldValue("95")},
                                         {"TR2", FieldValue::null()},
                                         {"U1B", FieldValue("0.2")},
                                         {"SEER", FieldValue(13)},
                                         {"ELECCOST", FieldValue("0.11")},
                                         {"NGASCOST", FieldValue("not a number")},
                                         {"BINTRO", FieldValue("We propose")},
                                         {"BNOTES", FieldValue::null()},
                                         {"BIDTITLE", FieldValue("")},
                                         {"PSTANDARDNAME", FieldValue("Acme 13")},
                                         {"PSTANDARDPRICE", FieldValue("")},
                                         {"PPAYBACKPERIOD", FieldValue::null()}});
    // One snapshot serves all the checks below. The single-field records further down only vary
    // BIDTITLE.
    const JobAsSaved saved = jobstore::savedJobOf(record);

    EXPECT_EQ(saved.header.CustomerName, QStringLiteral("D'Arcy"));
    EXPECT_EQ(saved.header.CoolDone, QStringLiteral("Y"));
    EXPECT_EQ(saved.header.Address1, QString());

    // Design texts as stored, Null and missing empty, the ones only a first save writes too.
    EXPECT_EQ(saved.conditions.TM, QStringLiteral("95"));
    EXPECT_EQ(saved.conditions.TR2, QString());
    EXPECT_EQ(saved.conditions.FW4, QString());
    EXPECT_EQ(saved.conditions.U1B, QStringLiteral("0.2"));
    EXPECT_EQ(saved.conditions.SEER.text(), QStringLiteral("13"));
    // "0.11" is parsed to the same float as the literal 0.11f, so exact equality holds.
    EXPECT_EQ(saved.conditions.ELECCOST, 0.11f);
    EXPECT_EQ(saved.conditions.NGASCOST, 0.0f);

    EXPECT_EQ(saved.bid.BINTRO, QStringLiteral("We propose"));
    EXPECT_EQ(saved.bid.BNOTES, QString());
    // An empty stored BIDTITLE gives a present empty string, while a Null one gives std::nullopt
    // two lines below.
    EXPECT_EQ(saved.bidTitle(), QString());
    EXPECT_EQ(jobstore::savedJobOf(recordWith({{"BIDTITLE", FieldValue("Bid")}})).bidTitle(), QStringLiteral("Bid"));
    EXPECT_EQ(jobstore::savedJobOf(recordWith({{"BIDTITLE", FieldValue::null()}})).bidTitle(), std::nullopt);

    // The plain member still flattens Null to empty. Only paybackValue keeps the difference.
    EXPECT_EQ(saved.payback.PPAYBACKPERIOD, QString());
    // paybackValue takes a pointer to a JobPayback member and answers by that field: text as
    // stored, empty as empty, Null or missing as std::nullopt.
    EXPECT_EQ(saved.paybackValue(&JobPayback::PSTANDARDNAME), QStringLiteral("Acme 13"));
    EXPECT_EQ(saved.paybackValue(&JobPayback::PSTANDARDPRICE), QString());
    EXPECT_EQ(saved.paybackValue(&JobPayback::PPAYBACKPERIOD), std::nullopt);
    EXPECT_EQ(saved.paybackValue(&JobPayback::PSAVINGSAMOUNT20), std::nullopt); // missing
}
