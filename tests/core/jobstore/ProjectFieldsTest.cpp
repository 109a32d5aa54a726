// Which Projects fields a save writes, from which worksheet, with which value rules.
#include "jobstore/ProjectFields.h"

#include <gtest/gtest.h>

#include <map>

using namespace hk;
using namespace hk::jobstore;

namespace {

struct Job {
    JobHeader header;
    JobConditions conditions;
    JobBid bid;
    JobPayback payback;
    RoomRecord room1;

    std::map<QString, FieldValue> fields(SaveMode mode, std::optional<WindowName> form, bool loadTotal = false,
                                         model::JobParts parts = {})
    {
        ProjectSource source{header, conditions, bid, payback, room1, form, loadTotal, 25, parts};
        std::map<QString, FieldValue> byName;
        for (const auto &field : projectFields(mode, source))
            EXPECT_TRUE(byName.emplace(field.name, field.value).second) << "twice: " << field.name.toStdString();
        return byName;
    }
};

} // namespace

TEST(ProjectFields, InsertWritesTheFirstSaveFieldsUpdateLeavesThem)
{
    Job job;
    job.header.CustomerName = "Ann Smith";
    job.header.JobDate = "03/14/2024";
    job.header.OptnButton = "Best";
    job.conditions.U1B = "0.07";
    job.conditions.NGOUTPUT = 1030.0f;
    job.conditions.ELECCOST = 0.11f;
    const QStringList insertOnly = {"JobNumber", "OptnButton", "Saved", "DefaultFloor", "DefaultRoof",
                                    "DefaultOutsideTemp", "U1B", "UFB", "UFC", "NGOUTPUT", "LPOUTPUT", "OILOUTPUT"};

    auto inserted = job.fields(SaveMode::AddNew, WindowName::LoadWorksheet);
    auto updated = job.fields(SaveMode::Edit, WindowName::LoadWorksheet);
    for (const QString &name : insertOnly) {
        EXPECT_EQ(inserted.count(name), 1u) << name.toStdString();
        EXPECT_EQ(updated.count(name), 0u) << name.toStdString();
    }
    EXPECT_EQ(inserted.size(), updated.size() + insertOnly.size());
    EXPECT_EQ(inserted["JobNumber"].integer(), 25);
    EXPECT_EQ(inserted["Saved"], "Yes");
    EXPECT_EQ(inserted["OptnButton"], "Best");
    EXPECT_EQ(static_cast<float>(inserted["NGOUTPUT"].number()), 1030.0f);
    EXPECT_EQ(static_cast<float>(updated["ELECCOST"].number()), 0.11f);
    EXPECT_EQ(updated["Customername"], "Ann Smith");
    EXPECT_EQ(updated["JobDate"], "03/14/2024");
    EXPECT_EQ(updated.count("URB"), 1u);
    EXPECT_EQ(updated.count("BIDTITLE"), 0u);

    job.header.OptnButton = "";
    EXPECT_EQ(job.fields(SaveMode::AddNew, WindowName::LoadWorksheet).count("OptnButton"), 0u);
}

