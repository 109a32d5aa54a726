// How long the database work of one job takes on the factory files: reading a new job's
// defaults, and rewriting a job's 30-row room table in one transaction.

#include "support/TempDataFolder.h"

#include "platform/sqlite/Database.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace hk;

// Each iteration opens the design database read-only and walks every row of four default tables,
// reading only field 0; DoNotOptimize keeps those reads from being dropped.
static void ReadDefaultTables(benchmark::State &state)
{
    // Made once, before the timed loop, so preparing the folder is not timed.
    test::TempDataFolder folder;
    for (auto _ : state) {
        Database db = Database::open(folder.designDatabase(), OpenMode::ReadOnly);
        for (const QString table : {"DEFTEMPERATURE", "DEFUFACTORS", "DEFCONDITIONS", "DEFOPCOST"}) {
            Recordset rs = db.openTable(table, RecordsetKind::Snapshot);
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                benchmark::DoNotOptimize(rs.field(0));
        }
    }
}
BENCHMARK(ReadDefaultTables);

static void RewriteRoomTable(benchmark::State &state)
{
    test::TempDataFolder folder;
    QList<FieldDef> fields = {{"RRnum", FieldType::Integer}};
    // RRnum plus C1 to C116 makes 117 fields, so fields.at(column) below is always the column
    // named C<column>.
    for (int column = 1; column < 117; ++column)
        fields << FieldDef{QStringLiteral("C%1").arg(column), FieldType::Text, 21};
    // Created once, untimed; each iteration then rewrites its rows.
    Database::open(folder.jobsDatabase()).createTable("1L", fields);
    for (auto _ : state) {
        Database db = Database::open(folder.jobsDatabase());
        Transaction transaction = db.transaction();
        // Emptying the table inside the transaction means every iteration writes the same 30 rows
        // into an empty table, so it never grows.
        db.execute("DELETE FROM \"1L\"");
        Recordset rs = db.openTable("1L");
        for (int slot = 1; slot <= 30; ++slot) {
            rs.addNew();
            rs.setField("RRnum", FieldValue(slot));
            for (int column = 1; column < 117; ++column)
                rs.setField(fields.at(column).name, FieldValue("123.4567"));
            rs.update();
        }
        transaction.commit();
    }
}
BENCHMARK(RewriteRoomTable)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
