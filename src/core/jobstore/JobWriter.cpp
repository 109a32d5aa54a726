#include "jobstore/JobWriter.h"

#include "jobstore/JobChanges.h"
#include "jobstore/JobNumbers.h"
#include "jobstore/RoomRows.h"
#include "jobstore/RoomTableSchema.h"
#include "platform/files/AppError.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/sqlite/FieldAssignment.h"
#include "platform/sqlite/SqlNames.h"
#include "platform/sqlite/Utf8Texts.h"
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
    bool taken = false;
    db.readRows(QStringLiteral("SELECT 1 FROM Projects WHERE JobNumber = ?1 UNION ALL SELECT 1 FROM Rooms WHERE JobNumber = ?1 LIMIT 1"),
                {FieldValue(number)}, [&taken](const RowReader &) { taken = true; });
    return taken;
}

// The counter: its table's first record in stored order, its value and the field's type.
struct Counter {
    std::int64_t rowid = 0;
    FieldValue value;
    FieldDef field;
};

// Read with one query kept prepared; nullopt when the table, its field or its record is missing,
// which reading it as a table tells the user about.
std::optional<Counter> readCounter(const Database &db)
{
    std::optional<Counter> counter;
    try {
        db.readRows(QStringLiteral("SELECT rowid, \"JobNumber\" FROM \"JobNumber\" ORDER BY rowid LIMIT 1"), {},
                    [&counter](const RowReader &row) { counter = Counter{row.integer(0), row.value(1), row.field(1)}; });
    } catch (const AppError &) {
        return std::nullopt;
    }
    return counter;
}

// The number the counter gives: its value, at least 1.
int counterNumber(const FieldValue &value)
{
    const double next = value.number();
    return next < 1.0 ? 1 : num::toInt32(next);
}

} // namespace

int takeJobNumber(Database &db)
{
    const std::optional<Counter> counter = readCounter(db);
    std::optional<Recordset> table;
    if (!counter) {
        table = db.openTable(CounterTable);
        table->moveFirst();
    }
    int number = counterNumber(counter ? counter->value : table->field(JobNumberField));
    while (numberTaken(db, number)) {
        if (number == std::numeric_limits<int>::max())
            throw AppError(err::Overflow, QStringLiteral("no job number left"));
        ++number;
    }
    if (number == std::numeric_limits<int>::max())
        throw AppError(err::Overflow, QStringLiteral("no job number left"));
    if (table) {
        table->edit();
        table->setField(JobNumberField, FieldValue(number + 1));
        table->update();
        return number;
    }
    PreparedStatement update = db.prepare(QStringLiteral("UPDATE \"JobNumber\" SET \"JobNumber\" = ? WHERE rowid = ?"));
    update.bind(1, valueForField(FieldValue(number + 1), counter->field));
    update.bindInteger(2, counter->rowid);
    if (update.run() != 1)
        throw AppError(err::RecordDeleted, QStringLiteral("Record is deleted."));
    return number;
}

