/*
 * Turns a stored job record into model values: the header texts, the conditions, the bid and the
 * payback. recordJob builds the job that is opened, reading null condition texts as "0" and null
 * single numbers as 0. savedJobOf keeps the job as stored, texts as they are, and notes which bid
 * and payback fields are null. fillUnheldUFactors then fills, from the defaults callback, any of
 * three U-factors that loading left empty. storedQuality limits the construction quality word to
 * the four known ones.
 */
#include "jobstore/StoredJob.h"

#include "model/ConstructionQuality.h"
#include "platform/files/AppError.h"
#include "shared/NumberText.h"

#include <QLatin1StringView>

namespace hk::jobstore {

StoredQuality storedQuality(const JobRecord &record)
{
    // Only the four known words are kept, flagged true; any other text reads as "Normal" with the
    // flag false.
    const QString stored = record.text(QStringLiteral("OptnButton"));
    for (const char *known : {"Normal", "Custom", "Poor", "Best"}) {
        if (stored == QLatin1StringView(known))
            return {stored, true};
    }
    return {QStringLiteral("Normal"), false};
}

bool isDone(const JobRecord &record, const QString &field)
{
    // Only the exact text "Y" counts as done; "y" or "Yes" does not.
    return record.text(field) == QLatin1StringView("Y");
}

void loadJobHeader(const JobRecord &record, JobHeader &header)
{
    header.CustomerName = record.text(QStringLiteral("CustomerName"));
    header.Address1 = record.text(QStringLiteral("Address1"));
    header.Address2 = record.text(QStringLiteral("Address2"));
    header.City = record.text(QStringLiteral("City"));
    header.State = record.text(QStringLiteral("State"));
    header.Zip = record.text(QStringLiteral("Zip"));
    header.Phone1 = record.text(QStringLiteral("Phone1"));
    header.Phone2 = record.text(QStringLiteral("Phone2"));
    header.Fax = record.text(QStringLiteral("Fax"));
    header.Email = record.text(QStringLiteral("Email"));
    header.Note = record.text(QStringLiteral("Note"));
    header.JobNumber = record.text(QStringLiteral("JobNumber"));
    header.JobDate = record.text(QStringLiteral("JobDate"));
    // Taken through storedQuality, so an unknown word is held as "Normal".
    header.OptnButton = storedQuality(record).option;
    header.Saved = record.text(QStringLiteral("Saved"));
    header.LoadDone = record.text(QStringLiteral("LoadDone"));
    header.DuctDone = record.text(QStringLiteral("DuctDone"));
    header.BidDone = record.text(QStringLiteral("BidDone"));
    header.HeatDone = record.text(QStringLiteral("HeatDone"));
    header.CoolDone = record.text(QStringLiteral("CoolDone"));
    header.PayBackDone = record.text(QStringLiteral("PayBackDone"));
}

namespace {

// A null field is read as the text "0"; any other value is taken as its text.
void loadText(const JobRecord &record, const char *field, QString &member)
{
    const QString name = QLatin1StringView(field);
    member = record.isNull(name) ? QStringLiteral("0") : record.text(name);
}

// Made from the same text, so a null field gives the typed number of "0".
void loadTyped(const JobRecord &record, const char *field, TypedNumber &member)
{
    QString text;
    loadText(record, field, text);
    member = TypedNumber(text);
}

// A null field gives 0; a numeric value is converted directly and a text value parsed. When
// parsing throws, the member keeps the value it held before the call.
void loadSingle(const JobRecord &record, const char *field, float &member)
{
    const QString name = QLatin1StringView(field);
    const FieldValue v = record.value(name);
    if (v.isNull()) {
        member = 0.0f;
        return;
    }
    try {
        member = v.isNumber() ? num::toSingle(v.number()) : num::toSingle(v.text());
    } catch (const AppError &) {
        // not a number: the member keeps what it held
    }
}

} // namespace

void loadJobConditions(const JobRecord &record, JobConditions &c)
{
// The macro turns each member's name into its field name, so every member reads the column of the
// same name.
#define HK_LOAD_TEXT(name) loadText(record, #name, c.name);
    HK_LOAD_TEXT(TM) HK_LOAD_TEXT(TMB) HK_LOAD_TEXT(TI) HK_LOAD_TEXT(IW) HK_LOAD_TEXT(TN)
    HK_LOAD_TEXT(A2W) HK_LOAD_TEXT(AW) HK_LOAD_TEXT(AWB) HK_LOAD_TEXT(TR) HK_LOAD_TEXT(TR2)
    HK_LOAD_TEXT(RW) HK_LOAD_TEXT(RW2) HK_LOAD_TEXT(TF) HK_LOAD_TEXT(TF2) HK_LOAD_TEXT(TF3)
    HK_LOAD_TEXT(TF4) HK_LOAD_TEXT(FW) HK_LOAD_TEXT(FW2) HK_LOAD_TEXT(FW3) HK_LOAD_TEXT(FW4)
    HK_LOAD_TEXT(U1) HK_LOAD_TEXT(U2) HK_LOAD_TEXT(UR) HK_LOAD_TEXT(UF) HK_LOAD_TEXT(UD)
    HK_LOAD_TEXT(UG) HK_LOAD_TEXT(UC) HK_LOAD_TEXT(UW)
    HK_LOAD_TEXT(FS) HK_LOAD_TEXT(FL) HK_LOAD_TEXT(FI) HK_LOAD_TEXT(DSF) HK_LOAD_TEXT(DW)
    HK_LOAD_TEXT(HW) HK_LOAD_TEXT(HS) HK_LOAD_TEXT(CMP) HK_LOAD_TEXT(ACF) HK_LOAD_TEXT(SF)
    HK_LOAD_TEXT(HCFM) HK_LOAD_TEXT(HYDR)
#undef HK_LOAD_TEXT
    // Written at a job's first save only, these are the job's all the same: a record holding one
    // gives it; one holding none leaves it for the design data defaults (fillUnheldUFactors).
    for (const auto &[name, member] : {std::pair{"U1B", &c.U1B}, {"UFB", &c.UFB}, {"UFC", &c.UFC}}) {
        // Only a non-null field is copied; otherwise the member is left as it was, so
        // fillUnheldUFactors can see it as unheld.
        const QString field = QLatin1StringView(name);
        if (!record.isNull(field))
            *member = record.text(field);
    }
#define HK_LOAD_TYPED(name) loadTyped(record, #name, c.name);
    HK_JOB_TYPED_MEMBERS(HK_LOAD_TYPED)
#undef HK_LOAD_TYPED
#define HK_LOAD_SINGLE(name) loadSingle(record, #name, c.name);
    HK_JOB_SINGLE_MEMBERS(HK_LOAD_SINGLE)
#undef HK_LOAD_SINGLE
}

void fillUnheldUFactors(model::Job &job, const model::UFactorDefaults &defaults, Notices &told)
{
    JobConditions &c = job.conditions;
    // Nothing to do when all three are held, or below when no defaults callback is set or it gives
    // none.
    if (!c.U1B.isEmpty() && !c.UFB.isEmpty() && !c.UFC.isEmpty())
        return;
    if (!defaults)
        return;
    // The callback takes the job's quality and may add notices to told.
    const std::optional<model::UnheldUFactors> given = defaults(job.quality, told);
    if (!given)
        return;
    // Only the empty members take the defaults; one held by the record keeps its value.
    for (const auto &[member, value] : {std::pair{&c.U1B, &given->U1B}, {&c.UFB, &given->UFB}, {&c.UFC, &given->UFC}})
        if (member->isEmpty())
            *member = *value;
}

model::Job recordJob(const JobRecord &record)
{
    // The header is loaded first because quality is worked out from its OptnButton word.
    model::Job job;
    loadJobHeader(record, job.header);
    loadJobConditions(record, job.conditions);
    job.bid = savedBid(&record);
    // BIDTITLE is set after savedBid, so this text takes the place of whatever savedBid gave it.
    job.bid.BIDTITLE = record.text(QStringLiteral("BIDTITLE"));
    job.payback = savedPayback(&record);
    job.quality = model::qualityOfWord(job.header.OptnButton);
    return job;
}

JobAsSaved savedJobOf(const JobRecord &record)
{
    JobAsSaved saved;
    // Only a numeric JobNumber is taken; a text one leaves the number as it was made.
    const FieldValue number = record.value(QStringLiteral("JobNumber"));
    if (number.isNumber()) {
        try {
            saved.number = number.integer();
        } catch (const AppError &) {
            // beyond any job number: it names no job
        }
    }
    loadJobHeader(record, saved.header);
    JobConditions &c = saved.conditions;
// Unlike loadJobConditions, these texts are kept as stored, with no "0" for a null field.
#define HK_SAVED_TEXT(name) c.name = record.text(QStringLiteral(#name));
    HK_JOB_TEXT_MEMBERS(HK_SAVED_TEXT)
#undef HK_SAVED_TEXT
#define HK_SAVED_SINGLE(name) loadSingle(record, #name, c.name);
    HK_JOB_SINGLE_MEMBERS(HK_SAVED_SINGLE)
#undef HK_SAVED_SINGLE
#define HK_SAVED_TYPED(name) c.name = TypedNumber(record.text(QStringLiteral(#name)));
    HK_JOB_TYPED_MEMBERS(HK_SAVED_TYPED)
#undef HK_SAVED_TYPED
    saved.bid = savedBid(&record);
    const QString bidTitle = QStringLiteral("BIDTITLE");
    saved.bid.BIDTITLE = record.text(bidTitle);
    // These flags record whether the bid title and introduction fields held any value at all.
    saved.bidTitleHeld = !record.isNull(bidTitle);
    saved.bidIntroductionHeld = !record.isNull(QStringLiteral("BINTRO"));
    saved.payback = savedPayback(&record);
    // Each payback field that is null in the record is listed by its member.
    for (const RecordField<JobPayback> &field : PaybackFields)
        if (record.isNull(QLatin1StringView(field.field)))
            saved.paybackHeldNothing.push_back(field.member);
    return saved;
}

} // namespace hk::jobstore
