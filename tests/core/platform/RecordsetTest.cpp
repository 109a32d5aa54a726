// Recordsets give rows in stored order, whatever was edited, and keep values as they were stored.

#include "platform/DatabaseDump.h"
#include "support/TempDataFolder.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/SqlNames.h"

#include <gtest/gtest.h>

using namespace hk;

namespace {

// The recordset is taken by value and rewound with moveFirst, which throws on an empty set. Null
// fields show as "<null>", so they stay distinct from empty text.
QStringList column(Recordset rs, const QString &name)
{
    QStringList values;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        values << rs.field(name).textOr("<null>");
    return values;
}

class Recordsets : public ::testing::Test {
protected:
    // Each test gets its own fresh copy of the databases, so edits do not carry over between
    // tests.
    test::TempDataFolder folder;
};

TEST_F(Recordsets, PositionalTableKeepsItsOrderAfterEditsAndDeletes)
{
    Database db = Database::open(folder.designDatabase());
    const QStringList before = column(db.openTable("DEFOPCOST"), "VALUE");
    ASSERT_EQ(before.size(), 14);

    // Edit rows 1, 7 and 14 (the first, a middle and the last) with values that would sort first.
    {
        Recordset rs = db.openTable("DEFOPCOST");
        // The row counter and moveNext advance together, so one pass visits rows 1 to 14 in order
        // and edits only the three chosen.
        for (int row = 1; row <= 14; ++row, rs.moveNext()) {
            if (row == 1 || row == 7 || row == 14) {
                rs.edit();
                // The lowercase field name is accepted, so field lookup ignores case.
                rs.setField("value", FieldValue(QStringLiteral("0%1").arg(row)));
                rs.update();
            }
        }
    }
    QStringList expected = before;
    expected[0] = "01";
    expected[6] = "07";
    expected[13] = "014";
    EXPECT_EQ(column(db.openTable("DEFOPCOST"), "VALUE"), expected);
    // A snapshot must give the same stored order as the table recordset.
    EXPECT_EQ(column(db.openTable("DEFOPCOST", RecordsetKind::Snapshot), "VALUE"), expected);

    // A deleted row leaves a gap; an added row comes last, and the rest keep their places.
    {
        Recordset rs = db.openTable("DEFOPCOST");
        // Moving once from the first row makes the second row current, so expected[1] is the row
        // deleted.
        rs.moveNext();
        rs.deleteRecord();
        // The deleted row stays current, but its fields can no longer be read.
        EXPECT_THROW(rs.field("VALUE"), AppError);
        rs.moveNext();
        EXPECT_EQ(rs.field("VALUE").text(), expected[2]);
        rs.addNew();
        rs.setField("VALUE", FieldValue("last"));
        rs.update();
        EXPECT_EQ(rs.field("VALUE").text(), expected[2]); // the current row stays current
        // The count is 14 rows less one deleted plus one added.
        EXPECT_EQ(rs.recordCount(), 14);
    }
    expected.removeAt(1);
    expected << "last";
    EXPECT_EQ(column(db.openTable("DEFOPCOST"), "VALUE"), expected);
}

TEST_F(Recordsets, MovesStopAtTheEndMarksAndAnEmptySetHasNoFirstRow)
{
    Database db = Database::open(folder.designDatabase());
    // The parameter matches no VALUE, so the set opens empty with both end marks set.
    Recordset empty = db.openTable("DEFOPCOST", "VALUE = ?", {FieldValue("nothing")});
    EXPECT_TRUE(empty.bof());
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.recordCount(), 0);
    // Unlike a table with rows, an empty set has no first row to move to, so moveFirst throws.
    EXPECT_THROW(empty.moveFirst(), AppError);

    Recordset rs = db.openTable("DEFUFACTORS");
    EXPECT_FALSE(rs.bof());
    EXPECT_FALSE(rs.eof());
    rs.moveLast();
    EXPECT_EQ(rs.field("N").text(), ".24");
    rs.moveNext();
    // Stepping past the last row sets eof, and movePrevious from there returns to the last row.
    EXPECT_TRUE(rs.eof());
    rs.movePrevious();
    EXPECT_EQ(rs.field("N").text(), ".24");
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    // Once at bof, moving back further is an error rather than a no-op.
    EXPECT_THROW(rs.movePrevious(), AppError);
}

TEST_F(Recordsets, FindFirstMatchesNumbersByValueAndTextsExactly)
{
    Database db = Database::open(folder.designDatabase());
    Recordset rs = db.openTable("DEFCONDITIONS");
    rs.moveLast();
    EXPECT_TRUE(rs.findFirst("id", FieldValue(11)));
    EXPECT_EQ(rs.field("C").text(), "400");
    // An integer 11 and a double 11.0 both match, so numbers compare by value. The field name "id"
    // also matches "ID".
    EXPECT_TRUE(rs.findFirst("ID", FieldValue(11.0)));
    EXPECT_FALSE(rs.noMatch());

    EXPECT_FALSE(rs.findFirst("ID", FieldValue(99)));
    EXPECT_TRUE(rs.noMatch());
    // A failed search sets noMatch and leaves the recordset on the row it was on before.
    EXPECT_EQ(rs.field("C").text(), "400"); // no match leaves the position

    EXPECT_TRUE(rs.findFirst("B", FieldValue(".25")));
    EXPECT_EQ(rs.field("ID").integer(), 3);
    // B holds ".25" as text, so "0.25" does not match even though both read as the same number.
    EXPECT_FALSE(rs.findFirst("B", FieldValue("0.25"))); // texts compare as texts
}

