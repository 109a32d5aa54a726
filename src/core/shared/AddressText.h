#pragma once
// An address line as every page and letterhead shows it: its parts as far as they hold
// something, so an empty part never leaves its comma or its blanks behind.

#include <QString>

namespace hk {

// Whether a part holds something to show (blanks alone are nothing).
bool holdsText(const QString &text);

// The city, the state and the ZIP code: ", " between the city and the state, four blanks before
// the ZIP code; a part left empty takes its separator with it.
QString cityStateZip(const QString &city, const QString &state, const QString &zip);

} // namespace hk
