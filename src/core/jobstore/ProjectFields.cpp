/*
 * Turns a job's header, conditions, costs and, when their parts are asked for, its payback and bid
 * texts into the ordered list of named values a Projects save writes. FieldList collects them and
 * drops insertOnly fields unless the mode is AddNew, so an edit leaves those stored columns as
 * they are. completionFlags picks the Done flags set by the window the save came from, and
 * clearsBidDone decides when BidDone is written as Null. JobWriter's markCompleted reuses these
 * two functions to mark the header the same way after the save.
 */
#include "jobstore/ProjectFields.h"

#include "shared/WindowName.h"


namespace hk::jobstore {

namespace {

const QString Y = QStringLiteral("Y");

class FieldList {
public:
    // Only AddNew counts as inserting; every other mode writes just the fields added with both.
    explicit FieldList(SaveMode mode) : m_insert(mode == SaveMode::AddNew) {}

    void both(const char *name, const FieldValue &value) { m_fields.push_back({QString::fromLatin1(name), value}); }
    // On an edit these names are left out of the list, so the writer's UPDATE never names their
    // columns and the stored values survive.
    void insertOnly(const char *name, const FieldValue &value)
    {
        if (m_insert)
            both(name, value);
    }
    bool inserting() const { return m_insert; }
    // Moves the list out; call it once, after the last field is added.
    std::vector<ProjectField> take() { return std::move(m_fields); }

private:
    bool m_insert;
    std::vector<ProjectField> m_fields;
};

// SEER and OPHOURS: a first save stores "0" for a value that reads as zero; later saves the text.
QString zeroOrText(const TypedNumber &value, bool inserting)
{
    // Example: SEER text "0.0" is stored as "0" on the first save, but as "0.0" on later saves.
    if (inserting && value.number() == 0.0)
        return QStringLiteral("0");
    return value.text();
}

// COOLBTUH and HEATBTUH: the cost worksheet's load, or else the job's total from room slot 1.
QString loadOrTotal(const TypedNumber &load, QString &total)
{
    // Example: COOLBTUH 0 with an empty GTHG stores "0", and `total` itself becomes "0" for the
    // caller; COOLBTUH 12000 stores its own text.
    if (load.number() != 0.0)
        return load.text();
    if (total.isEmpty())
        total = QStringLiteral("0");
    return total;
}

void addHeader(FieldList &f, const JobHeader &h, int jobNumber)
{
    f.both("Customername", h.CustomerName);
    f.both("Address1", h.Address1);
    f.both("Address2", h.Address2);
    f.both("City", h.City);
    f.both("State", h.State);
    f.both("Zip", h.Zip);
    f.both("Phone1", h.Phone1);
    f.both("Phone2", h.Phone2);
    f.both("Fax", h.Fax);
    f.both("Email", h.Email);
    f.both("Note", h.Note);
    // Written only on insert: an edit finds its record by this number and never rewrites it.
    f.insertOnly("JobNumber", FieldValue(jobNumber));
    f.both("JobDate", h.JobDate);
    static const QStringList qualities = {QStringLiteral("Custom"), QStringLiteral("Poor"),
                                          QStringLiteral("Normal"), QStringLiteral("Best")};
    // A value outside these four is left out even on insert, leaving the column as the table fills
    // it.
    if (qualities.contains(h.OptnButton))
        f.insertOnly("OptnButton", h.OptnButton);
    f.insertOnly("Saved", QStringLiteral("Yes"));
}

void addConditions(FieldList &f, const JobConditions &c)
{
    // Pointers into `c` avoid copying each value; every pair is written in both modes.
    for (const auto &[name, value] : {std::pair{"TM", &c.TM}, {"TMB", &c.TMB}, {"TI", &c.TI},
                                      {"IW", &c.IW}, {"TN", &c.TN}, {"A2W", &c.A2W}, {"AW", &c.AW},
                                      {"AWB", &c.AWB}, {"TR", &c.TR}, {"TR2", &c.TR2}, {"RW", &c.RW},
                                      {"RW2", &c.RW2}, {"TF", &c.TF}, {"TF2", &c.TF2}, {"TF3", &c.TF3},
                                      {"TF4", &c.TF4}, {"FW", &c.FW}, {"FW2", &c.FW2}, {"FW3", &c.FW3},
                                      {"FW4", &c.FW4}})
        f.both(name, *value);
    f.insertOnly("DefaultFloor", c.DefaultFloor);
    f.insertOnly("DefaultRoof", c.DefaultRoof);
    f.insertOnly("DefaultOutsideTemp", c.DefaultOutsideTemp);
    f.both("U1", c.U1);
    f.insertOnly("U1B", c.U1B);
    f.both("U2", c.U2);
    f.both("UR", c.UR);
    f.both("URB", c.URB);
    f.both("UF", c.UF);
    f.insertOnly("UFB", c.UFB);
    f.insertOnly("UFC", c.UFC);
    for (const auto &[name, value] : {std::pair{"UD", &c.UD}, {"UG", &c.UG}, {"UC", &c.UC},
                                      {"UW", &c.UW}, {"FS", &c.FS}, {"FL", &c.FL}, {"FI", &c.FI},
                                      {"DSF", &c.DSF}, {"DW", &c.DW}, {"HW", &c.HW}, {"HS", &c.HS},
                                      {"CMP", &c.CMP}, {"ACF", &c.ACF}, {"SF", &c.SF},
                                      {"HCFM", &c.HCFM}, {"HYDR", &c.HYDR}})
        f.both(name, *value);
}

void addCosts(FieldList &f, const JobConditions &c)
{
    for (const auto &[name, value] :
         {std::pair{"ELECCOST", c.ELECCOST}, {"NGASCOST", c.NGASCOST}, {"LPGASCOST", c.LPGASCOST},
          {"FUELOILCOST", c.FUELOILCOST}, {"DEGREEDAYS", c.DEGREEDAYS}, {"NGASEFF", c.NGASEFF},
          {"LPGASEFF", c.LPGASEFF}, {"HEATPUMPCOP", c.HEATPUMPCOP}, {"FUELOILEFF", c.FUELOILEFF}})
        f.both(name, FieldValue(value));
    f.insertOnly("NGOUTPUT", FieldValue(c.NGOUTPUT));
    f.insertOnly("LPOUTPUT", FieldValue(c.LPOUTPUT));
    f.insertOnly("OILOUTPUT", FieldValue(c.OILOUTPUT));
}

// Each text as the window shows it, without its leading and trailing blanks.
template <class Record, std::size_t N>
void addTexts(FieldList &f, const Record &values, const std::array<RecordField<Record>, N> &fields)
{
    for (const RecordField<Record> &field : fields)
        f.both(field.field, trimBlanks(values.*field.member));
}

} // namespace

QStringList completionFlags(SaveMode mode, std::optional<WindowName> currentForm, bool loadTotalShown,
                            const JobBid &bid)
{
    // Checked one window at a time; no window, or one not listed here, sets no flag.
    if (currentForm == WindowName::LoadWorksheet)
        return {QStringLiteral("LoadDone"), QStringLiteral("DuctDone")};
    if (currentForm == WindowName::DuctWorksheet) {
        // A new job first saved from the duct worksheet counts as loaded once its totals are shown.
        if (mode == SaveMode::AddNew && loadTotalShown)
            return {QStringLiteral("LoadDone"), QStringLiteral("DuctDone")};
        return {QStringLiteral("DuctDone")};
    }
    if (currentForm == WindowName::BidWorksheet)
        return bidOffersSomething(bid) ? QStringList{QStringLiteral("BidDone")} : QStringList{};
    if (currentForm == WindowName::HeatingCostWorksheet)
        return {QStringLiteral("HeatDone")};
    if (currentForm == WindowName::CoolingCostWorksheet)
        return {QStringLiteral("CoolDone")};
    if (currentForm == WindowName::PaybackWorksheet)
        return {QStringLiteral("PayBackDone")};
    return {};
}

bool clearsBidDone(std::optional<WindowName> currentForm, model::JobParts parts, const JobBid &bid)
{
    // Example: a save from the bid worksheet, or one writing the bid part, with a bid offering
    // nothing clears the flag even when it was set before.
    return (currentForm == WindowName::BidWorksheet || parts.testFlag(model::JobPart::Bid)) && !bidOffersSomething(bid);
}

std::vector<ProjectField> projectFields(SaveMode mode, ProjectSource &source)
{
    FieldList f(mode);
    addHeader(f, source.header, source.jobNumber);
    for (const QString &flag : completionFlags(mode, source.currentForm, source.loadTotalShown, source.bid))
        f.both(flag.toLatin1().constData(), FieldValue(Y));
    if (clearsBidDone(source.currentForm, source.parts, source.bid))
        f.both("BidDone", FieldValue::null());
    const JobConditions &c = source.conditions;
    addConditions(f, c);
    addCosts(f, c);
    f.both("SEER", zeroOrText(c.SEER, f.inserting()));
    f.both("OPHOURS", zeroOrText(c.OPHOURS, f.inserting()));
    // `room1` is the caller's copy, so the "0" loadOrTotal may put into it stays within this save.
    f.both("COOLBTUH", loadOrTotal(c.COOLBTUH, source.room1.GTHG));
    f.both("HEATBTUH", loadOrTotal(c.HEATBTUH, source.room1.GTHL));
    if (source.parts.testFlag(model::JobPart::Payback))
        addTexts(f, source.payback, PaybackFields);
    if (source.parts.testFlag(model::JobPart::Bid)) {
        addTexts(f, source.bid, BidFields);
        // No title is stored as none, which the proposal prints as "Proposal for :".
        const QString title = trimBlanks(source.bid.BIDTITLE);
        // An empty or all-space title is stored as Null rather than as an empty text.
        f.both("BIDTITLE", title.isEmpty() ? FieldValue::null() : FieldValue(title));
    }
    return f.take();
}

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only plain spaces are trimmed; tabs and other blanks stay. Example: "  Ann  " gives "Ann",
    // and all spaces give an empty text.
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace hk::jobstore
