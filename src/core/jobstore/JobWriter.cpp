#include "jobstore/JobWriter.h"

#include "jobstore/JobChanges.h"
#include "jobstore/JobNumbers.h"
#include "jobstore/RoomRows.h"
#include "jobstore/RoomTableSchema.h"
#include "platform/AppError.h"
#include "platform/ErrorExplanation.h"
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

// The record's fields in the table, each found by the name the save gives it.
class RecordFields {
public:
    explicit RecordFields(const Database &db) : m_file(db.path())
    {
        // The lookup is made again only when the table's fields are not those of the last save.
        struct Kept {
            QList<FieldDef> defs;
            std::optional<FieldLookup> lookup;
        };
        static Kept kept;
        Database::TableFields table = db.tableFields(JobTable);
        if (!kept.lookup || table.fields != kept.defs) {
            kept.lookup.emplace(table.fields);
            kept.defs = std::move(table.fields);
        }
        m_defs = kept.defs;
        m_lookup = &*kept.lookup;
        m_defaults = table.defaults;
    }

    const QList<FieldDef> &defs() const { return m_defs; }
    // A field not written holds Null in an inserted record: no field has a default value.
    bool nullWhereUnwritten() const { return !m_defaults; }
    // The field's position; a field the table lacks throws FieldNotFound, as a recordset does.
    int indexOf(const QString &name) const
    {
        const int index = m_lookup->indexOf(name);
        if (index < 0)
            throw AppError(err::FieldNotFound, QStringLiteral("Item '%1' not found in this collection.").arg(name),
                           failureExplanation(err::FieldNotFound, m_file, FailureCause::Unspecified,
                                              JobTable + QLatin1Char('.') + name));
        return index;
    }

private:
    QList<FieldDef> m_defs;
    const FieldLookup *m_lookup = nullptr;
    bool m_defaults = false;
    QString m_file;
};