TEST_F(Recordsets, ValuesComeBackAsStoredAndNullIsNotEmpty)
{
    Database db = Database::open(folder.jobsDatabase());
    Recordset rs = db.openTable("Projects");
    rs.addNew();
    rs.setField("JobNumber", FieldValue(5));
    rs.setField("Customername", FieldValue("072"));
    rs.setField("Zip", FieldValue(".5"));
    rs.setField("TM", FieldValue("-5"));
    rs.setField("Note", FieldValue(""));
    rs.setField("ELECCOST", FieldValue(".085"));
    rs.update();

    // The table is opened in lowercase, so table names are matched without regard to case.
    Recordset back = db.openTable("projects");
    ASSERT_EQ(back.recordCount(), 1);
    // Leading zeros, a leading point and a minus sign come back as stored text, with no numeric
    // reformatting.
    EXPECT_EQ(back.field("CUSTOMERNAME").text(), "072");
    EXPECT_EQ(back.field("Zip").text(), ".5");
    EXPECT_EQ(back.field("TM").text(), "-5");
    EXPECT_FALSE(back.field("Note").isNull());
    EXPECT_EQ(back.field("Note").text(), "");
    EXPECT_TRUE(back.field("Address1").isNull());
    EXPECT_EQ(back.field("Address1").textOr("na"), "na");
    // text() throws on a null field, while textOr supplies the fallback instead.
    EXPECT_THROW(back.field("Address1").text(), AppError);
    // A single-precision field holds the single nearest the number.
    EXPECT_EQ(back.field("ELECCOST").number(), static_cast<double>(0.085f));
    EXPECT_EQ(back.field("JobNumber").kind(), FieldValue::Kind::Integer);
}

TEST_F(Recordsets, FieldsConvertAssignedValuesOrRefuseThem)
{
    Database db = Database::open(folder.jobsDatabase());
    // The Text field has a size of 5, which the cases below test at 5 and 6 characters.
    db.createTable("Kinds", {{"Small", FieldType::Integer}, {"Big", FieldType::Long}, {"Short", FieldType::Text, 5},
                             {"Long", FieldType::Memo}});
    Recordset rs = db.openTable("Kinds");
    rs.addNew();
    struct Case {
        const char *field;
        FieldValue value;
        int error;          // 0 when taken
        QString stored;     // the text read back
    };
    const QList<Case> cases = {
        {"Small", FieldValue(" 25 "), 0, "25"},
        {"Small", FieldValue(2.5), 0, "2"}, // halves to the even neighbour
        {"Small", FieldValue(40000), err::Overflow, {}},
        {"Small", FieldValue("twelve"), err::TypeMismatch, {}},
        {"Small", FieldValue(""), err::TypeMismatch, {}},
        {"Big", FieldValue(40000), 0, "40000"},
        {"Short", FieldValue("12345"), 0, "12345"},
        {"Short", FieldValue("123456"), err::ValueTooLong, {}},
        {"Short", FieldValue(42), 0, "42"},
        {"Long", FieldValue(QString(5000, 'x')), 0, QString(5000, 'x')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        int error = 0;
        try {
            // Each assignment is made on the one new row. An AppError number is caught so that
            // refused and accepted values can be compared in the same way.
            rs.setField(c.field, c.value);
        } catch (const AppError &e) {
            error = e.number();
        }
        EXPECT_EQ(error, c.error);
        if (error == 0) {
            // The converted value is read back before update, from the row being edited.
            EXPECT_EQ(rs.field(c.field).text(), c.stored);
        }
    }
    rs.update();
    // After the update, the Short field still reports its declared size of 5.
    EXPECT_EQ(db.fields("Kinds").at(2), (FieldDef{"Short", FieldType::Text, 5}));
}

TEST_F(Recordsets, ARoomTableIsCreatedDroppedAndReadInSlotOrder)
{
    Database db = Database::open(folder.jobsDatabase());
    const QString table = sqlname::roomTableName("25");
    db.createTable(table, {{"RRnum", FieldType::Integer}, {"S", FieldType::Text, 40}, {"ROOMNOTE", FieldType::Memo}});
    // The new table is listed last, under the name "25L" that roomTableName gives for "25".
    EXPECT_EQ(db.tableNames(), QStringList({"JobNumber", "Projects", "Rooms", "JobChanges", "25L"}));
    // A lookup in another case returns the name as stored.
    EXPECT_EQ(db.findTable("25l"), "25L");

    // A save empties the table and writes its 30 rows, twice over: the second set is read back.
    for (const QString &name : {QStringLiteral("first"), QStringLiteral("second")}) {
        // Each save deletes and rewrites all 30 rows inside one committed transaction.
        Transaction transaction = db.transaction();
        db.execute(QStringLiteral("DELETE FROM %1").arg(sqlname::quoted(table)));
        Recordset rs = db.openTable(table);
        for (int slot = 1; slot <= 30; ++slot) {
            rs.addNew();
            rs.setField("RRnum", FieldValue(slot));
            rs.setField("S", FieldValue(QStringLiteral("%1 %2").arg(name).arg(slot)));
            rs.update();
        }
        transaction.commit();
    }
    const QStringList slotNumbers = column(db.openTable("25l"), "RRnum");
    EXPECT_EQ(slotNumbers.size(), 30);
    for (int slot = 1; slot <= 30; ++slot)
        EXPECT_EQ(slotNumbers[slot - 1], QString::number(slot));
    // The first row holds "second 1", so the second save fully replaced the first.
    EXPECT_EQ(column(db.openTable(table), "S").first(), "second 1");

    // Dropping by the lowercase name removes the "25L" table.
    db.dropTable("25l");
    EXPECT_FALSE(db.hasTable(table));
}

} // namespace
