#pragma once
// The report notes table PrintText of the settings database and the seven boxes of the report
// notes window: the bid title and six notes, one row.

#include "settings/SettingsRow.h"

#include <QList>
#include <QString>

namespace hk::setup {

// BidTitle (txtBidTitle), LoadNote, CoolNote, HeatNote, BidNote, DuctNote, PaybackNote (each in
// its txt... box of the same name): the order of reading.
const QList<settings::RowField> &reportNoteBoxes();

// A note as it is stored: blanks (and only blanks) trimmed at both ends, every line break CR LF,
// whatever the box gave back. Tabs and line breaks at either end stay.
QString storedNoteText(const QString &typed);

} // namespace hk::setup
