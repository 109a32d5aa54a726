// The three factory databases have the layouts the program reads: tables, fields, row counts and
// the order of positional rows, with values every room calculation can use.

#include "platform/DatabaseDump.h"
#include "support/TempDataFolder.h"

#include "platform/sqlite/Database.h"
#include "platform/sqlite/SqlNames.h"

#include <QFile>
#include <QLocale>
#include <QMap>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace hk;

namespace {

// Collects the field names in the order the table declares them, so comparisons also check the
// column order.
QStringList names(const QList<FieldDef> &fields)
{
    QStringList result;
    for (const FieldDef &field : fields)
        result << field.name;
    return result;
}

// Parses with the C locale, so "1.5" reads the same whatever the machine's locale. A text that
// does not parse fails the test, and the function then returns 0.
double number(const FieldValue &value)
{
    bool ok = false;
    const double result = QLocale::c().toDouble(value.text(), &ok);
    EXPECT_TRUE(ok) << value.text().toStdString();
    return result;
}

// The value of column `column` in each row of a positional table, rows in stored order.
QStringList columnValues(const Database &db, const QString &table, const QString &column)
{
    QStringList values;
    Recordset rs = db.openTable(table, RecordsetKind::Snapshot);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        values << rs.field(column).text();
    return values;
}

// The four value columns shared by DEFTEMPERATURE and DEFUFACTORS, which DEFCONDITIONS also has
// after its ID.
const QStringList kSets = {"C", "P", "N", "B"};

class FactoryLayout : public ::testing::Test {
protected:
    test::TempDataFolder folder;
};

// Each default table must have exactly these columns in this order, the stated number of rows, and
// no Null cell.
TEST_F(FactoryLayout, DefaultTablesHaveTheirRowsAndColumns)
{
    Database db = Database::open(folder.designDatabase(), OpenMode::ReadOnly);
    struct Layout {
        QString table;
        QStringList fields;
        int rows;
    };
    const QList<Layout> layouts = {
        {"DEFTEMPERATURE", kSets, 20},
        {"DEFUFACTORS", kSets, 10},
        {"DEFCONDITIONS", {"ID", "C", "P", "N", "B"}, 12},
        {"DEFOPCOST", {"VALUE"}, 14},
    };
    for (const Layout &layout : layouts) {
        SCOPED_TRACE(layout.table.toStdString());
        EXPECT_EQ(names(db.fields(layout.table)), layout.fields);
        Recordset rs = db.openTable(layout.table, RecordsetKind::Snapshot);
        EXPECT_EQ(rs.recordCount(), layout.rows);
        // Every cell a reader takes holds a value: a Null would stop a new job's defaults.
        for (; !rs.eof(); rs.moveNext()) {
            for (int i = 0; i < rs.fieldCount(); ++i)
                EXPECT_FALSE(rs.field(i).isNull());
        }
    }
}

// The key lookup and the positional read must agree. ID 11 is at index 10, the eleventh row.
// indexOf returns the first match, so no earlier row carries that ID.
TEST_F(FactoryLayout, AirHandlerRowIsFoundByItsKeyAndNoEarlierRowHoldsIt)
{
    Database db = Database::open(folder.designDatabase(), OpenMode::ReadOnly);
    Recordset rs = db.openTable("DEFCONDITIONS", RecordsetKind::Snapshot);
    ASSERT_TRUE(rs.findFirst("ID", FieldValue(11)));
    EXPECT_EQ(rs.field("N").text(), "400");
    const QStringList ids = columnValues(db, "DEFCONDITIONS", "ID");
    EXPECT_EQ(ids.indexOf("11"), 10);
}

// Indexes count from 0, and the message adds 1, so a failure at index 10 is reported as row 11.
// Values are compared as parsed numbers, not as texts.
TEST_F(FactoryLayout, EveryDefaultSetLetsARoomCalculate)
{
    Database db = Database::open(folder.designDatabase(), OpenMode::ReadOnly);
    for (const QString &set : kSets) {
        SCOPED_TRACE(set.toStdString());
        const QStringList temperature = columnValues(db, "DEFTEMPERATURE", set);
        const QStringList condition = columnValues(db, "DEFCONDITIONS", set);
        EXPECT_NE(number(FieldValue(temperature[0])), number(FieldValue(temperature[1]))); // TM vs TI
        EXPECT_NE(number(FieldValue(temperature[7])), number(FieldValue(temperature[8]))); // AW vs IW
        EXPECT_NE(number(FieldValue(condition[6])), 0.0);                                  // HS
        for (int row : {2, 3, 10, 11})                                                     // FI, DSF, HCFM, HYDR
            EXPECT_GT(number(FieldValue(condition[row])), 0.0) << row + 1;
        // Every row the defaults read parses as a number by the strict rule.
        for (const QString &value : temperature + condition + columnValues(db, "DEFUFACTORS", set))
            number(FieldValue(value));
    }
}

// DEFUFACTORS rows at indexes 0 to 6, 8 and 9 must fall strictly from P to N to B, and B must stay
// positive. Index 7 is not compared.
TEST_F(FactoryLayout, BestInsulatesBetterThanNormalAndNormalThanPoor)
{
    Database db = Database::open(folder.designDatabase(), OpenMode::ReadOnly);
    const QStringList poor = columnValues(db, "DEFUFACTORS", "P");
    const QStringList normal = columnValues(db, "DEFUFACTORS", "N");
    const QStringList best = columnValues(db, "DEFUFACTORS", "B");
    for (int row : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
        SCOPED_TRACE(row + 1);
        EXPECT_GT(number(FieldValue(best[row])), 0.0);
        EXPECT_LT(number(FieldValue(best[row])), number(FieldValue(normal[row])));
        EXPECT_LT(number(FieldValue(normal[row])), number(FieldValue(poor[row])));
    }
}

// dumpTable puts the table name before each row. Equal lists therefore mean equal values in the
// same stored order in both files.
TEST_F(FactoryLayout, SettingsHoldTheFactoryCopiesOfTheDefaultTables)
{
    Database settings = Database::open(folder.settingsDatabase(), OpenMode::ReadOnly);
    Database design = Database::open(folder.designDatabase(), OpenMode::ReadOnly);
    for (const QString table : {"DEFTEMPERATURE", "DEFUFACTORS", "DEFCONDITIONS", "DEFOPCOST"}) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(test::dumpTable(settings, table), test::dumpTable(design, table));
    }
}

