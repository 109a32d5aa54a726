// Every cell of the default tables through the limits of its range: every new job, its rooms and
// its operating costs start from these values, so a value no house or climate can have is refused
// by its box's title and the range before the table is written.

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

CellTexts typicalTable(const DefaultTableLayout &table)
{
    CellTexts texts;
    for (const DefaultLine &line : table.lines)
        for (int column = 0; column < table.columnCount(); ++column)
            texts << typical(line);
    return texts;
}

TEST(DefaultTableRanges, EveryBoxOfEveryTableIsRefusedBeyondItsRangeByItsTitle)
{
    int boxes = 0;
    for (const DefaultTab tab : defaultTabs()) {
        const DefaultTableLayout &table = defaultTableLayout(tab);
        const CellTexts baseline = typicalTable(table);
        ASSERT_EQ(firstRefusedCell(table, baseline), std::nullopt) << table.table;
        for (qsizetype index = 0; index < qsizetype(table.lines.size()); ++index) {
            const DefaultLine &line = table.lines[std::size_t(index)];
            ASSERT_TRUE(line.kind()) << line.caption;
            const ValueKind kind = *line.kind();
            const ValueRange range = valueRange(kind);
            for (int column = 0; column < table.columnCount(); ++column) {
                const qsizetype cell = table.cellIndex(index, column);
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
                    CellTexts texts = baseline;
                    texts[cell] = value;
                    EXPECT_EQ(firstRefusedCell(table, texts), std::nullopt) << value.toStdString();
                }
                for (const QString &value : outside) {
                    CellTexts texts = baseline;
                    texts[cell] = value;
                    const std::optional<RefusedCell> refused = firstRefusedCell(table, texts);
                    ASSERT_TRUE(refused) << value.toStdString();
                    EXPECT_EQ(refused->cell, cell);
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
    CellTexts texts = typicalTable(table);
    texts[table.cellOfRow(8, 0)] = QStringLiteral("99999999"); // outside winter, Custom
    const std::optional<RefusedCell> refused = firstRefusedCell(table, texts);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->reason,
              "Outside Temperature (Above Ground), Winter, Custom must be between -60 and 70.");
    const DefaultTableLayout &costs = defaultTableLayout(DefaultTab::OperatingCosts);
    CellTexts hours = typicalTable(costs);
    hours[costs.cellOfRow(10, 0)] = QStringLiteral("999999"); // the cooling hours
    ASSERT_TRUE(firstRefusedCell(costs, hours));
    EXPECT_EQ(firstRefusedCell(costs, hours)->reason,
              "Cooling Season - Hours of Operation must be between 0 and 8,760.");
}

// What no box of any row takes (a text, no number, a number beyond every range, a sign on a row
// that keeps none) is refused by the box's title and its range, as a number outside it is, never
// by "Please check input Value" alone.
TEST(DefaultTableRanges, WhatIsNoNumberOfTheRowIsRefusedWithTheBoxsRange)
{
    for (const DefaultTab tab : defaultTabs()) {
        const DefaultTableLayout &table = defaultTableLayout(tab);
        const CellTexts baseline = typicalTable(table);
        for (qsizetype index = 0; index < qsizetype(table.lines.size()); ++index) {
            const DefaultLine &line = table.lines[std::size_t(index)];
            for (int column = 0; column < table.columnCount(); ++column) {
                const qsizetype cell = table.cellIndex(index, column);
                const QString title = boxTitle(table, line, column);
                QStringList refusedTexts{"NaN", "1E+308", "-1E+308", "warm", "12 degrees", "Infinity"};
                if (line.rule != ValueRule::SignAllowed)
                    refusedTexts << "-0";
                for (const QString &typed : refusedTexts) {
                    SCOPED_TRACE((title + " " + typed).toStdString());
                    CellTexts texts = baseline;
                    texts[cell] = typed;
                    const std::optional<RefusedCell> refused = firstRefusedCell(table, texts);
                    ASSERT_TRUE(refused);
                    EXPECT_EQ(refused->cell, cell);
                    EXPECT_EQ(refused->reason, rangeRefusal(*line.kind(), title));
                }
            }
        }
    }
}

} // namespace
} // namespace hk::settings
