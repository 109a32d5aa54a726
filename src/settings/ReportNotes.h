#pragma once
// Report notes: the contractor's own wording that a report prints under "Disclaimer", one note a
// report kind, kept in the table PrintText of the settings database in the data folder, and the
// word wrap that breaks a note (or any long text of a report) into printed lines.

#include <QString>
#include <QStringList>
#include <optional>

namespace hk {

class Printer;

namespace reports {

// The note of the report with this key: "LoadSummary" and "LoadDetail" read LoadNote, "Heat"
// HeatNote, "Cool" CoolNote, "Duct" DuctNote, "Bid" BidNote and "Payback" PaybackNote; keys are
// compared exactly. Another key reads nothing and gives the empty note, and so does a note
// holding no value. A note that cannot be read is reported ("Error getting job data: " and the
// error number, title "Database Error") and gives the empty note.
QString GetReportNote(const QString &key);

// One field of the notes' row (CoolNote, BidTitle, ...) as the worksheets show it: the copy Setup
// edits and the reports print, read without a word; nullopt when it cannot be read, the empty text
// for a field holding no value.
std::optional<QString> readPrintText(const QString &field);

// Lines are wrapped to this printed width, in twips.
inline constexpr int WrapWidth = 9720;

// Breaks the text into lines no wider than the wrap width in the printer's current font. A
// carriage return ends a line (the line feed after it is skipped; a line feed alone is an
// ordinary character); a full line is broken after its last blank when that blank lies in the
// line's second half, otherwise where the width was reached; an empty line is a single blank.
// A text shorter than `leastLength` is scanned as if it were that long, so a short text that
// ends in a line break gets one more blank line. Every line of the text is kept, however long.
QStringList wrapText(const QString &text, const Printer &printer, int leastLength);

// The wrap of report notes (least length 120) and of the proposal's texts (least length 140).
QStringList FormatNoteText(const QString &text, const Printer &printer);
QStringList FormatText(const QString &text, const Printer &printer);

} // namespace reports
} // namespace hk