// Table1 has one row, with the twelve columns in this order. NetworkPath is empty text, while
// CoAddress holds a single space.
TEST_F(FactoryLayout, SettingsRecordLeavesTheDataFolderEmpty)
{
    Database db = Database::open(folder.settingsDatabase(), OpenMode::Exclusive);
    EXPECT_EQ(names(db.fields("Table1")),
              QStringList({"CoName", "CoAddress", "CoCity", "CoState", "CoZip", "CoPhone", "CoFax", "CoEmail",
                           "CoLicenseNumber", "NetworkPath", "BackgroundPix", "StartupPix"}));
    Recordset rs = db.openTable("Table1");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field("NetworkPath").text(), "");
    EXPECT_EQ(rs.field("CoAddress").text(), " ");
}

// The expected names run SDSize1 to 9, SGSize1 to 9, RDSize1 to 23 and RGSize1 to 23, 64 fields in
// all. Each field has a size of at least 20 and a value that begins with a digit.
TEST_F(FactoryLayout, DuctSpecHoldsSixtyFourSizesThatGrowWithTheBands)
{
    Database db = Database::open(folder.settingsDatabase());
    QStringList expected;
    for (const auto &[prefix, bands] : {std::pair{"SDSize", 9}, {"SGSize", 9}, {"RDSize", 23}, {"RGSize", 23}}) {
        for (int band = 1; band <= bands; ++band)
            expected << QStringLiteral("%1%2").arg(prefix).arg(band);
    }
    const QList<FieldDef> fields = db.fields("DuctSpec");
    EXPECT_EQ(names(fields), expected);
    Recordset rs = db.openTable("DuctSpec");
    ASSERT_EQ(rs.recordCount(), 1);
    for (const FieldDef &field : fields) {
        EXPECT_GE(field.size, 20) << field.name.toStdString();
        EXPECT_TRUE(rs.field(field.name).text().front().isDigit()) << field.name.toStdString();
    }
    for (const auto &[prefix, bands] : {std::pair{"SDSize", 9}, {"RDSize", 23}}) {
        for (int band = 2; band <= bands; ++band) {
            const double smaller = rs.field(QStringLiteral("%1%2").arg(prefix).arg(band - 1)).text().toDouble();
            const double larger = rs.field(QStringLiteral("%1%2").arg(prefix).arg(band)).text().toDouble();
            EXPECT_LE(smaller, larger) << prefix << band;
        }
    }
}

