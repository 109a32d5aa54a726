#pragma once
// The in-memory copy of the settings record Table1, and the duct size tables of DuctSpec.

#include <QString>
#include <array>
#include <optional>

namespace hk {

struct CompanySettings {
    QString CoName, CoAddress, CoCity, CoState, CoZip, CoPhone, CoFax, CoEmail, CoLicenseNumber;
    QString NetworkPath;   // the data folder, ending in a separator; empty: the program folder
    QString BackgroundPix; // "None" for no background picture
    QString StartupPix;
    bool operator==(const CompanySettings &) const = default;
};

// Each band's size as DuctSpec holds it: its text, which may be empty, or none for a Null field
// (or one that could not be read).
struct DuctSizeTables {
    static constexpr int SupplyBands = 9;
    static constexpr int ReturnBands = 23;
    using Size = std::optional<QString>;
    std::array<Size, SupplyBands> SupplyDuctSizes{};
    std::array<Size, SupplyBands> SupplyGrilleSizes{};
    std::array<Size, ReturnBands> ReturnDuctSizes{};
    std::array<Size, ReturnBands> ReturnGrilleSizes{};
};

} // namespace hk
