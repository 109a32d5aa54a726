// Every box of the default design data window through the limits of its range: every new job,
// its rooms and its operating costs start from these values, so a value no house or climate can
// have is refused by its box's title and the range before the table is written.

#include "settings/DefaultTableStore.h"
#include "shared/NumberText.h"
#include "shared/ValueRanges.h"

#include <gtest/gtest.h>

namespace hk::settings {
namespace {

constexpr double Step = 0.01;

QString text(double value)
{
    return num::doubleText(value);
}

// A value inside every box's range that its row's rule takes: the midpoint of the range, or of
// its part above zero on a row that keeps no sign.
QString typical(const DefaultLine &line)
{
    const ValueRange range = valueRange(*line.kind());
    const double low = line.rule == ValueRule::SignAllowed ? range.low : std::max(range.low, 0.0);
    return text((low + range.high) / 2);
}

BoxTexts typicalTable(const DefaultTableLayout &table)
{
    BoxTexts texts;
    for (const DefaultLine &line : table.lines)
        for (const char *box : line.boxes)
            if (box)
                texts.insert(QLatin1String(box), typical(line));
    return texts;
}

TEST(DefaultTableRanges, EveryBoxOfEveryTableIsRefusedBeyondItsRangeByItsTitle)
{
    int boxes = 0;
    for (const DefaultTab tab : defaultTabs()) {
        const DefaultTableLayout &table = defaultTableLayout(tab);
        const BoxTexts baseline = typicalTable(table);
        ASSERT_EQ(firstRefusedBox(table, baseline), std::nullopt) << table.table;
        const int columns = table.bySet ? 4 : 1;
        for (const DefaultLine &line : table.lines) {
            ASSERT_TRUE(line.kind()) << line.label;
            const ValueKind kind = *line.kind();
            const ValueRange range = valueRange(kind);
            for (int column = 0; column < columns; ++column) {
                const QString box = QLatin1String(line.boxes[std::size_t(column)]);
                const QString title = boxTitle(table, line, column);
                SCOPED_TRACE(title.toStdString());
                ++boxes;
                // A row that keeps no sign refuses a value below zero by its rule already.
                const bool signs = line.rule == ValueRule::SignAllowed;
                QStringList inside{text(range.high)}, outside{text(range.high + Step)};
                if (signs || range.low >= 0)
                    inside << text(range.low);
                if (signs || range.low - Step >= 0)
                    outside << text(range.low - Step);
                for (const QString &value : inside) {
                    BoxTexts texts = baseline;
                    texts[box] = value;
                    EXPECT_EQ(firstRefusedBox(table, texts), std::nullopt) << value.toStdString();
                }
                for (const QString &value : outside) {
                    BoxTexts texts = baseline;
                    texts[box] = value;
                    const std::optional<RefusedBox> refused = firstRefusedBox(table, texts);
                    ASSERT_TRUE(refused) << value.toStdString();
                    EXPECT_EQ(refused->box, box);
                    EXPECT_EQ(refused->title, title);
                    EXPECT_EQ(refused->reason, rangeRefusal(kind, title));
                }
            }
        }
    }
    EXPECT_EQ(boxes, 16 * 4 + 9 * 4 + 12 * 4 + 14);
}

TEST(DefaultTableRanges, ACustomWinterOfNinetyNineMillionDegreesIsRefused)
{
    const DefaultTableLayout &table = defaultTableLayout(DefaultTab::Temperatures);
    BoxTexts texts = typicalTable(table);
    texts[QStringLiteral("txtOutsideWinterC")] = QStringLiteral("99999999");
    const std::optional<RefusedBox> refused = firstRefusedBox(table, texts);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->reason,
              "Outside Temperature (Above Ground), Winter, Custom must be between -60 and 70.");
    const DefaultTableLayout &costs = defaultTableLayout(DefaultTab::OperatingCosts);
    BoxTexts hours = typicalTable(costs);
    hours[QStringLiteral("txtCoolingHours")] = QStringLiteral("999999");
    ASSERT_TRUE(firstRefusedBox(costs, hours));
    EXPECT_EQ(firstRefusedBox(costs, hours)->reason,
              "Cooling Season - Hours of Operation must be between 0 and 8,760.");
}

} // namespace
} // namespace hk::settings
