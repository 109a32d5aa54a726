#pragma once
// What the boxes of the heating and cooling cost worksheets hold, one member a box: the texts as
// typed or as a job filled them. The worksheet keeps them in its boxes until it takes them into
// the job's conditions; the calculations read their numbers from these, and a report printed
// from one of these worksheets reads the boxes as they stand.

#include <QString>
#include <variant>

namespace hk {

// Every member starts empty, so that a value names only the boxes it fills.
struct HeatingEntries {
    QString heatLoss{}, degreeDays{}, outsideWinter{};
    QString elecCost{}, heatPumpCop{}, lpGasCost{}, lpGasEff{}, ngasCost{}, ngasEff{}, fuelOilCost{}, fuelOilEff{};
    // The heat contents, shown from the job in boxes that cannot be edited.
    QString lpOutput{}, ngOutput{}, oilOutput{};
    bool operator==(const HeatingEntries &) const = default;
};

struct CoolingEntries {
    QString heatGain{}, seer{}, elecCost{}, hours{};
    bool operator==(const CoolingEntries &) const = default;
};

// What a report reads of the worksheet it is printed from: the values typed on the heating or
// cooling cost worksheet, as its boxes hold them; nothing of any other worksheet.
using TypedCostValues = std::variant<std::monostate, HeatingEntries, CoolingEntries>;

} // namespace hk