TEST(ProjectFields, CompletionFlagsByWorksheet)
{
    struct Case {
        std::optional<WindowName> form;
        SaveMode mode;
        bool loadTotal;
        QStringList flags;
    } cases[] = {
        {WindowName::LoadWorksheet, SaveMode::AddNew, false, {"LoadDone", "DuctDone"}},
        {WindowName::LoadWorksheet, SaveMode::Edit, false, {"LoadDone", "DuctDone"}},
        {WindowName::DuctWorksheet, SaveMode::AddNew, true, {"LoadDone", "DuctDone"}},
        {WindowName::DuctWorksheet, SaveMode::AddNew, false, {"DuctDone"}},
        {WindowName::DuctWorksheet, SaveMode::Edit, true, {"DuctDone"}},
        {WindowName::BidWorksheet, SaveMode::Edit, false, {"BidDone"}},
        {WindowName::HeatingCostWorksheet, SaveMode::AddNew, false, {"HeatDone"}},
        {WindowName::CoolingCostWorksheet, SaveMode::Edit, false, {"CoolDone"}},
        {WindowName::PaybackWorksheet, SaveMode::AddNew, false, {"PayBackDone"}},
        {WindowName::MainMenu, SaveMode::AddNew, true, {}},
        {WindowName::BasicSetup, SaveMode::AddNew, true, {}},
        {std::nullopt, SaveMode::AddNew, true, {}}, // no window current yet
    };
    const QStringList all = {"LoadDone", "DuctDone", "BidDone", "HeatDone", "CoolDone", "PayBackDone"};
    for (const Case &c : cases) {
        const std::string form = c.form ? nameOf(*c.form).toStdString() : "none";
        EXPECT_EQ(completionFlags(c.mode, c.form, c.loadTotal), c.flags) << form;
        Job job;
        auto fields = job.fields(c.mode, c.form, c.loadTotal);
        for (const QString &flag : all)
            EXPECT_EQ(fields.count(flag), c.flags.contains(flag) ? 1u : 0u) << form << flag.toStdString();
        for (const QString &flag : c.flags)
            EXPECT_EQ(fields[flag], "Y");
    }
}

TEST(ProjectFields, SeerAndHoursStoreZeroOnlyOnTheFirstSave)
{
    struct Case {
        const char *text;
        SaveMode mode;
        const char *stored;
    } cases[] = {
        {"", SaveMode::AddNew, "0"},    {"abc", SaveMode::AddNew, "0"}, {" 0.0", SaveMode::AddNew, "0"},
        {"13", SaveMode::AddNew, "13"}, {"", SaveMode::Edit, ""},       {"abc", SaveMode::Edit, "abc"},
        // Read as the job reads them: the number the text starts with, separators among its
        // digits; "0,5" is 5 as the worksheet's Calculate takes it, "- 5" starts with no number.
        {"0,5", SaveMode::AddNew, "0,5"}, {"- 5", SaveMode::AddNew, "0"}, {"1,200", SaveMode::AddNew, "1,200"},
    };
    for (const Case &c : cases) {
        Job job;
        job.conditions.SEER = TypedNumber(QString::fromUtf8(c.text));
        job.conditions.OPHOURS = TypedNumber(QString::fromUtf8(c.text));
        auto fields = job.fields(c.mode, WindowName::CoolingCostWorksheet);
        EXPECT_EQ(fields["SEER"], c.stored) << c.text;
        EXPECT_EQ(fields["OPHOURS"], c.stored) << c.text;
    }
}

TEST(ProjectFields, LoadsFallBackToTheJobTotalsOfRoomOne)
{
    Job job;
    job.conditions.COOLBTUH = TypedNumber(QStringLiteral("0"));
    job.room1.GTHG = "36000";
    job.conditions.HEATBTUH = TypedNumber(QString());
    job.room1.GTHL = "";
    auto fields = job.fields(SaveMode::Edit, WindowName::HeatingCostWorksheet);
    EXPECT_EQ(fields["COOLBTUH"], "36000");
    EXPECT_EQ(fields["HEATBTUH"], "0");
    EXPECT_EQ(job.room1.GTHL, "0"); // the total reads as stored
    EXPECT_EQ(job.room1.GTHG, "36000");

    job.conditions.COOLBTUH = TypedNumber(QStringLiteral("24,000"));
    job.conditions.HEATBTUH = TypedNumber(QStringLiteral("52000"));
    fields = job.fields(SaveMode::AddNew, WindowName::HeatingCostWorksheet);
    EXPECT_EQ(fields["COOLBTUH"], "24,000");
    EXPECT_EQ(fields["HEATBTUH"], "52000");

    // A load read as the job reads it: "0,5" is a load of 5, kept; "- 5" starts with no number,
    // so the total stands for it.
    job.conditions.COOLBTUH = TypedNumber(QStringLiteral("0,5"));
    job.conditions.HEATBTUH = TypedNumber(QStringLiteral("- 5"));
    job.room1.GTHL = "41,500";
    fields = job.fields(SaveMode::Edit, WindowName::HeatingCostWorksheet);
    EXPECT_EQ(fields["COOLBTUH"], "0,5");
    EXPECT_EQ(fields["HEATBTUH"], "41,500");
}

