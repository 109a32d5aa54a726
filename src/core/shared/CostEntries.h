#pragma once
// What the boxes of the heating and cooling cost worksheets hold, one member a box: the texts as
// typed or as a job filled them. The open job's document keeps them as they are typed, apart from
// the job's conditions; the calculations read their numbers from these, and a report printed
// from one of these worksheets reads the boxes as they stand.

#include <QString>
#include <optional>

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

// The cost worksheets' entries: each worksheet's while it is loaded, none of one that is not.
// What a report reads of the worksheet it is printed from: the heating or cooling cost
// worksheet's boxes; nothing of any other worksheet.
struct PrintedEntries {
    std::optional<HeatingEntries> heating;
    std::optional<CoolingEntries> cooling;
    bool operator==(const PrintedEntries &) const = default;
};

} // namespace hk
