#pragma once
// The company letterhead of the bid and payback pages.

#include "shared/CompanySettings.h"
#include "engine/CostBoxes.h"

namespace hk::worksheets {

// The contact line: "Phone:  ", "Fax:  " and "E-mail:  " each followed by its value, for the
// values that are filled (a value of blanks counts as filled), six blanks between them; empty when
// none is filled.
QString contactLine(const QString &phone, const QString &fax, const QString &email);

// lblCoName, lblCoAddress, lblCoCity ("City, ST    ZIP"), lblCoPhone and lblCoLicense.
ControlTexts letterhead(const CompanySettings &company);

} // namespace hk::worksheets
