#pragma once
// The one question about a bid whose total is not the sum of its prices, asked before it is saved
// or printed, from the bid worksheet and from the main menu's job list alike.

#include "engine/BidTotal.h"

namespace hk {

enum class TypedTotalAnswer {
    UseSum,    // the sum of the prices in place of the total
    KeepTyped, // the total as typed
    Stay,      // Cancel: nothing saved or printed
};

// Offers Cancel only when `stayOffered`.
TypedTotalAnswer askAboutTypedTotal(const engine::TotalMismatch &mismatch, bool stayOffered);

} // namespace hk
