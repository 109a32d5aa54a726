#pragma once
// The city design-temperature tables of the design-data database: the state list of the default
// design data window and the lookup of a state's table by its two-letter code or by its entry.

#include <QString>
#include <optional>
#include <span>

namespace hk::settings {

struct StateEntry {
    const char *entry; // the list's text, "Texas"
    const char *code;  // the two-letter code, "TX"
};

// The list's entries in order: the 50 states and the District of Columbia alphabetically, the
// five provinces, then "Northwest Territory", "Nova Scotia" and "Ontario" (59 in all).
std::span<const StateEntry> stateEntries();

// The city table of a state code as Basic Setup's state box holds it: one of the 51 US codes or
// a province code ("AB", "BC", "MB", "NB", "NF" or "NL", "NS", "ON", "NW"), compared exactly:
// "tx", " TX" and "Texas" name no table. Iowa ("IA") has its own table IACITY.
std::optional<QString> cityTableOfCode(const QString &code);
// The city table of a list entry, compared exactly.
std::optional<QString> cityTableOfEntry(const QString &entry);

} // namespace hk::settings