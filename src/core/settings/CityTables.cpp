/*
 * Keeps one constant table of the state list's entries and their two-letter codes, hands it out as
 * a span, and turns a code or an entry into its city table name by searching that table front to
 * back, with sqlname::cityTableName building the name from the code.
 */
#include "settings/CityTables.h"

#include "platform/sqlite/SqlNames.h"

namespace hk::settings {

namespace {

// Codes and entries are each unique here, so the first match in either search is the only one.
constexpr StateEntry Entries[] = {
    {"Alabama", "AL"},        {"Alaska", "AK"},         {"Arizona", "AZ"},
    {"Arkansas", "AR"},       {"California", "CA"},     {"Colorado", "CO"},
    {"Connecticut", "CT"},    {"Delaware", "DE"},       {"District of Columbia", "DC"},
    {"Florida", "FL"},        {"Georgia", "GA"},        {"Hawaii", "HI"},
    {"Idaho", "ID"},          {"Illinois", "IL"},       {"Indiana", "IN"},
    {"Iowa", "IA"},           {"Kansas", "KS"},         {"Kentucky", "KY"},
    {"Louisiana", "LA"},      {"Maine", "ME"},          {"Maryland", "MD"},
    {"Massachusetts", "MA"},  {"Michigan", "MI"},       {"Minnesota", "MN"},
    {"Mississippi", "MS"},    {"Missouri", "MO"},       {"Montana", "MT"},
    {"Nebraska", "NE"},       {"Nevada", "NV"},         {"New Hampshire", "NH"},
    {"New Jersey", "NJ"},     {"New Mexico", "NM"},     {"New York", "NY"},
    {"North Carolina", "NC"}, {"North Dakota", "ND"},   {"Ohio", "OH"},
    {"Oklahoma", "OK"},       {"Oregon", "OR"},         {"Pennsylvania", "PA"},
    {"Rhode Island", "RI"},   {"South Carolina", "SC"}, {"South Dakota", "SD"},
    {"Tennessee", "TN"},      {"Texas", "TX"},          {"Utah", "UT"},
    {"Vermont", "VT"},        {"Virginia", "VA"},       {"Washington", "WA"},
    {"West Virginia", "WV"},  {"Wisconsin", "WI"},      {"Wyoming", "WY"},
    {"Alberta", "AB"},        {"British Columbia", "BC"}, {"Manitoba", "MB"},
    {"New Brunswick", "NB"},  {"Newfoundland", "NF"},   {"Northwest Territory", "NW"},
    {"Nova Scotia", "NS"},    {"Ontario", "ON"},
};

} // namespace

std::span<const StateEntry> stateEntries()
{
    // The span views the constant array itself, which lives for the whole run.
    return Entries;
}

std::optional<QString> cityTableOfCode(const QString &code)
{
    // Newfoundland's table keeps its older code; the province's present one finds it too.
    const QString known = code == QLatin1String("NL") ? QStringLiteral("NF") : code;
    // With "NL" the search looks for "NF" and the name is built from "NF"; any other code must
    // match a code here exactly to build a name.
    for (const StateEntry &state : Entries)
        if (known == QLatin1String(state.code))
            return sqlname::cityTableName(known);
    return std::nullopt;
}

std::optional<QString> cityTableOfEntry(const QString &entry)
{
    // The name comes from the entry's code, so "Newfoundland" finds the same table as "NF" or
    // "NL".
    for (const StateEntry &state : Entries)
        if (entry == QLatin1String(state.entry))
            return sqlname::cityTableName(QLatin1String(state.code));
    return std::nullopt;
}

} // namespace hk::settings