namespace {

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

// How a record of these fields is written into the table: each field's column, the columns
// written in the table's order (a field named twice with its last value), and the statements'
// texts, worked out once for the table's fields and the names a save writes. A save writes the
// same names save after save, so the names are not looked up, quoted and joined each time.
class RecordPlan {
public:
    RecordPlan(const std::vector<ProjectField> &fields, const RecordFields &record) : m_defs(record.defs())
    {
        m_names.reserve(fields.size());
        m_indexes.reserve(fields.size());
        for (const ProjectField &field : fields) {
            m_names.push_back(field.name);
            m_indexes.push_back(record.indexOf(field.name));
        }
        std::vector<int> columns = m_indexes;
        std::sort(columns.begin(), columns.end());
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        m_columns = columns;
        for (const int index : m_indexes)
            m_places.push_back(static_cast<int>(std::lower_bound(columns.begin(), columns.end(), index) - columns.begin()));
        QStringList names;
        for (const int index : m_columns) {
            names << sqlname::quoted(m_defs.at(index).name);
            m_keys << m_defs.at(index).name.toLower();
        }
        const QString table = sqlname::quoted(JobTable);
        m_insert = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                   : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                         .arg(table, names.join(QStringLiteral(", ")),
                                              QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        if (!names.isEmpty())
            m_update = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(table, names.join(QStringLiteral(" = ?, ")));
    }

    // Made for these fields of this table.
    bool fits(const std::vector<ProjectField> &fields, const RecordFields &record) const
    {
        if (fields.size() != m_names.size() || record.defs() != m_defs)
            return false;
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name != m_names[i])
                return false;
        return true;
    }
    // The given field's position in the table, and its place among the columns written.
    int index(size_t field) const { return m_indexes[field]; }
    int place(size_t field) const { return m_places[field]; }
    // The columns written, in the table's order, and their names as a stored version keeps them.
    const std::vector<int> &columns() const { return m_columns; }
    const QStringList &keys() const { return m_keys; }
    const QString &insert() const { return m_insert; }
    const QString &update() const { return m_update; } // empty when no column is written

private:
    QList<FieldDef> m_defs;
    std::vector<QString> m_names;
    std::vector<int> m_indexes;
    std::vector<int> m_places;
    std::vector<int> m_columns;
    QStringList m_keys;
    QString m_insert, m_update;
};

// The plan for these fields, made the first time they are written into a table of these fields.
const RecordPlan &recordPlan(const std::vector<ProjectField> &fields, const RecordFields &record)
{
    // A few sets of names: a new job and a job saved again, from each kind of window.
    static std::vector<RecordPlan> plans;
    for (const RecordPlan &plan : plans)
        if (plan.fits(fields, record))
            return plan;
    RecordPlan plan(fields, record);
    if (plans.size() >= 16)
        plans.erase(plans.begin());
    plans.push_back(std::move(plan));
    return plans.back();
}

// Each field with the value its column takes (valueForField), in the plan's columns: what the
// record holds of them once written. A text longer than its field is refused first, with the
// user's reasons: the layer would refuse it too, but only with an error number.
std::vector<FieldValue> storedValues(const std::vector<ProjectField> &fields, const RecordPlan &plan,
                                     const RecordFields &record)
{
    QStringList reasons;
    for (size_t i = 0; i < fields.size(); ++i) {
        const ProjectField &field = fields[i];
        const FieldDef &def = record.defs().at(plan.index(i));
        if (field.value.kind() != FieldValue::Kind::Text || def.type != FieldType::Text)
            continue;
        const auto length = field.value.text().size();
        if (length > def.size)
            reasons << fieldDescription(field.name)
                           + QStringLiteral(" has %1 characters; at most %2 fit.").arg(length).arg(def.size);
    }
    if (!reasons.isEmpty())
        throw SaveRefused(reasons);

    std::vector<FieldValue> values(plan.columns().size());
    for (size_t i = 0; i < fields.size(); ++i)
        values[static_cast<size_t>(plan.place(i))] = valueForField(fields[i].value, record.defs().at(plan.index(i)));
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
    db.readRows(QStringLiteral("SELECT rowid FROM \"Projects\" WHERE \"JobNumber\" = ? ORDER BY rowid LIMIT 2"),
                {FieldValue(number)}, [&found](const RowReader &row) {
                    if (found.count++ == 0)
                        found.firstRowid = row.integer(0);
                });
    return found;
}

// Writes the values into the record at `rowid`, or into a new record when there is none, through
// the plan's statement kept prepared: numbers bound as numbers, texts as UTF-8.
void writeRecord(Database &db, const RecordPlan &plan, const std::vector<FieldValue> &values,
                 std::optional<std::int64_t> rowid)
{
    if (rowid && plan.update().isEmpty())
        return;
    PreparedStatement statement = db.prepare(rowid ? plan.update() : plan.insert());
    Utf8Texts texts;
    for (const FieldValue &value : values)
        if (value.kind() == FieldValue::Kind::Text)
            texts.add(value.text());
    int text = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const FieldValue &value = values[i];
        const int index = static_cast<int>(i) + 1;
        switch (value.kind()) {
        case FieldValue::Kind::Null:
            statement.bindNull(index);
            break;
        case FieldValue::Kind::Integer:
            statement.bindInteger(index, value.integer());
            break;
        case FieldValue::Kind::Real:
            statement.bindReal(index, value.number());
            break;
        case FieldValue::Kind::Text:
            statement.bindText(index, texts.at(text++));
            break;
        }
    }
    if (!rowid) {
        statement.run();
        return;
    }
    statement.bindInteger(static_cast<int>(values.size()) + 1, *rowid);
    if (statement.run() != 1)
        throw AppError(err::RecordDeleted, QStringLiteral("Record is deleted."));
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

void markCompleted(JobToWrite &job, SaveMode mode)
{
    JobHeader &header = job.header;
    static const QList<std::pair<QString, QString JobHeader::*>> flags = {
        {"LoadDone", &JobHeader::LoadDone}, {"DuctDone", &JobHeader::DuctDone},
        {"BidDone", &JobHeader::BidDone},   {"HeatDone", &JobHeader::HeatDone},
        {"CoolDone", &JobHeader::CoolDone}, {"PayBackDone", &JobHeader::PayBackDone},
    };
    const QStringList set = completionFlags(mode, job.currentForm, job.loadTotalShown, job.job.bid);
    for (const auto &[name, member] : flags)
        if (set.contains(name))
            header.*member = QStringLiteral("Y");
    if (clearsBidDone(job.currentForm, job.parts, job.job.bid))
        header.BidDone.clear();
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
    job.rows = std::make_shared<StoredRows>(job.job);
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
                         job.loadTotalShown, jobNumber,       job.parts};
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
    const bool taken = job.header.JobNumber.isEmpty() || asNew;
    if (taken) {
        written.jobNumber = takeJobNumber(db);
        job.header.JobDate = job.today;
    } else {
        const std::optional<int> number = jobNumberFromText(job.header.JobNumber);
        if (!number)
            throw SaveRefused({QStringLiteral("\"%1\" is not a job number.").arg(job.header.JobNumber)});
        written.jobNumber = *number;
    }
    job.header.JobNumber = QString::number(written.jobNumber);

