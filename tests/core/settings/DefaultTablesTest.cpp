// The four default tables as the default design data window loads and saves them: every cell on
// its own row and column, the value rules per row, each table written whole or not at all, and
// a saved default read by the next new job.

#include "settings/DesignData.h"
#include "platform/sqlite/Database.h"
#include "settings/DefaultTableStore.h"
#include "support/TempDataFolder.h"
#include "DefaultTableCells.h"
#include "shared/NumberText.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace hk;
using namespace hk::settings;
using hk::test::TempDataFolder;
using hk::test::cellText;

namespace {

const DefaultTableLayout &layout(DefaultTab tab) { return defaultTableLayout(tab); }

class DefaultTables : public ::testing::Test {
protected:
    Database design() const { return Database::open(folder.designDatabase(), OpenMode::Shared); }

    // Writes "r<row><column>" into each layout column of rows 1 to table.rows and of one extra row
    // appended after them, so a load or save that reaches a wrong, skipped or extra row shows a
    // text that does not belong.
    void fillDistinct(const DefaultTableLayout &table) { test::fillDistinctCells(folder.designDatabase(), table); }

    // The table's cells in stored order, "C|P|N|B" per row; ID included where the table has it.
    QStringList stored(const DefaultTableLayout &table) const
    {
        QStringList rows;
        Database db = Database::open(folder.designDatabase(), OpenMode::ReadOnly);
        Recordset rs = db.openTable(QLatin1String(table.table), RecordsetKind::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList cells;
            // All fields are listed, not just the layout's columns, so a save that touched
            // anything else changes the joined string; NULL prints as "<null>" to keep it apart
            // from an empty text.
            for (int i = 0; i < rs.fieldCount(); ++i)
                cells << rs.field(i).textOr(QStringLiteral("<null>"));
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Every cell of the table holding the given text.
    static CellTexts allCells(const DefaultTableLayout &table, const QString &text)
    {
        return CellTexts(table.cellCount(), text);
    }
    // A value of its own for a cell, inside the range of its line: the lowest value the line takes
    // and a thousandth for every row and column.
    static QString ownValue(const DefaultLine &line, int column)
    {
        // Starting from the range's low end clamped at zero keeps the value acceptable to rows
        // that refuse a sign, and 10 * row + column stays unique while columns are below ten: for
        // Temperatures row 8, column 2, a low of -60 gives 0 + 0.1 + 0.082, "0.182".
        const ValueRange range = valueRange(*line.kind());
        return num::doubleText(std::max(range.low, 0.0) + 0.1 + 0.001 * (10 * line.row + column));
    }
    // Every cell a value its line takes.
    static CellTexts valuesInRange(const DefaultTableLayout &table)
    {
        // Built line by line and column by column, the order a load returns cells in; the save
        // test relies on this when it compares the reload with this list.
        CellTexts texts;
        for (const DefaultLine &line : table.lines)
            for (int column = 0; column < table.columnCount(); ++column)
                texts << ownValue(line, column);
        return texts;
    }

    TempDataFolder folder;
};

TEST(DefaultTableLayouts, HoldAllCellsOnceOnTheRowsTheTablesUse)
{
    // unshown names, per table, the database rows that have no line in the layout.
    int count = 0;
    const std::pair<DefaultTab, QList<int>> unshown[] = {{DefaultTab::Temperatures, {6, 13, 15, 16}},
                                                         {DefaultTab::UFactors, {8}},
                                                         {DefaultTab::Conditions, {}},
                                                         {DefaultTab::OperatingCosts, {}}};
    for (const auto &[tab, skipped] : unshown) {
        const DefaultTableLayout &table = layout(tab);
        QList<int> rows;
        for (const DefaultLine &line : table.lines) {
            EXPECT_FALSE(rows.contains(line.row)) << table.table << " row " << line.row;
            // rows.size() is this line's position, so cellOfRow(row, 0) must land on the first
            // cell of the line at that position; a line out of row order fails here.
            EXPECT_EQ(table.cellOfRow(line.row, 0), table.cellIndex(rows.size(), 0)) << table.table << " row " << line.row;
            rows << line.row;
        }
        // EXPECT_NE on two bools is an exclusive or: every row from 1 to table.rows either has a
        // line or is listed as unshown, never both and never neither.
        for (int row = 1; row <= table.rows; ++row)
            EXPECT_NE(rows.contains(row), skipped.contains(row)) << table.table << " row " << row;
        count += table.cellCount();
    }
    // 162 is 16×4 + 9×4 + 12×4 + 14, the four layouts' lines times their columns.
    EXPECT_EQ(count, 162);
}

TEST(DefaultTableLayouts, BoxTitlesNameLineSeasonAndSet)
{
    const DefaultTableLayout &temperatures = layout(DefaultTab::Temperatures);
    // lines is indexed by position, not by row: with row 6 unshown, lines[6] is row 8, the outside
    // winter row, and column 0 is its Custom set.
    EXPECT_EQ(boxTitle(temperatures, temperatures.lines[6], 0),
              QStringLiteral("Outside Temperature (Above Ground), Winter, Custom"));
    EXPECT_EQ(boxTitle(temperatures, temperatures.lines[4], 3), QStringLiteral("Concrete Slab (On Ground), Summer, Best"));
    const DefaultTableLayout &uFactors = layout(DefaultTab::UFactors);
    EXPECT_EQ(boxTitle(uFactors, uFactors.lines[8], 1), QStringLiteral("Floor (C), Poor"));
    const DefaultTableLayout &conditions = layout(DefaultTab::Conditions);
    EXPECT_EQ(boxTitle(conditions, conditions.lines[7], 2), QStringLiteral("C.F.M. Fresh Air Per Person, Normal"));
    const DefaultTableLayout &costs = layout(DefaultTab::OperatingCosts);
    EXPECT_EQ(boxTitle(costs, costs.lines[4], 0), QStringLiteral("Heating Season - Length of Season in Degree Days"));
}

TEST(DefaultValueRules, StoreTheTrimmedNumberTheRowAllows)
{
    struct Case {
        const char *typed;
        std::optional<const char *> aboveZero, signAllowed, factor;
    };
    const std::optional<const char *> refused;
    // Only surrounding spaces are removed, so "072", ".5" and "1E3" are stored as typed; a blank
    // becomes "0" under every rule, "0.0" and "00" collapse to "0" except under Factor, and only
    // SignAllowed takes a sign, turning "-0" into "0" and keeping "+5".
    const Case cases[] = {
        {"95", "95", "95", "95"},
        {" 95 ", "95", "95", "95"},
        {"072", "072", "072", "072"},
        {".5", ".5", ".5", ".5"},
        {"1E3", "1E3", "1E3", "1E3"},
        {"", "0", "0", "0"},
        {"   ", "0", "0", "0"},
        {"0", "0", "0", "0"},
        {"0.0", "0", "0", "0.0"},
        {"00", "0", "0", "00"},
        {"-12", refused, "-12", refused},
        {" -10", refused, "-10", refused},
        {"-0", refused, "0", refused},
        {"+5", refused, "+5", refused},
        {"-", refused, refused, refused},
        {"-abc", refused, refused, refused},
        {"95abc", refused, refused, refused},
        {"$1.59", refused, refused, refused},
        {"0,35", refused, refused, refused},
        {"1 2", refused, refused, refused},
        {"abc", refused, refused, refused},
        {"1E39", refused, refused, refused}, // beyond what a job's values can hold
    };
    // Both sides go through "<refused>", so a refusal compares as text and a failing case prints
    // what was stored.
    const auto text = [](std::optional<QString> stored) { return stored ? *stored : QStringLiteral("<refused>"); };
    const auto expected = [](std::optional<const char *> stored) {
        return stored ? QString::fromUtf8(*stored) : QStringLiteral("<refused>");
    };
    for (const Case &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(text(storedText(typed, ValueRule::AboveZero)), expected(c.aboveZero)) << c.typed;
        EXPECT_EQ(text(storedText(typed, ValueRule::SignAllowed)), expected(c.signAllowed)) << c.typed;
        EXPECT_EQ(text(storedText(typed, ValueRule::Factor)), expected(c.factor)) << c.typed;
    }
}

TEST(DefaultValueRules, SignsOnlyOnTheWinterRowsBesideTheInsideOne)
{
    QList<int> signedRows;
    for (const DefaultTab tab : defaultTabs())
        for (const DefaultLine &line : layout(tab).lines)
            if (line.rule == ValueRule::SignAllowed)
                signedRows << (tab == DefaultTab::Temperatures ? line.row : -line.row);
    std::sort(signedRows.begin(), signedRows.end());
    EXPECT_EQ(signedRows, (QList<int>{8, 10, 11, 12, 14, 18, 20}));
    for (const DefaultLine &line : layout(DefaultTab::OperatingCosts).lines)
        EXPECT_EQ(line.rule, ValueRule::Factor) << line.caption;
}

TEST_F(DefaultTables, EveryCellShowsItsOwnRowAndColumn)
{
    for (const DefaultTab tab : defaultTabs()) {
        const DefaultTableLayout &table = layout(tab);
        fillDistinct(table);
        const CellTexts texts = loadDefaultTable(folder.designDatabase(), table);
        EXPECT_EQ(texts.size(), table.cellCount()) << table.table;
        for (qsizetype index = 0; index < qsizetype(table.lines.size()); ++index)
            for (int column = 0; column < table.columnCount(); ++column)
                EXPECT_EQ(texts.value(table.cellIndex(index, column)),
                          cellText(table.lines[size_t(index)].row, table.columns().at(column)))
                    << table.table << " line " << index << " column " << column;
    }
}

TEST_F(DefaultTables, LoadingShowsTheStoredTextAndANullCellEmpty)
{
    const DefaultTableLayout &table = layout(DefaultTab::Temperatures);
    // Row 8 gets a padded text, a NULL, a REAL and an empty string, one per column.
    design().execute(QStringLiteral("UPDATE DEFTEMPERATURE SET C = ' -5 ', P = NULL, N = 12.5, B = '' WHERE rowid = 8"));
    const CellTexts texts = loadDefaultTable(folder.designDatabase(), table);
    // The load does not trim: the spaces come back, while NULL and '' both load as an empty text
    // and the REAL 12.5 reads as "12.5".
    EXPECT_EQ(texts.value(table.cellOfRow(8, 0)), QStringLiteral(" -5 "));
    EXPECT_EQ(texts.value(table.cellOfRow(8, 1)), QString());
    EXPECT_EQ(texts.value(table.cellOfRow(8, 2)), QStringLiteral("12.5"));
    EXPECT_EQ(texts.value(table.cellOfRow(8, 3)), QString());
}

TEST_F(DefaultTables, ATableThatCannotBeReadIsNamed)
{
    struct Case {
        DefaultTab tab;
        const char *sql;
    };
    // Each case breaks the one table it then loads: a missing last row, a renamed column, no
    // table, no rows.
    const Case cases[] = {
        {DefaultTab::Temperatures, "DELETE FROM DEFTEMPERATURE WHERE rowid = 20"},
        {DefaultTab::UFactors, "ALTER TABLE DEFUFACTORS RENAME COLUMN P TO Poor"},
        {DefaultTab::Conditions, "DROP TABLE DEFCONDITIONS"},
        {DefaultTab::OperatingCosts, "DELETE FROM DEFOPCOST"},
    };
    for (const Case &c : cases) {
        // A fresh folder per case, so each damage is the only one in its database.
        TempDataFolder fresh;
        Database::open(fresh.designDatabase()).execute(QString::fromUtf8(c.sql));
        try {
            loadDefaultTable(fresh.designDatabase(), layout(c.tab));
            ADD_FAILURE() << c.sql;
        } catch (const DefaultsError &error) {
            EXPECT_EQ(error.table, QLatin1String(layout(c.tab).table)) << c.sql;
            EXPECT_FALSE(error.detail.isEmpty());
        }
    }
    // With the design file gone altogether the load still throws DefaultsError.
    QFile::remove(folder.designDatabase());
    EXPECT_THROW(loadDefaultTable(folder.designDatabase(), layout(DefaultTab::UFactors)), DefaultsError);
}

TEST_F(DefaultTables, SavingWritesEveryBoxIntoItsCellAndNothingElse)
{
    for (const DefaultTab tab : defaultTabs()) {
        const DefaultTableLayout &table = layout(tab);
        fillDistinct(table);
        // before is taken after fillDistinct, so every cell, including unshown rows and the extra
        // row, holds a text the save must leave unless it belongs to a layout line.
        const QStringList before = stored(table);
        // Every cell a number of its own inside its line's range: a thousandth for every row and column.
        const CellTexts texts = valuesInRange(table);
        EXPECT_EQ(saveDefaultTable(folder.designDatabase(), table, texts), std::nullopt);

        const QStringList after = stored(table);
        ASSERT_EQ(after.size(), before.size()) << table.table;
        // Only DEFCONDITIONS has an ID, which stored() lists first, so its layout columns sit one
        // field further right.
        const bool hasId = tab == DefaultTab::Conditions;
        // Rows are 1-based positions in stored order; expected starts from the row as it was and
        // replaces only the layout columns of a line on that row, so unshown rows and the extra
        // row must come back unchanged.
        for (int row = 1; row <= after.size(); ++row) {
            QStringList expected = before.at(row - 1).split(QLatin1Char('|'));
            for (const DefaultLine &line : table.lines)
                if (line.row == row)
                    for (int column = 0; column < table.columns().size(); ++column)
                        expected[column + (hasId ? 1 : 0)] = ownValue(line, column);
            EXPECT_EQ(after.at(row - 1), expected.join(QLatin1Char('|'))) << table.table << " row " << row;
        }
        // What was saved is what the next load shows.
        EXPECT_EQ(loadDefaultTable(folder.designDatabase(), table), texts) << table.table;
    }
}

TEST_F(DefaultTables, ARefusedCellIsNamedAndNothingIsWritten)
{
    const DefaultTableLayout &table = layout(DefaultTab::Temperatures);
    const QStringList before = stored(table);
    // Starting from "50" everywhere, two cells are then made wrong: a sign on a row that takes
    // none, and trailing letters no rule takes.
    CellTexts texts = allCells(table, QStringLiteral("50"));
    const qsizetype insideWinterNormal = table.cellOfRow(9, 2), outsideWinterPoor = table.cellOfRow(8, 1);
    texts[insideWinterNormal] = QStringLiteral("-5"); // the inside winter row keeps values above zero
    texts[outsideWinterPoor] = QStringLiteral("95abc");
    // Two cells are wrong, yet one RefusedCell comes back, and stored() still equals before, so
    // not even the valid cells were written.
    const std::optional<RefusedCell> refused = saveDefaultTable(folder.designDatabase(), table, texts);
    ASSERT_TRUE(refused.has_value());
    // The first refused cell in the order of the rows: row 8 before row 9.
    EXPECT_EQ(refused->cell, outsideWinterPoor);
    EXPECT_EQ(refused->title, QStringLiteral("Outside Temperature (Above Ground), Winter, Poor"));
    EXPECT_EQ(stored(table), before);

    // " -20" is taken by the outside winter row, which allows a sign and trims the spaces, so the
    // refusal moves on to row 9.
    texts[outsideWinterPoor] = QStringLiteral(" -20");
    const std::optional<RefusedCell> next = saveDefaultTable(folder.designDatabase(), table, texts);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->cell, insideWinterNormal);
    EXPECT_EQ(stored(table), before);
}

TEST_F(DefaultTables, AFailureHalfWayLeavesTheTableAsItWas)
{
    for (const DefaultTab tab : defaultTabs()) {
        const DefaultTableLayout &table = layout(tab);
        const QString name = QLatin1String(table.table);
        // The database refuses the last row the save writes.
        design().execute(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE UPDATE ON %1 WHEN old.rowid = %2 "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                             .arg(name)
                             .arg(table.lines.back().row));
        // The trigger aborts only on the last line's row, so earlier rows of the same save were
        // already written when it fails; before matching afterwards shows those writes undone.
        const QStringList before = stored(table);
        try {
            saveDefaultTable(folder.designDatabase(), table, valuesInRange(table));
            ADD_FAILURE() << table.table;
        } catch (const DefaultsError &error) {
            EXPECT_EQ(error.table, name);
        }
        EXPECT_EQ(stored(table), before) << table.table;
    }
}

TEST_F(DefaultTables, ATableWithoutItsRowsIsNotWritten)
{
    const DefaultTableLayout &table = layout(DefaultTab::Conditions);
    // Row 12 has a layout line; with it gone the save throws rather than writing the eleven rows
    // still there.
    design().execute(QStringLiteral("DELETE FROM DEFCONDITIONS WHERE rowid = 12"));
    const QStringList before = stored(table);
    EXPECT_THROW(saveDefaultTable(folder.designDatabase(), table, valuesInRange(table)), DefaultsError);
    EXPECT_EQ(stored(table), before);
}

TEST_F(DefaultTables, ASavedDefaultIsWhatTheNextNewJobTakes)
{
    // Each table is loaded first so its other cells keep their stored values, then one or two
    // cells change and the whole table is saved.
    CellTexts temperatures = loadDefaultTable(folder.designDatabase(), layout(DefaultTab::Temperatures));
    temperatures[layout(DefaultTab::Temperatures).cellOfRow(8, 3)] = QStringLiteral(" -15 ");
    temperatures[layout(DefaultTab::Temperatures).cellOfRow(17, 3)] = QStringLiteral("82");
    saveDefaultTable(folder.designDatabase(), layout(DefaultTab::Temperatures), temperatures);
    CellTexts conditions = loadDefaultTable(folder.designDatabase(), layout(DefaultTab::Conditions));
    conditions[layout(DefaultTab::Conditions).cellOfRow(11, 3)] = QStringLiteral("350");
    saveDefaultTable(folder.designDatabase(), layout(DefaultTab::Conditions), conditions);
    CellTexts costs = loadDefaultTable(folder.designDatabase(), layout(DefaultTab::OperatingCosts));
    costs[layout(DefaultTab::OperatingCosts).cellOfRow(10, 0)] = QStringLiteral("1250");
    saveDefaultTable(folder.designDatabase(), layout(DefaultTab::OperatingCosts), costs);

    // readDefaultTables takes the "B" column and indexes by row minus one, not by layout line: row
    // 17 lands at 16 although rows 6, 13, 15 and 16 have no line, and " -15 " comes back as "-15".
    const settings::DefaultTables best = readDefaultTables(folder.designDatabase(), QStringLiteral("B"));
    EXPECT_EQ(best.temperatures[7], QStringLiteral("-15"));  // AW, outside winter
    EXPECT_EQ(best.temperatures[16], QStringLiteral("82")); // TF4, crawl space summer
    EXPECT_EQ(best.conditions[10], QStringLiteral("350"));  // HCFM
    EXPECT_EQ(best.operatingCosts[9], QStringLiteral("1250")); // OPHOURS
    EXPECT_EQ(defaultCfmPerTonText(folder.designDatabase(), QStringLiteral("B")), QStringLiteral("350"));
}

} // namespace