// The bid and payback are written when the save writes those parts (the document holds them
// unsaved), whichever worksheet the save comes from, each text without its leading and trailing
// blanks; their own worksheet writes neither when it has nothing of them to write.
TEST(ProjectFields, BidAndPaybackWhenTheSaveWritesThemFromAnyWorksheetTrimmed)
{
    Job job;
    job.payback.PPAYBACKPERIOD = "  3.5 ";
    job.payback.PSTANDARDNAME = "Std unit";
    job.bid.BTOTAL = " $4,200.00  ";
    job.bid.BNOTES = "line one\r\nline two\r\n ";

    auto payback = job.fields(SaveMode::Edit, WindowName::LoadWorksheet, false, model::JobPart::Payback);
    EXPECT_EQ(payback["PPAYBACKPERIOD"], "3.5");
    EXPECT_EQ(payback["PSTANDARDNAME"], "Std unit");
    EXPECT_EQ(payback.count("PSAVINGSAMOUNT20"), 1u);
    EXPECT_EQ(payback.count("BTOTAL"), 0u);

    auto bid = job.fields(SaveMode::AddNew, WindowName::PaybackWorksheet, false, model::JobPart::Bid);
    EXPECT_EQ(bid["BTOTAL"], "$4,200.00");
    EXPECT_EQ(bid["BNOTES"], "line one\r\nline two\r\n");
    EXPECT_EQ(bid.count("PPAYBACKPERIOD"), 0u);

    for (const WindowName own : {WindowName::BidWorksheet, WindowName::PaybackWorksheet, WindowName::CoolingCostWorksheet}) {
        auto other = job.fields(SaveMode::AddNew, own);
        EXPECT_EQ(other.count("BTOTAL") + other.count("PPAYBACKPERIOD"), 0u) << nameOf(own).toStdString();
    }
}

// A save that writes the bid keeps the title the bid worksheet put in it (blanks trimmed), from
// whichever worksheet; no title is stored as Null, and a save that does not write the bid leaves
// the field alone, its own worksheet's too.
TEST(ProjectFields, TheBidTitleIsStoredWithTheBid)
{
    struct Case {
        const char *title;
        FieldValue stored;
    } cases[] = {
        {"Quotation", FieldValue(QStringLiteral("Quotation"))},
        {"  Heating Proposal ", FieldValue(QStringLiteral("Heating Proposal"))},
        {"", FieldValue::null()},
        {"   ", FieldValue::null()},
    };
    for (const Case &c : cases) {
        Job job;
        job.bid.BIDTITLE = QString::fromLatin1(c.title);
        for (const SaveMode mode : {SaveMode::AddNew, SaveMode::Edit}) {
            for (const WindowName from : {WindowName::BidWorksheet, WindowName::LoadWorksheet}) {
                auto fields = job.fields(mode, from, false, model::JobPart::Bid);
                ASSERT_EQ(fields.count("BIDTITLE"), 1u) << c.title;
                EXPECT_EQ(fields["BIDTITLE"], c.stored) << c.title;
                EXPECT_EQ(fields["BIDTITLE"].isNull(), c.stored.isNull()) << c.title;
            }
        }
        for (const WindowName other : {WindowName::LoadWorksheet, WindowName::DuctWorksheet, WindowName::CoolingCostWorksheet, WindowName::HeatingCostWorksheet,
                                       WindowName::PaybackWorksheet, WindowName::BidWorksheet})
            EXPECT_EQ(job.fields(SaveMode::Edit, other).count("BIDTITLE"), 0u) << nameOf(other).toStdString();
    }
}
