// The setup windows save what is in them when they are left: a window left as it was, by any way
// out, changes nothing in any database: every table keeps its rows, value for value and type for
// type.
#include "setup/SetupFixture.h"

#include "platform/sqlite/Recordset.h"

#include <QApplication>
#include <QMap>

using namespace hk;
using namespace hk::test;

namespace {

class UntouchedSetup : public SetupFixture {
protected:
    // Each table's rows, each value quoted as SQLite gives it (a text in quotes, a number bare).
    static QStringList contents(const QString &file)
    {
        const Database db = Database::open(file, OpenMode::ReadOnly);
        QStringList rows;
        Recordset tables = db.openQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        QStringList names;
        for (; !tables.eof(); tables.moveNext())
            names << tables.field(0).text();
        for (const QString &table : names) {
            QStringList quoted;
            Recordset columns = db.openQuery(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
            for (; !columns.eof(); columns.moveNext())
                quoted << QStringLiteral("quote(\"%1\")").arg(columns.field(0).text());
            Recordset row = db.openQuery(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid")
                                             .arg(quoted.join(QStringLiteral(" || '|' || ")), table));
            for (; !row.eof(); row.moveNext())
                rows << table + QLatin1Char(':') + row.field(0).text();
        }
        return rows;
    }
    QMap<QString, QStringList> databaseContents() const
    {
        QMap<QString, QStringList> held;
        for (const QString &file : {folder.settingsDatabase(), folder.designDatabase(), folder.jobsDatabase(),
                                    data.settingsDatabase(), data.jobsDatabase()})
            held[file] = contents(file);
        return held;
    }
};

} // namespace

TEST_F(UntouchedSetup, ASetupWindowLeftAsItWasWritesNothing)
{
    // Fields holding nothing at all (Null), which no box shows, stay so.
    onSettings(QStringLiteral("UPDATE Table1 SET CoLicenseNumber = NULL"));
    dataSettings().execute(QStringLiteral("UPDATE DuctSpec SET RGSize7 = NULL"));
    dataSettings().execute(QStringLiteral("UPDATE PrintText SET BidTitle = NULL"));
    startMainMenu();
    const QMap<QString, QStringList> before = databaseContents();
    struct Window {
        const char *entry; // Basic Setup's menu entry; none for Basic Setup itself
        const char *name;
    };
    const Window setupWindows[] = {{nullptr, "LSetup1"},
                                   {"TemperaturesBar", "LSetup2"},
                                   {"MaintenanceBar", "LSetup4"},
                                   {"PrintBar", "LPrintSetup"},
                                   {"DuctBar", "LSetup5"}};
    for (const Window &setup : setupWindows) {
        for (const bool byCloseBox : {false, true}) {
            SCOPED_TRACE(std::string(setup.name) + (byCloseBox ? " close box" : " Exit Setup"));
            FormWindow *window = nullptr;
            if (setup.entry) {
                window = openFromBasicSetup(setup.entry, QLatin1String(setup.name));
            } else {
                QTest::mouseClick(find<QWidget>(mainMenu.get(), "Command8"), Qt::LeftButton);
                window = app::windows().loaded(WindowName::BasicSetup);
            }
            ASSERT_NE(window, nullptr);
            if (byCloseBox)
                window->close();
            else
                menuEntry(window, "ExitBar");
            QApplication::processEvents();
            EXPECT_TRUE(mainMenu->isVisible());
            dialogs->clear();
            const QMap<QString, QStringList> after = databaseContents();
            for (auto it = before.begin(); it != before.end(); ++it)
                EXPECT_TRUE(after.value(it.key()) == it.value()) << qPrintable(it.key()) << " was changed";
        }
    }
}
