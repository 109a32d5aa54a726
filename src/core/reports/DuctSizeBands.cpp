/*
 * Turns a band number, counted from 1, into the label and the duct and grille size texts the
 * reports print. The fixed label lists and the company's duct size tables are read at the same
 * index.
 */
#include "reports/DuctSizeBands.h"

#include "reports/ReportNumbers.h"

#include <array>

namespace hk::reports {

namespace {

// One label per supply band, in band order; band n reads entry n - 1.
constexpr std::array<const char *, DuctSizeTables::SupplyBands> SupplyLabels = {
    "0 to 50 CFM :",    "50 to 100 CFM :",  "100 to 150 CFM :", "151 to 200 CFM :", "201 to 275 CFM :",
    "276 to 350 CFM :", "351 to 600 CFM :", "601 to 900 CFM :", "901 to 1200 CFM :",
};

constexpr std::array<const char *, DuctSizeTables::ReturnBands> ReturnLabels = {
    "0 to 50 CFM :",      "51 to 100 CFM :",    "101 to 125 CFM :",   "126 to 175 CFM :",   "176 to 225 CFM :",
    "226 to 300 CFM :",   "301 to 400 CFM :",   "401 to 500 CFM :",   "501 to 600 CFM :",   "601 to 700 CFM :",
    "701 to 800 CFM :",   "801 to 900 CFM :",   "901 to 1000 CFM :",  "1001 to 1200 CFM :", "1201 to 1400 CFM :",
    "1401 to 1500 CFM :", "1501 to 1600 CFM :", "1601 to 1800 CFM :", "1801 to 2000 CFM :", "2001 to 2500 CFM :",
    "2501 to 3000 CFM :", "3001 to 3500 CFM :", "3501 to 4000 CFM :",
};

// A size the tables do not give prints "--"; an empty one prints as it stands, nothing.
QString sizeText(const DuctSizeTables::Size &size)
{
    // A missing size becomes NoValue; a present one, empty or not, prints its own text.
    return size.value_or(NoValue);
}

} // namespace

QString supplyBandLabel(int band)
{
    // at checks the index. Band 0 wraps to a huge size_t and, like any band above the count,
    // throws std::out_of_range.
    return QString::fromLatin1(SupplyLabels.at(size_t(band - 1)));
}

QString returnBandLabel(int band)
{
    return QString::fromLatin1(ReturnLabels.at(size_t(band - 1)));
}

BandSizes supplySizes(const DuctSizeTables &tables, int band)
{
    const size_t k = size_t(band - 1);
    // A band's duct and grille sizes come from the same row of the two tables.
    return {sizeText(tables.SupplyDuctSizes.at(k)), sizeText(tables.SupplyGrilleSizes.at(k))};
}

BandSizes returnSizes(const DuctSizeTables &tables, int band)
{
    const size_t k = size_t(band - 1);
    return {sizeText(tables.ReturnDuctSizes.at(k)), sizeText(tables.ReturnGrilleSizes.at(k))};
}

} // namespace hk::reports
