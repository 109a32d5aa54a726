#pragma once
// The construction quality chosen for the open job, which picks the column of the design-data
// tables duct sizing reads its default CFM per ton from.

namespace hk {

struct QualityOptions {
    bool optnCustom = false;
    bool optnPoor = false;
    bool optnNormal = true;
    bool optnBest = false;
};

} // namespace hk