// PrintText has one row of seven fields, and each holds some text besides whitespace.
TEST_F(FactoryLayout, PrintTextHoldsATitleAndANotePerReport)
{
    Database db = Database::open(folder.settingsDatabase());
    EXPECT_EQ(names(db.fields("PrintText")),
              QStringList({"BidTitle", "LoadNote", "HeatNote", "CoolNote", "DuctNote", "BidNote", "PaybackNote"}));
    Recordset rs = db.openTable("PrintText");
    ASSERT_EQ(rs.recordCount(), 1);
    for (const QString &name : rs.fieldNames())
        EXPECT_FALSE(rs.field(name).text().trimmed().isEmpty()) << name.toStdString();
}

// The jobs file holds four tables in this order and a counter row of 1. Rooms, JobChanges and
// Projects hold no rows.
TEST_F(FactoryLayout, JobDatabaseStartsAtJobOneWithAnEmptyJobTable)
{
    Database db = Database::open(folder.jobsDatabase());
    EXPECT_EQ(db.tableNames(), QStringList({"JobNumber", "Projects", "Rooms", "JobChanges"}));
    EXPECT_EQ(db.openTable("Rooms").recordCount(), 0);
    EXPECT_EQ(db.openTable("JobChanges").recordCount(), 0);
    Recordset counter = db.openTable("JobNumber");
    ASSERT_EQ(counter.recordCount(), 1);
    EXPECT_EQ(counter.field("JobNumber").integer(), 1);

    const QStringList costs = {"ELECCOST", "NGASCOST", "LPGASCOST", "FUELOILCOST", "DEGREEDAYS", "NGASEFF",
                               "LPGASEFF", "HEATPUMPCOP", "FUELOILEFF", "NGOUTPUT", "LPOUTPUT", "OILOUTPUT"};
    // Every field the job save writes, in the order it writes them.
    const QString projectFields = QStringLiteral(
        "Customername Address1 Address2 City State Zip Phone1 Phone2 Fax Email Note JobNumber JobDate "
        "OptnButton Saved LoadDone DuctDone BidDone HeatDone CoolDone PayBackDone TM TMB TI IW TN A2W AW "
        "AWB TR TR2 RW RW2 TF TF2 TF3 TF4 FW FW2 FW3 FW4 DefaultFloor DefaultRoof DefaultOutsideTemp U1 "
        "U1B U2 UR URB UF UFB UFC UD UG UC UW FS FL FI DSF DW HW HS CMP ACF SF HCFM HYDR ELECCOST "
        "NGASCOST LPGASCOST FUELOILCOST DEGREEDAYS NGASEFF LPGASEFF HEATPUMPCOP FUELOILEFF NGOUTPUT "
        "LPOUTPUT OILOUTPUT SEER OPHOURS COOLBTUH HEATBTUH PSTANDARDNAME PSTANDARDPRICE "
        "PSTANDARDCOOLINGCOST PSTANDARDHEATINGCOST PHIEFFNAME PHIEFFPRICE PHIEFFCOOLINGCOST "
        "PHIEFFHEATINGCOST PPRICEDIFFERENCE STDANNUALCOST PHIANNUALCOST PANNUALSAVINGSAMOUNT "
        "PPAYBACKPERIOD PSAVINGSAMOUNT1 PSAVINGSAMOUNT5 PSAVINGSAMOUNT10 PSAVINGSAMOUNT15 "
        "PSAVINGSAMOUNT20 BINTRO BEQUIPMENTNAME BEQUIPMENTTYPE BSEER BPRICEEQUIPMENT BPRICEOTHER BTOTAL "
        "BNOTES BIDTITLE ");
    // The field list is split on spaces with empty parts skipped, so the trailing space adds no
    // name. JobNumber is Long, the twelve cost fields are Single, and every other field is Memo.
    const QList<FieldDef> fields = db.fields("Projects");
    EXPECT_EQ(names(fields), projectFields.split(' ', Qt::SkipEmptyParts));
    for (const FieldDef &field : fields) {
        SCOPED_TRACE(field.name.toStdString());
        if (field.name == "JobNumber")
            EXPECT_EQ(field.type, FieldType::Long);
        else if (costs.contains(field.name))
            EXPECT_EQ(field.type, FieldType::Single);
        else
            EXPECT_EQ(field.type, FieldType::Memo);
    }
    EXPECT_EQ(db.openTable("Projects").recordCount(), 0);
}

// Each U-factor table has three columns and at least five rows, and the third column of each row
// is a positive number.
TEST_F(FactoryLayout, UFactorListsShowInsulationConstructionAndUFactor)
{
    Database db = Database::open(folder.designDatabase(), OpenMode::ReadOnly);
    // The load worksheet names two of them in capitals: the same tables.
    for (const QString table : {"UCWALL1", "UCRoof1", "UCFloor1", "UHDOOR1", "UHWIN1"}) {
        SCOPED_TRACE(table.toStdString());
        Recordset rs = db.openTable(table);
        EXPECT_EQ(rs.fieldCount(), 3);
        EXPECT_GE(rs.recordCount(), 5);
        for (; !rs.eof(); rs.moveNext())
            EXPECT_GT(number(rs.field(2)), 0.0);
    }
}

