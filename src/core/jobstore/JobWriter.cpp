#include "jobstore/JobWriter.h"

#include "jobstore/JobChanges.h"
#include "jobstore/JobNumbers.h"
#include "jobstore/RoomRows.h"
#include "jobstore/RoomTableSchema.h"
#include "platform/AppError.h"
#include "platform/FieldAssignment.h"
#include "platform/SqlNames.h"
#include "shared/NumberText.h"

#include <algorithm>
#include <limits>

namespace hk::jobstore {

namespace {

const QString CounterTable = QStringLiteral("JobNumber");
const QString JobTable = QStringLiteral("Projects");
const QString JobNumberField = QStringLiteral("JobNumber");

// A number is taken when a stored job has it, or rooms of that number are left over.
bool numberTaken(const Database &db, int number)
{
    const Recordset found = db.openQuery(
        QStringLiteral("SELECT 1 FROM Projects WHERE JobNumber = ?1 UNION ALL SELECT 1 FROM Rooms WHERE JobNumber = ?1 LIMIT 1"),
        {FieldValue(number)});
    return found.recordCount() > 0;
}

// The counter's number, or the next free one after it; the counter moves past the number taken,
// so a counter set back by maintenance never hands out a stored job's number.
int takeJobNumber(Database &db)
{
    Recordset counter = db.openTable(CounterTable);
    counter.moveFirst();
    const double next = counter.field(JobNumberField).number();
    int number = next < 1.0 ? 1 : num::toInt32(next);
    while (numberTaken(db, number)) {
        if (number == std::numeric_limits<int>::max())
            throw AppError(err::Overflow, QStringLiteral("no job number left"));
        ++number;
    }
    if (number == std::numeric_limits<int>::max())
        throw AppError(err::Overflow, QStringLiteral("no job number left"));
    counter.edit();
    counter.setField(JobNumberField, FieldValue(number + 1));
    counter.update();
    return number;
}

QString fieldDescription(const QString &field)
{
    static const QList<std::pair<QString, QString>> names = {
        {"Customername", "The customer name"}, {"Address1", "The address"},
        {"Address2", "The second address line"}, {"City", "The city"}, {"State", "The state"},
        {"Zip", "The ZIP code"}, {"Phone1", "The phone number"}, {"Phone2", "The second phone number"},
        {"Fax", "The fax number"}, {"Email", "The e-mail address"}, {"Note", "The job note"},
    };
    for (const auto &[name, description] : names)
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return description;
    return QStringLiteral("The job value ") + field;
}

// The layer would refuse a text longer than its field too, but only with an error number.
void checkRecordFits(const std::vector<ProjectField> &fields, const Recordset &record)
{
    const QList<FieldDef> &defs = record.fields();
    QStringList reasons;
    for (const ProjectField &field : fields) {
        if (field.value.kind() != FieldValue::Kind::Text)
            continue;
        const int index = record.fieldIndex(field.name);
        if (index < 0 || defs.at(index).type != FieldType::Text)
            continue;
        const auto length = field.value.text().size();
        if (length > defs.at(index).size)
            reasons << fieldDescription(field.name)
                           + QStringLiteral(" has %1 characters; at most %2 fit.").arg(length).arg(defs.at(index).size);
    }
    if (!reasons.isEmpty())
        throw SaveRefused(reasons);
}

void writeRecord(Recordset &record, const std::vector<ProjectField> &fields)
{
    for (const ProjectField &field : fields)
        record.setField(field.name, field.value);
    record.update();
}

// The job's 30 rows in slot order, in place of those it had, through one statement that the
// connection keeps for the next save. Each value passes the field's own rules (size, number), as a
// recordset would apply them; a value refused leaves nothing written, the transaction being rolled
// back. The rows are made one at a time in one buffer: the 30 of them held at once would take a
// few hundred kilobytes, which the heap would fetch and give back at every save.
void writeRoomRows(Database &db, int jobNumber, const RoomList &rooms)
{
    static const QList<FieldDef> fields = roomFieldDefs();
    static const QString insert = [] {
        QStringList columns{sqlname::quoted(QLatin1StringView(RoomsJobColumn)),
                            sqlname::quoted(QLatin1StringView(RoomsSlotColumn))};
        for (const FieldDef &field : fields)
            columns << sqlname::quoted(field.name);
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(sqlname::quoted(QLatin1StringView(RoomsTable)), columns.join(QLatin1Char(',')),
                 QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    }();
    db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                   .arg(sqlname::quoted(QLatin1StringView(RoomsTable)), sqlname::quoted(QLatin1StringView(RoomsJobColumn))),
               {FieldValue(jobNumber)});
    QList<FieldValue> row;
    row.reserve(fields.size() + 2);
    for (int slot = 1; slot <= StoredRoomSlots; ++slot) {
        const QList<FieldValue> values = roomRowValues(rooms[slot], slot);
        row.clear();
        row << FieldValue(jobNumber) << FieldValue(slot);
        for (qsizetype c = 0; c < values.size(); ++c)
            row << valueForField(values[c], fields[c]);
        db.execute(insert, row);
    }
}

// A job known as stored is written whole when its record is inserted again: every field as the
// record was read or last saved, and what this save writes of it in its place.
std::vector<ProjectField> wholeRecordFields(const JobRecord &known, const Recordset &record,
                                            const std::vector<ProjectField> &written, int jobNumber)
{
    std::vector<ProjectField> fields;
    for (const QString &name : record.fieldNames())
        fields.push_back({name, known.value(name)});
    const auto put = [&](const QString &name, const FieldValue &value) {
        for (ProjectField &field : fields)
            if (field.name.compare(name, Qt::CaseInsensitive) == 0)
                field.value = value;
    };
    for (const ProjectField &field : written)
        put(field.name, field.value);
    put(JobNumberField, FieldValue(jobNumber));
    put(QStringLiteral("Saved"), FieldValue(QStringLiteral("Yes")));
    return fields;
}

void markCompleted(JobHeader &header, SaveMode mode, std::optional<WindowName> currentForm, bool loadTotalShown)
{
    static const QList<std::pair<QString, QString JobHeader::*>> flags = {
        {"LoadDone", &JobHeader::LoadDone}, {"DuctDone", &JobHeader::DuctDone},
        {"BidDone", &JobHeader::BidDone},   {"HeatDone", &JobHeader::HeatDone},
        {"CoolDone", &JobHeader::CoolDone}, {"PayBackDone", &JobHeader::PayBackDone},
    };
    const QStringList set = completionFlags(mode, currentForm, loadTotalShown);
    for (const auto &[name, member] : flags)
        if (set.contains(name))
            header.*member = QStringLiteral("Y");
    if (mode == SaveMode::AddNew)
        header.Saved = QStringLiteral("Yes");
}

} // namespace

std::optional<int> jobNumberFromText(const QString &text)
{
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const double value = num::toDouble(text);
    if (value < 1.0 || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return num::toInt32(value);
}

void prepareRooms(JobToWrite &job)
{
    for (int slot = 1; slot <= StoredRoomSlots; ++slot)
        applyStoredSubstitutes(job.rooms[slot]);
    QStringList reasons;
    for (const OversizeValue &value : oversizeValues(job.rooms))
        reasons << oversizeMessage(value);
    if (!reasons.isEmpty())
        throw SaveRefused(reasons);
}

WrittenJob writeJob(Database &db, JobToWrite &job)
{
    WrittenJob written;
    Transaction transaction = db.transaction();

    // The stored job this program knows, when it is the one saved.
    const StoredVersion *known =
        job.known && !job.header.JobNumber.isEmpty() && job.header.JobNumber == QString::number(job.known->jobNumber)
            ? job.known
            : nullptr;
    const bool asNew = known && job.answer == SaveAnswer::SaveAsNew;
    if (job.header.JobNumber.isEmpty() || asNew) {
        written.jobNumber = takeJobNumber(db);
        job.header.JobDate = job.today;
    } else {
        const std::optional<int> number = jobNumberFromText(job.header.JobNumber);
        if (!number)
            throw SaveRefused({QStringLiteral("\"%1\" is not a job number.").arg(job.header.JobNumber)});
        written.jobNumber = *number;
    }
    job.header.JobNumber = QString::number(written.jobNumber);

    Recordset record = db.openTable(JobTable, JobNumberField + QStringLiteral(" = ?"),
                                    {FieldValue(written.jobNumber)});
    // Two records of one number, written by another program: the save cannot tell which one the
    // user opened, and writing the first would overwrite a job the user did not open.
    if (const int records = record.recordCount(); records > 1)
        throw SaveRefused({sharedJobNumberRefusal(written.jobNumber, records)});
    written.mode = record.recordCount() == 0 ? SaveMode::AddNew : SaveMode::Edit;
    const std::int64_t change = storedChange(db, written.jobNumber);
    if (known && job.answer == SaveAnswer::Check) {
        if (written.mode == SaveMode::AddNew || change != known->change) {
            const auto kind = written.mode == SaveMode::AddNew ? SaveConflict::Kind::Deleted : SaveConflict::Kind::Changed;
            written.conflict = SaveConflict{kind, written.jobNumber, job.header.CustomerName};
            return written; // rolled back: nothing was written
        }
    }
    // A record inserted in place of a job known as stored keeps every field it had.
    const bool whole = known && written.mode == SaveMode::AddNew;
    const SaveMode fieldsMode = whole ? SaveMode::Edit : written.mode;
    ProjectSource source{job.header,      job.conditions,     job.bid,
                         job.payback,     job.rooms[1],       job.currentForm,
                         job.loadTotalShown, written.jobNumber};
    std::vector<ProjectField> fields = projectFields(fieldsMode, source);
    if (whole)
        fields = wholeRecordFields(known->record, record, fields, written.jobNumber);
    checkRecordFits(fields, record);

    // All of it in one transaction: another machine on the shared job file sees the old job or the
    // new one whole, never a record without its rooms.
    if (written.mode == SaveMode::AddNew) {
        record.addNew();
        writeRecord(record, fields);
    }
    if (written.mode == SaveMode::Edit) {
        record.moveFirst();
        record.edit();
        writeRecord(record, fields);
    }
    writeRoomRows(db, written.jobNumber, job.rooms);
    storeChange(db, written.jobNumber, change + 1);
    written.version = *readStoredVersion(db, written.jobNumber);

    transaction.commit();
    markCompleted(job.header, fieldsMode, job.currentForm, job.loadTotalShown);
    if (whole)
        job.header.Saved = QStringLiteral("Yes");
    return written;
}

} // namespace hk::jobstore
