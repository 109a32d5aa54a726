// The boxes of the default design data window stand on the rows of the default tables: one line of
// boxes for each row the table shows, in its order, 162 boxes, each once.

#include "setup/defaults/DefaultTableBoxes.h"

#include <QSet>
#include <gtest/gtest.h>

namespace hk::setup {
namespace {

TEST(DefaultTableBoxes, EveryCellHasItsOwnBoxOnItsLine)
{
    QSet<QString> boxes;
    int count = 0;
    for (const settings::DefaultTab tab : settings::defaultTabs()) {
        const settings::DefaultTableLayout &table = settings::defaultTableLayout(tab);
        const std::span<const DefaultBoxLine> lines = defaultBoxLines(tab);
        ASSERT_EQ(lines.size(), table.lines.size()) << table.table;
        for (size_t index = 0; index < lines.size(); ++index) {
            EXPECT_EQ(lines[index].row, table.lines[index].row) << table.table << " line " << index;
            for (int column = 0; column < 4; ++column) {
                const char *box = lines[index].boxes[size_t(column)];
                EXPECT_EQ(box != nullptr, column < table.columnCount()) << table.table << " row " << lines[index].row;
                if (!box)
                    continue;
                EXPECT_EQ(cellBox(tab, table.cellIndex(qsizetype(index), column)), QLatin1String(box));
                boxes.insert(QLatin1String(box));
                ++count;
            }
        }
    }
    EXPECT_EQ(count, 162);
    EXPECT_EQ(boxes.size(), 162);
}

} // namespace
} // namespace hk::setup
