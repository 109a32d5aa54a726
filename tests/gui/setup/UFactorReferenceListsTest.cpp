// The default design data window's U-factor lists: their titles, captions, and that each list's
// table is in the factory design-data database with its three columns.

#include "platform/Database.h"
#include "settings/DesignData.h"
#include "setup/defaults/UFactorReferenceLists.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

using namespace hk;
using namespace hk::settings;
using namespace hk::setup;
using hk::test::TempDataFolder;

namespace {

TEST(UFactorReferenceLists, FiveListsWithTheirTitlesAndTables)
{
    const std::span<const UFactorReferenceList> lists = uFactorReferenceLists();
    ASSERT_EQ(lists.size(), 5u);
    const char *const titles[] = {"U-factors for Exposed Walls", "U-factors for Ceriling", "U-factors for Floor",
                                  "U-factors for Doors", "U-factors for Windows"};
    const char *const captions[] = {"Walls", "Ceilings", "Floors", "Doors", "Windows"};
    TempDataFolder folder;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        EXPECT_STREQ(lists[i].title, titles[i]);
        EXPECT_STREQ(lists[i].caption, captions[i]);
        const QList<QStringList> rows = readReferenceTable(folder.designDatabase(), QLatin1String(lists[i].table));
        EXPECT_FALSE(rows.isEmpty()) << lists[i].table;
        for (const QStringList &row : rows)
            EXPECT_EQ(row.size(), 3) << lists[i].table; // insulation, construction type, U-factor
    }
}

} // namespace