// The city tables hold the source data row for row, in the source's order, values as given.
TEST_F(FactoryLayout, CityTablesHoldTheSourceDataUnchanged)
{
    struct Source {
        QString file;
        int code, city, winter, summer, grains; // grains -1: the data has none
    };
    const QList<Source> sources = {
        {"us-design-temperatures.csv", 0, 1, 2, 3, -1},
        {"ca-design-temperatures.csv", 0, 1, 2, 3, 5},
    };
    QMap<QString, QStringList> expected;
    for (const Source &source : sources) {
        QFile file(QStringLiteral(HK_DATA_SOURCE_DIR "/") + source.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&file);
        in.readLine();
        while (!in.atEnd()) {
            const QStringList cells = in.readLine().split(',');
            const QString grains = source.grains < 0 ? QString() : cells[source.grains];
            expected[sqlname::cityTableName(cells[source.code])]
                << QStringList({cells[source.city], cells[source.winter], cells[source.summer], grains}).join('|');
        }
    }
    // The list offers 50 states, DC, Iowa's own table among them, and eight provinces.
    ASSERT_EQ(expected.size(), 59);

    Database db = Database::open(folder.designDatabase(), OpenMode::ReadOnly);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(names(db.fields(it.key())), QStringList({"ID", "City", "Winter F.", "Summer F.", "Grains"}));
        QStringList rows;
        // section('|', 2) drops the table name and ID from a dump line, leaving the city and its
        // three values. For example, "TXCITY|1|A|20|99|" becomes "A|20|99|".
        for (const QString &line : test::dumpTable(db, it.key()))
            rows << line.section('|', 2);
        EXPECT_EQ(rows, it.value());
    }
    // Two distinct tables for IA and ID must not hold the same rows.
    EXPECT_NE(test::dumpTable(db, "IACITY"), test::dumpTable(db, "IDCITY"));
    for (const QString table : {"NWCITY", "NSCITY", "ONCITY"})
        EXPECT_TRUE(db.hasTable(table));
}

// Every US row is a county with both design temperatures, so whichever row a contractor picks
// gives both; the rows of a state run by name, one row a county.
TEST_F(FactoryLayout, EveryUsCityRowCarriesBothDesignTemperatures)
{
    // The 51 codes are the 50 states and DC. Each is opened by its cityTableName and must hold at
    // least one row.
    const QStringList usCodes = {"AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID",
                                 "IL", "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO",
                                 "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA",
                                 "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY"};
    Database db = Database::open(folder.designDatabase(), OpenMode::ReadOnly);
    QMap<QString, QStringList> byName; // "OH|Franklin County" -> winter, summer
    int rows = 0;
    for (const QString &code : usCodes) {
        SCOPED_TRACE(code.toStdString());
        Recordset rs = db.openTable(sqlname::cityTableName(code), RecordsetKind::Snapshot);
        ASSERT_GT(rs.recordCount(), 0);
        // rows counts every row of every state, 3142 in all. Within a state, a city name seen
        // twice fails under the key "code|city".
        for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++rows) {
            const QString city = rs.field(QStringLiteral("City")).text();
            number(rs.field(QStringLiteral("Winter F.")));
            number(rs.field(QStringLiteral("Summer F.")));
            EXPECT_FALSE(byName.contains(code + '|' + city)) << "twice: " << city.toStdString();
            byName.insert(code + '|' + city, {rs.field(QStringLiteral("Winter F.")).text(),
                                              rs.field(QStringLiteral("Summer F.")).text()});
        }
    }
    EXPECT_EQ(rows, 3142);
    // Cities whose two values the old station rows split over two differently named rows.
    const std::pair<const char *, QStringList> known[] = {
        {"OH|Franklin County", {"9", "90"}},     {"OH|Cuyahoga County", {"9", "87"}},
        {"IL|Cook County", {"2", "91"}},         {"TX|Harris County", {"33", "95"}},
        {"TX|Dallas County", {"26", "99"}},
    };
    // value returns an empty list for a missing key, so a county that is absent fails the
    // comparison just as wrong values would.
    for (const auto &[name, values] : known)
        EXPECT_EQ(byName.value(QLatin1String(name)), values) << name;
}

} // namespace