    // A number just taken is free: no record has it.
    const NumberedRecords records = taken ? NumberedRecords{} : numberedRecords(db, written.jobNumber);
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
    const RecordPlan &plan = recordPlan(fields, record);
    const std::vector<FieldValue> values = storedValues(fields, plan, record);

    // All of it in one transaction: another machine on the shared job file sees the old job or the
    // new one whole, never a record without its rooms.
    writeRecord(db, plan, values,
                written.mode == SaveMode::Edit ? std::optional<std::int64_t>(records.firstRowid) : std::nullopt);
    writeRoomRows(db, written.jobNumber, *job.rows);
    const std::int64_t next = nextChange(change);
    storeChange(db, written.jobNumber, next);
    // The job as stored now, known without reading it back where the record was the one this
    // program knew, or a new one of nothing but what was written.
    const bool knownBefore = written.mode == SaveMode::Edit && known && change == known->change;
    if (knownBefore || (written.mode == SaveMode::AddNew && record.nullWhereUnwritten())) {
        if (knownBefore)
            written.version = *known;
        written.version.jobNumber = written.jobNumber;
        written.version.change = next;
        for (size_t i = 0; i < values.size(); ++i)
            written.version.record.set(plan.keys().at(static_cast<qsizetype>(i)), values[i]);
    } else {
        written.version = *readStoredVersion(db, written.jobNumber);
    }

    transaction.commit();
    markCompleted(job, fieldsMode);
    if (whole)
        job.header.Saved = QStringLiteral("Yes");
    return written;
}

} // namespace hk::jobstore
