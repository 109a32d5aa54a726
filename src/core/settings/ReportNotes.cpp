/*
 * Reads single text fields from the first row of the PrintText table. GetReportNote maps a report
 * key to its note field and turns a read failure into a notice. readPrintText returns nullopt on
 * failure. readPrintSetupBid builds the bid title and introduction from two such reads.
 */
#include "settings/ReportNotes.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "shared/JobDataFailure.h"

namespace hk::settings {

namespace {

struct NoteKey {
    const char *key;
    const char *field;
};

// The load summary and the load detail share the load note.
constexpr NoteKey NoteKeys[] = {
    {"LoadSummary", "LoadNote"}, {"LoadDetail", "LoadNote"}, {"Heat", "HeatNote"}, {"Cool", "CoolNote"},
    {"Duct", "DuctNote"},        {"Bid", "BidNote"},         {"Payback", "PaybackNote"},
};

QString noteField(const QString &key)
{
    // Linear, case-sensitive lookup; an unknown key gives empty text, which GetReportNote takes as
    // no note without opening the file.
    for (const NoteKey &entry : NoteKeys)
        if (key == QLatin1StringView(entry.key))
            return QLatin1StringView(entry.field);
    return {};
}

} // namespace

namespace {

QString readNotesField(const QString &settingsFile, const QString &field)
{
    Database db = Database::open(settingsFile, OpenMode::ReadOnly);
    Recordset notes = db.openTable(QStringLiteral("PrintText"), RecordsetKind::Snapshot);
    // Only the first row is read, and a Null field comes back as empty text.
    notes.moveFirst();
    return notes.field(field).textOr(QString());
}

} // namespace

QString GetReportNote(const QString &settingsFile, const QString &key, Notices &told)
{
    const QString field = noteField(key);
    if (field.isEmpty())
        return {};
    try {
        return readNotesField(settingsFile, field);
    } catch (const AppError &failure) {
        told << jobDataFailure(failure.number());
        return {};
    }
}

std::optional<QString> readPrintText(const QString &settingsFile, const QString &field)
{
    try {
        return readNotesField(settingsFile, field);
    } catch (const AppError &) {
        return std::nullopt;
    }
}

JobBid PrintSetupBid::shown(JobBid bid) const
{
    bid.BIDTITLE = title;
    return bid;
}

PrintSetupBid readPrintSetupBid(const QString &settingsFile)
{
    // Each field opens the settings file separately, so one failing leaves only that one empty.
    return {readPrintText(settingsFile, QStringLiteral("BidTitle")).value_or(QString()),
            readPrintText(settingsFile, QStringLiteral("BidNote")).value_or(QString())};
}

} // namespace hk::settings
