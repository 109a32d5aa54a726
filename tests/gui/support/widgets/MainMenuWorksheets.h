#pragma once
// The main menu's buttons of the six job worksheets, each with the worksheet it opens.

#include "shared/WindowName.h"

#include <utility>

namespace hk::test {

inline constexpr std::pair<const char *, WindowName> MainMenuWorksheets[] = {
    {"Command1", WindowName::LoadWorksheet},        {"Command2", WindowName::DuctWorksheet},
    {"Command3", WindowName::CoolingCostWorksheet}, {"Command4", WindowName::HeatingCostWorksheet},
    {"Command5", WindowName::PaybackWorksheet},     {"Command6", WindowName::BidWorksheet}};

} // namespace hk::test
