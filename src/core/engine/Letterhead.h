#pragma once
// The company letterhead of the bid and payback pages.

#include "shared/CompanySettings.h"

namespace hk::engine {

// The contact line: "Phone:  ", "Fax:  " and "E-mail:  " each followed by its value, for the
// values that are filled (a value of blanks counts as filled), six blanks between them; empty when
// none is filled.
QString contactLine(const QString &phone, const QString &fax, const QString &email);

// The letterhead's lines, top to bottom.
struct LetterheadLines {
    QString name, address;
    QString city; // "City, ST    ZIP"
    QString contact, license;
    bool operator==(const LetterheadLines &) const = default;
};
LetterheadLines letterhead(const CompanySettings &company);

} // namespace hk::engine