// Each field with the value its column takes (valueForField), in the table's order, a field named
// twice with its last value: what the record holds of them once written. A text longer than its
// field is refused first, with the user's reasons: the layer would refuse it too, but only with an
// error number.
std::vector<std::pair<int, FieldValue>> storedValues(const std::vector<ProjectField> &fields, const RecordFields &record)
{
    std::vector<int> indexes;
    indexes.reserve(fields.size());
    QStringList reasons;
    for (const ProjectField &field : fields) {
        const int index = record.indexOf(field.name);
        indexes.push_back(index);
        const FieldDef &def = record.defs().at(index);
        if (field.value.kind() != FieldValue::Kind::Text || def.type != FieldType::Text)
            continue;
        const auto length = field.value.text().size();
        if (length > def.size)
            reasons << fieldDescription(field.name)
                           + QStringLiteral(" has %1 characters; at most %2 fit.").arg(length).arg(def.size);
    }
    if (!reasons.isEmpty())
        throw SaveRefused(reasons);

    std::vector<std::pair<int, FieldValue>> values;
    values.reserve(fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        const int index = indexes[i];
        FieldValue value = valueForField(fields[i].value, record.defs().at(index));
        const auto same = std::find_if(values.begin(), values.end(), [index](const auto &v) { return v.first == index; });
        if (same != values.end())
            same->second = std::move(value);
        else
            values.emplace_back(index, std::move(value));
    }
    std::sort(values.begin(), values.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return values;
}

// The records of a number, the first two in stored order looked at: how many, and the first's rowid.
struct NumberedRecords {
    int count = 0;
    std::int64_t firstRowid = 0;
};

NumberedRecords numberedRecords(const Database &db, int number)
{
    NumberedRecords found;
    db.forEachRow(QStringLiteral("SELECT rowid FROM \"Projects\" WHERE \"JobNumber\" = ? ORDER BY rowid LIMIT 2"),
                  {FieldValue(number)}, [&found](const QList<FieldValue> &row) {
                      if (found.count++ == 0)
                          found.firstRowid = row.at(0).integer();
                  });
    return found;
}

// Writes the values into the record at `rowid`, or into a new record when there is none.
void writeRecord(Database &db, const RecordFields &record, const std::vector<std::pair<int, FieldValue>> &values,
                 std::optional<std::int64_t> rowid)
{
    QStringList names;
    QList<FieldValue> bound;
    names.reserve(static_cast<qsizetype>(values.size()));
    bound.reserve(static_cast<qsizetype>(values.size()) + 1);
    for (const auto &[index, value] : values) {
        names << sqlname::quoted(record.defs().at(index).name);
        bound << value;
    }
    const QString table = sqlname::quoted(JobTable);
    if (rowid) {
        if (names.isEmpty())
            return;
        bound << FieldValue(static_cast<long long>(*rowid));
        if (db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(table, names.join(QStringLiteral(" = ?, "))),
                       bound)
            != 1)
            throw AppError(err::RecordDeleted, QStringLiteral("Record is deleted."));
        return;
    }
    db.execute(names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                               : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(table, names.join(QStringLiteral(", ")),
                                          QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
               bound);
}

// The job's 30 rows in slot order, in place of those it had, through one statement kept prepared
// on the connection: the slot numbers bound as numbers, the texts as the UTF-8 made before the
// transaction (StoredRows). A write that fails leaves nothing written, the transaction being
// rolled back.
void writeRoomRows(Database &db, int jobNumber, const StoredRows &rows)
{
    static const QString insert = [] {
        QStringList columns{sqlname::quoted(QLatin1StringView(RoomsJobColumn)),
                            sqlname::quoted(QLatin1StringView(RoomsSlotColumn))};
        for (const RoomColumn &column : roomColumns())
            columns << sqlname::quoted(QLatin1StringView(column.name));
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(sqlname::quoted(QLatin1StringView(RoomsTable)), columns.join(QLatin1Char(',')),
                 QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    }();
    static const QString remove = QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                      .arg(sqlname::quoted(QLatin1StringView(RoomsTable)),
                                           sqlname::quoted(QLatin1StringView(RoomsJobColumn)));
    PreparedStatement removal = db.prepare(remove);
    removal.bindInteger(1, jobNumber);
    removal.run();
    PreparedStatement row = db.prepare(insert);
    for (int slot = 1; slot <= StoredRoomSlots; ++slot) {
        row.bindInteger(1, jobNumber);
        row.bindInteger(2, slot);
        row.bindInteger(3, slot); // RRnum
        for (int c = 1; c < RoomColumnCount; ++c)
            row.bindText(c + 3, rows.text(slot, c));
        row.run();
    }
}

// A job known as stored is written whole when its record is inserted again: every field as the
// record was read or last saved, and what this save writes of it in its place.
std::vector<ProjectField> wholeRecordFields(const JobRecord &known, const RecordFields &record,
                                            const std::vector<ProjectField> &written, int jobNumber)
{
    std::vector<ProjectField> fields;
    for (const FieldDef &field : record.defs())
        fields.push_back({field.name, known.value(field.name)});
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
    job.rows = std::make_shared<const StoredRows>(job.job);
    QStringList reasons;
    for (const OversizeValue &value : job.rows->oversize())
        reasons << oversizeMessage(value);
    if (!reasons.isEmpty())
        throw SaveRefused(reasons);
}

std::vector<ProjectField> recordFields(SaveMode mode, const JobToWrite &job, int jobNumber)
{
    RoomRecord room1;
    if (job.rows) {
        room1.GTHG = job.rows->totals().gain;
        room1.GTHL = job.rows->totals().loss;
    }
    ProjectSource source{job.header,      job.job.conditions, job.job.bid,
                         job.job.payback, room1,              job.currentForm,
                         job.loadTotalShown, jobNumber};
    return projectFields(mode, source);
}

WrittenJob writeJob(Database &db, JobToWrite &job)
{
    if (!job.rows)
        prepareRooms(job);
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

    const NumberedRecords records = numberedRecords(db, written.jobNumber);
    // Two records of one number, written by another program: the save cannot tell which one the
    // user opened, and writing the first would overwrite a job the user did not open.
    if (records.count > 1)
        throw SaveRefused({sharedJobNumberRefusal(written.jobNumber, records.count)});
    written.mode = records.count == 0 ? SaveMode::AddNew : SaveMode::Edit;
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
    const RecordFields record(db);
    std::vector<ProjectField> fields = recordFields(fieldsMode, job, written.jobNumber);
    if (whole)
        fields = wholeRecordFields(known->record, record, fields, written.jobNumber);
    const std::vector<std::pair<int, FieldValue>> values = storedValues(fields, record);

    // All of it in one transaction: another machine on the shared job file sees the old job or the
    // new one whole, never a record without its rooms.
    writeRecord(db, record, values,
                written.mode == SaveMode::Edit ? std::optional<std::int64_t>(records.firstRowid) : std::nullopt);
    writeRoomRows(db, written.jobNumber, *job.rows);
    storeChange(db, written.jobNumber, change + 1);
    // The job as stored now, known without reading it back where the record was the one this
    // program knew, or a new one of nothing but what was written.
    const bool knownBefore = written.mode == SaveMode::Edit && known && change == known->change;
    if (knownBefore || (written.mode == SaveMode::AddNew && record.nullWhereUnwritten())) {
        if (knownBefore)
            written.version = *known;
        written.version.jobNumber = written.jobNumber;
        written.version.change = change + 1;
        for (const auto &[index, value] : values)
            written.version.record.set(record.defs().at(index).name, value);
    } else {
        written.version = *readStoredVersion(db, written.jobNumber);
    }

    transaction.commit();
    markCompleted(job.header, fieldsMode, job.currentForm, job.loadTotalShown);
    if (whole)
        job.header.Saved = QStringLiteral("Yes");
    return written;
}

} // namespace hk::jobstore
