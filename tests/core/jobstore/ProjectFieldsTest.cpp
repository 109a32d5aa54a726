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
    JobBid offer;
    offer.BPRICEEQUIPMENT = "4200";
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
        EXPECT_EQ(completionFlags(c.mode, c.form, c.loadTotal, offer), c.flags) << form;
        Job job;
        job.bid = offer;
        auto fields = job.fields(c.mode, c.form, c.loadTotal);
        for (const QString &flag : all)
            EXPECT_EQ(fields.count(flag), c.flags.contains(flag) ? 1u : 0u) << form << flag.toStdString();
        for (const QString &flag : c.flags)
            EXPECT_EQ(fields[flag], "Y");
    }
}

// A bid done is one that offers something: equipment, a price or a total. A save of a bid that
// offers nothing, from the bid worksheet or writing the bid from another, leaves it not done.
TEST(ProjectFields, ABidThatOffersNothingIsNotDone)
{
    struct Case {
        const char *label;
        QString JobBid::*member;
        const char *text;
        bool offers;
    } cases[] = {
        {"nothing", nullptr, "", false},
        {"an introduction alone", &JobBid::BINTRO, "Thank you for the opportunity.", false},
        {"notes alone", &JobBid::BNOTES, "Permit included.", false},
        {"a price of blanks", &JobBid::BPRICEEQUIPMENT, "  \t ", false},
        {"equipment named", &JobBid::BEQUIPMENTNAME, "3 ton, Acme 16", true},
        {"its type", &JobBid::BEQUIPMENTTYPE, "Furnace", true},
        {"its S.E.E.R.", &JobBid::BSEER, "16", true},
        {"a price", &JobBid::BPRICEEQUIPMENT, "4200", true},
        {"another price", &JobBid::BPRICEOTHER, "850.5", true},
        {"a total", &JobBid::BTOTAL, "5050.5", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Job job;
        job.header.BidDone = "Y"; // an earlier save's
        if (c.member)
            job.bid.*c.member = QString::fromUtf8(c.text);
        EXPECT_EQ(bidOffersSomething(job.bid), c.offers);
        const QStringList done = c.offers ? QStringList{"BidDone"} : QStringList{};
        EXPECT_EQ(completionFlags(SaveMode::AddNew, WindowName::BidWorksheet, false, job.bid), done);
        const FieldValue flag = c.offers ? FieldValue("Y") : FieldValue::null();
        for (const SaveMode mode : {SaveMode::AddNew, SaveMode::Edit}) {
            auto fromBid = job.fields(mode, WindowName::BidWorksheet);
            ASSERT_EQ(fromBid.count("BidDone"), 1u);
            EXPECT_EQ(fromBid["BidDone"], flag);
            // Written from another worksheet, the bid is cleared when it offers nothing and
            // otherwise left as it was marked.
            auto written = job.fields(mode, WindowName::PaybackWorksheet, false, model::JobPart::Bid);
            EXPECT_EQ(written.count("BidDone"), c.offers ? 0u : 1u);
            if (!c.offers) {
                EXPECT_EQ(written["BidDone"], FieldValue::null());
            }
            EXPECT_EQ(job.fields(mode, WindowName::PaybackWorksheet).count("BidDone"), 0u) << "the bid not written";
        }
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
