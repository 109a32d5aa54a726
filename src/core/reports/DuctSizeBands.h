#pragma once
// The duct size tables as the reports print them: each air-flow band's label and its duct and
// grille sizes from the tables that duct sizing uses.

#include "shared/CompanySettings.h"

#include <QString>

namespace hk::reports {

// "0 to 50 CFM :" ... for supply bands 1 to 9 and return bands 1 to 23.
QString supplyBandLabel(int band);
QString returnBandLabel(int band);

// A band's sizes: "--" for a size the tables do not give (Null), an empty size as empty text.
struct BandSizes {
    QString duct;
    QString grille;
};
BandSizes supplySizes(const DuctSizeTables &tables, int band);
BandSizes returnSizes(const DuctSizeTables &tables, int band);

} // namespace hk::reports
