#pragma once
// Report notes: the contractor's own wording that a report prints under "Disclaimer", one note a
// report kind, kept in the table PrintText of the settings database in the data folder, whose
// file (AppState::dataFile of LINIFILE.MDB) every reader is given. The reports break them into
// printed lines with reports/TextWrap.h.

#include "shared/JobRecords.h"
#include "shared/Notice.h"

#include <QString>
#include <optional>

namespace hk::settings {

// The note of the report with this key: "LoadSummary" and "LoadDetail" read LoadNote, "Heat"
// HeatNote, "Cool" CoolNote, "Duct" DuctNote, "Bid" BidNote and "Payback" PaybackNote; keys are
// compared exactly. Another key reads nothing and gives the empty note, and so does a note
// holding no value. A note that cannot be read is told ("Error getting job data: " and the
// error number, title "Database Error") and gives the empty note.
QString GetReportNote(const QString &settingsFile, const QString &key, Notices &told);

// One field of the notes' row (CoolNote, BidTitle, ...) as the worksheets show it: the copy Setup
// edits and the reports print, read without a word; nullopt when it cannot be read, the empty text
// for a field holding no value.
std::optional<QString> readPrintText(const QString &settingsFile, const QString &field);

// What Print Setup gives every bid page: the title (BidTitle) and the introduction (BidNote) a
// bid without one of its own starts from, once. A field that cannot be read is empty, without a
// word.
struct PrintSetupBid {
    QString title;
    QString introduction;
    // The bid as a page shows it: under Print Setup's title. Its introduction is its own, empty
    // or not.
    JobBid shown(JobBid bid) const;
};
PrintSetupBid readPrintSetupBid(const QString &settingsFile);

} // namespace hk::settings