/*
 * Reads report notes and print texts from the first row of the settings database's PrintText
 * table, and wraps text into printed lines. A report key maps to its note field through a fixed
 * table. A read error is either reported or turned into nullopt. The wrap measures each growing
 * line with the printer's current font.
 */
#include "settings/ReportNotes.h"

#include "jobstore/JobRooms.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/DatabaseFiles.h"
#include "platform/Printer.h"
#include "shared/AppState.h"
#include "shared/NumberText.h"

#include <algorithm>

namespace hk::reports {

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

// Comparison is exact; an unknown key gives the empty field, which GetReportNote takes as no note.
QString noteField(const QString &key)
{
    for (const NoteKey &entry : NoteKeys)
        if (key == QLatin1StringView(entry.key))
            return QLatin1StringView(entry.field);
    return {};
}

} // namespace

namespace {

QString readNotesField(const QString &field)
{
    // The database is opened read-only on each call, and only the first row of PrintText is read.
    Database db = Database::open(appState().dataFile(dbfile::settings()), OpenMode::ReadOnly);
    Recordset notes = db.openTable(QStringLiteral("PrintText"), RecordsetKind::Snapshot);
    notes.moveFirst();
    return notes.field(field).textOr(QString());
}

} // namespace

QString GetReportNote(const QString &key)
{
    const QString field = noteField(key);
    // An unknown key returns before the database is opened.
    if (field.isEmpty())
        return {};
    try {
        return readNotesField(field);
    } catch (const AppError &failure) {
        reportJobDataFailure(failure.number());
        return {};
    }
}

std::optional<QString> readPrintText(const QString &field)
{
    try {
        return readNotesField(field);
    } catch (const AppError &) {
        return std::nullopt;
    }
}

QStringList wrapText(const QString &text, const Printer &printer, int leastLength)
{
    // Positions count from 1, as the scan was laid out; past the text's end the scan reads
    // nothing until it reaches the least length.
    const qsizetype length = text.size();
    // With "Hi\r\n" and least length 120, the scan runs past the break up to 120 and adds a " "
    // line; with a least length of 0 it stops after "Hi".
    const qsizetype scanEnd = std::max<qsizetype>(length, leastLength);
    QStringList lines;
    qsizetype p = 1;
    while (true) {
        QString line;
        bool endedAtBreak = false;
        while (p <= scanEnd) {
            // Skips the carriage return and the character after it.
            if (p <= length && text[p - 1] == QLatin1Char('\r')) {
                p += 2;
                endedAtBreak = true;
                break;
            }
            if (p <= length)
                line += text[p - 1];
            ++p;
            // The character that made the width reach WrapWidth stays on the line.
            if (num::roundHalfEven(printer.textWidth(line)) >= WrapWidth)
                break;
        }
        if (line.isEmpty())
            line = QStringLiteral(" ");
        if (!endedAtBreak && p < scanEnd) {
            // Break after the last blank, when it lies in the line's second half.
            const qsizetype size = line.size();
            // This is the 1-based position of the last blank, or 0 without one. For "abc def" it
            // is 4, and 8 > 7, so p steps back 3 and the line keeps "abc " with its blank.
            const qsizetype blank = line.lastIndexOf(QLatin1Char(' ')) + 1;
            if (blank > 0 && 2 * blank > size) {
                p -= size - blank;
                line.truncate(blank);
            }
        }
        lines.append(line);
        if (p > scanEnd)
            return lines;
    }
}

QStringList FormatNoteText(const QString &text, const Printer &printer)
{
    return wrapText(text, printer, 120);
}

QStringList FormatText(const QString &text, const Printer &printer)
{
    return wrapText(text, printer, 140);
}

} // namespace hk::reports
