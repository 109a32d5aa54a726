#pragma once
// The in-memory copy of the settings record Table1, and the duct size tables of DuctSpec.

#include <QString>
#include <array>

namespace hk {

struct CompanySettings {
    QString CoName, CoAddress, CoCity, CoState, CoZip, CoPhone, CoFax, CoEmail, CoLicenseNumber;
    QString NetworkPath;   // the data folder, always ending in a separator once read
    QString BackgroundPix; // "None" for no background picture
    QString StartupPix;
};

struct DuctSizeTables {
    static constexpr int SupplyBands = 9;
    static constexpr int ReturnBands = 23;
    std::array<QString, SupplyBands> SupplyDuctSizes{};
    std::array<QString, SupplyBands> SupplyGrilleSizes{};
    std::array<QString, ReturnBands> ReturnDuctSizes{};
    std::array<QString, ReturnBands> ReturnGrilleSizes{};
};

} // namespace hk
