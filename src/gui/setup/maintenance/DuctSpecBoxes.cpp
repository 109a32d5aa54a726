/*
 * Builds the list that pairs each DuctSpec field with its box of the duct specifications window.
 * The field names come in order from the settings layer and are matched by position to box names
 * made from four prefixes and their band counts.
 */
#include "setup/maintenance/DuctSpecBoxes.h"

#include "settings/SettingsRecord.h"
#include "shared/CompanySettings.h"

namespace hk::setup {

const QList<settings::RowField> &ductSpecBoxes()
{
    // Built on the first call and kept: every later call returns the same list.
    static const QList<settings::RowField> boxes = [] {
        const QStringList &fields = settings::ductSpecFieldNames();
        const std::pair<const char *, int> kinds[] = {{"txtSupplyDuct", DuctSizeTables::SupplyBands},
                                                      {"txtSupplyGrill", DuctSizeTables::SupplyBands},
                                                      {"txtReturnDuct", DuctSizeTables::ReturnBands},
                                                      {"txtReturnGrill", DuctSizeTables::ReturnBands}};
        QList<settings::RowField> list;
        for (const auto &[prefix, bands] : kinds)
            for (int band = 1; band <= bands; ++band)
                list << settings::RowField{fields.at(list.size()), QLatin1String(prefix) + QString::number(band)};
        return list;
    }();
    return boxes;
}

} // namespace hk::setup
