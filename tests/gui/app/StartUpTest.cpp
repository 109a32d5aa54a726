// Start-up's reading of the settings record and the duct size tables, on temporary folders.
#include "support/widgets/AppFixture.h"

#include "settings/SettingsRecord.h"
#include "app/StartUp.h"
#include "app/DeferredProgramIcon.h"
#include "app/StartUpThreads.h"
#include "app/WindowRegistry.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobList.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/replacement/DatedCopy.h"
#include "platform/files/FactoryCopies.h"
#include "platform/files/FilePaths.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/replacement/FactoryRebuild.h"
#include "shared/widgets/ProgramDataRebuild.h"
#include "platform/program/ProgramFolder.h"
#include "platform/replacement/AttemptLeftovers.h"
#include "platform/program/CheckedFiles.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "jobstore/JobFileGaps.h"
#include "settings/DesignData.h"
#include "shared/ProgramPictures.h"
#include "support/FaultyFileSystem.h"
#include "support/KilledAttemptNotes.h"
#include "support/HeldFile.h"
#include "support/PipeWatch.h"
#include "support/TempDataFolder.h"
#include "support/ScriptedDialogs.h"
#include "support/DatabaseFileTools.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPushButton>
#include <QTest>
#include <optional>

using namespace hk;
using namespace hk::app;
using hk::app::windows;
using hk::test::AppFixture;

namespace {

const QString NoRecords = QStringLiteral("No records in initialization table!");
const QString DatabaseErrorText = QStringLiteral("Database not found. Possible program network data path "
                                                 "error. Check network path in setup\r"
                                                 "Will attempt to open program using local databases.");
// The same with the number and the folder that cannot be reached.
QString databaseErrorText(const QString &dataFolder)
{
    return DatabaseErrorText + QStringLiteral("\rError 3044\r")
           + failureExplanation(err::PathNotFound, joinPath(dataFolder, QStringLiteral("linifile.Mdb")));
}


class StartUp : public AppFixture {
protected:
    QString jobFile() const { return joinPath(programFolder(), dbfile::jobs()); }
    int jobLayout() const
    {
        return int(Database::open(jobFile(), OpenMode::ReadOnly).openQuery(QStringLiteral("PRAGMA user_version")).field(0).integer());
    }
    // The job file as earlier versions wrote it: job 25 with its own room table.
    void makeEarlierJobFile()
    {
        Database db = Database::open(jobFile());
        db.execute(QStringLiteral("DROP TABLE Rooms"));
        db.execute(QStringLiteral("DROP TABLE JobChanges"));
        db.execute(QStringLiteral("PRAGMA user_version = 0"));
        db.execute(QStringLiteral("INSERT INTO Projects (JobNumber, Customername) VALUES (25, 'Ann Lee')"));
        db.execute(QStringLiteral("CREATE TABLE \"25L\" (RRnum SMALLINT, S TEXT(40), A TEXT(21))"));
        db.execute(QStringLiteral("INSERT INTO \"25L\" VALUES (1, 'Kitchen', '12')"));
    }
    // Two starts: the first converts the job file to the current layout and says so in `told`
    // (%1 the file, %2 its dated copy), the second says nothing and makes no other copy.
    void convertedOnceTelling(const QString &told)
    {
        ASSERT_TRUE(readStartupSettings(appState()));
        ASSERT_EQ(dialogs->shown().size(), 1) << qPrintable(shownTexts().join(QLatin1Char('|')));
        ASSERT_EQ(backups().size(), 1);
        const QString copy = QDir::toNativeSeparators(joinPath(programFolder(), backups().first()));
        EXPECT_EQ(dialogs->shown().first().title, QStringLiteral("Job Database"));
        EXPECT_EQ(dialogs->lastText(), told.arg(QDir::toNativeSeparators(jobFile()), copy));
        EXPECT_EQ(jobLayout(), jobstore::CurrentJobLayout);

        dialogs->clear();
        ASSERT_TRUE(readStartupSettings(appState()));
        EXPECT_TRUE(dialogs->shown().isEmpty()) << "told twice";
        EXPECT_EQ(backups().size(), 1);
    }
    QStringList backups() const
    {
        QStringList found;
        for (const QString &name : test::filesIn(programFolder()))
            if (name.startsWith(QLatin1String("LPROJECTS-backup-")))
                found << name;
        return found;
    }
    // Gives every DuctSpec field its own text: " <name> " (blanks kept), RDSize5 Null.
    void fillDuctSpec(Database &database)
    {
        for (const QString &field : settings::ductSpecFieldNames())
            database.execute(QStringLiteral("UPDATE DuctSpec SET \"%1\" = ?").arg(field),
                             {QStringLiteral(" %1 ").arg(field)});
        database.execute(QStringLiteral("UPDATE DuctSpec SET RDSize5 = NULL"));
    }
    void expectDuctSpecFilled(const DuctSizeTables &sizes)
    {
        const QStringList &names = settings::ductSpecFieldNames();
        QStringList read;
        for (const auto *entries : {&sizes.SupplyDuctSizes, &sizes.SupplyGrilleSizes})
            for (const DuctSizeTables::Size &entry : *entries)
                read << entry.value_or(QStringLiteral("<none>"));
        for (const auto *entries : {&sizes.ReturnDuctSizes, &sizes.ReturnGrilleSizes})
            for (const DuctSizeTables::Size &entry : *entries)
                read << entry.value_or(QStringLiteral("<none>"));
        ASSERT_EQ(read.size(), 64);
        for (int i = 0; i < 64; ++i) {
            const QString expected =
                names[i] == QLatin1String("RDSize5") ? QStringLiteral("<none>") : QStringLiteral(" %1 ").arg(names[i]);
            EXPECT_EQ(read[i], expected) << qPrintable(names[i]);
        }
    }
    static void expectDuctSizesEmpty(const DuctSizeTables &sizes)
    {
        for (const DuctSizeTables::Size &entry : sizes.SupplyDuctSizes)
            EXPECT_FALSE(entry.has_value());
        for (const DuctSizeTables::Size &entry : sizes.ReturnGrilleSizes)
            EXPECT_FALSE(entry.has_value());
        EXPECT_FALSE(sizes.SupplyGrilleSizes[0].has_value());
        EXPECT_FALSE(sizes.ReturnDuctSizes[22].has_value());
    }
    void setDataFolder(const QString &path)
    {
        onSettings(QStringLiteral("UPDATE Table1 SET NetworkPath = ?"), {path});
    }
    // What an attempt of `kind` killed after it had run `change` on `file`, before it could say so,
    // leaves: its note beside the file, and the copy it made, which is returned. A conversion of the
    // job file unless said. Its temporary folder is one of the test's own.
    QString leaveKilledAttempt(const QString &kind = QStringLiteral("conversion"), QString file = QString(),
                               const QString &change = QStringLiteral("INSERT INTO Projects (JobNumber, Customername) "
                                                                      "VALUES (77, 'Changed')"))
    {
        if (file.isEmpty())
            file = jobFile();
        QDir().mkpath(temporaryFolder());
        namedTemporary.emplace(temporaryFolder());
        const QString copy = makeDatedCopy(Database::open(file, OpenMode::ReadOnly), file);
        Database::closeKeptConnections();
        const QByteArray before = test::fileBytes(file);
        Database::open(file).execute(change);
        Database::closeKeptConnections();
        test::plantKilledAttemptNote(file, kind, copy, true, ChangeNoteText::Stage::Writing, before);
        return copy;
    }
    QString temporaryFolder() const { return joinPath(programFolder(), QStringLiteral("tmp")); }
    std::optional<test::TemporaryFolderNamed> namedTemporary;
};

} // namespace

TEST_F(StartUp, FullStartReadsEveryMemberAndAllDuctSizes)
{
    {
        Database database = settingsDatabase();
        database.execute(QStringLiteral("UPDATE Table1 SET CoName = ?, CoAddress = ?, CoCity = NULL, CoState = ?, "
                                        "CoZip = ?, CoPhone = ?, CoFax = ?, CoEmail = ?, CoLicenseNumber = ?, "
                                        "NetworkPath = NULL, BackgroundPix = ?, StartupPix = NULL"),
                         {QStringLiteral("  Acme Heating & Air "), QStringLiteral(" 1 Main St"), QStringLiteral("TX "),
                          QStringLiteral(" "), QStringLiteral("555-0100"), QStringLiteral(""),
                          QStringLiteral("office@acme.example"), QStringLiteral(" Lic. 4711 "),
                          QStringLiteral(" Bkgsky.bmp ")});
        fillDuctSpec(database);
    }
    AppState &state = appState();
    ASSERT_TRUE(readStartupSettings(state));

    EXPECT_TRUE(dialogs->shown().isEmpty()) << qPrintable(shownTexts().join(QLatin1Char('|')));
    const CompanySettings &company = state.Company;
    EXPECT_EQ(company.CoName, QStringLiteral("Acme Heating & Air"));
    EXPECT_EQ(company.CoAddress, QStringLiteral("1 Main St"));
    EXPECT_EQ(company.CoCity, QString());
    EXPECT_EQ(company.CoState, QStringLiteral("TX"));
    EXPECT_EQ(company.CoZip, QString());
    EXPECT_EQ(company.CoPhone, QStringLiteral("555-0100"));
    EXPECT_EQ(company.CoFax, QString());
    EXPECT_EQ(company.CoEmail, QStringLiteral("office@acme.example"));
    EXPECT_EQ(company.CoLicenseNumber, QStringLiteral("Lic. 4711"));
    EXPECT_EQ(company.NetworkPath, QString());
    EXPECT_EQ(state.dataFolder(), programFolder());
    EXPECT_EQ(company.BackgroundPix, QStringLiteral("Bkgsky.bmp"));
    EXPECT_EQ(company.StartupPix, QStringLiteral("None"));
    expectDuctSpecFilled(state.DuctSizes);
    EXPECT_EQ(state.PrintTopMargin, 180);
}

TEST_F(StartUp, FactoryDatabasesStartWithoutAMessage)
{
    ASSERT_TRUE(readStartupSettings(appState()));
    EXPECT_TRUE(dialogs->shown().isEmpty()) << qPrintable(shownTexts().join(QLatin1Char('|')));
    EXPECT_EQ(appState().Company.NetworkPath, QString());
    EXPECT_EQ(appState().dataFolder(), programFolder());
    EXPECT_FALSE(appState().DuctSizes.SupplyDuctSizes[0].value_or(QString()).isEmpty());
    EXPECT_FALSE(appState().DuctSizes.ReturnGrilleSizes[22].value_or(QString()).isEmpty());
}

TEST_F(StartUp, AJobFileOfTheEarlierLayoutIsConvertedOnceAndItsCopyNamed)
{
    makeEarlierJobFile();
    convertedOnceTelling(QStringLiteral("The job database %1 has been brought to this version's layout, which keeps "
                                        "the rooms of every job in one table (jobs converted: 1).\rThe file as it "
                                        "was is kept as %2."));
    Database db = Database::open(jobFile(), OpenMode::ReadOnly);
    EXPECT_EQ(db.openQuery(QStringLiteral("SELECT S, A FROM Rooms WHERE JobNumber = 25")).field(0).text(), "Kitchen");
}

// A job file without change numbers gains them where it lies, once, its copy named.
TEST_F(StartUp, AJobFileOfLayoutOneGainsTheChangeNumbersOnceAndItsCopyNamed)
{
    {
        Database db = Database::open(jobFile());
        db.execute(QStringLiteral("INSERT INTO Projects (JobNumber, Customername) VALUES (25, 'Ann Lee')"));
        db.execute(QStringLiteral("DROP TABLE JobChanges"));
        db.execute(QStringLiteral("PRAGMA user_version = 1"));
    }
    convertedOnceTelling(QStringLiteral("The job database %1 has been brought to this version's layout, which keeps "
                                        "a change number with every job: a save now notices a job that was changed "
                                        "or deleted on another computer and asks before writing over it.\rThe file "
                                        "as it was is kept as %2."));
}

// The disk gone as a conversion or the mending writes its first page over the job file: the file
// cannot be seen as it was, so what the start says names the dated copy that holds it.
TEST_F(StartUp, AJobFileChangeCutShortOnceItWritesNamesTheCopy)
{
    const std::pair<const char *, std::function<void()>> cases[] = {
        {"the earlier layout", [&] { makeEarlierJobFile(); }},
        {"the layout without change numbers",
         [&] {
             Database db = Database::open(jobFile());
             db.execute(QStringLiteral("DROP TABLE JobChanges"));
             db.execute(QStringLiteral("PRAGMA user_version = 1"));
         }},
        {"a gap mended", [&] { Database::open(jobFile()).execute(QStringLiteral("DROP TABLE JobChanges")); }},
    };
    const QByteArray factory = test::fileBytes(jobFile());
    for (const auto &[name, prepare] : cases) {
        SCOPED_TRACE(name);
        Database::closeKeptConnections();
        QFile::remove(jobFile() + QStringLiteral("-journal")); // the last case's, which its next open plays back
        test::writeFileBytes(jobFile(), factory);
        for (const QString &backup : backups())
            QFile::remove(joinPath(programFolder(), backup));
        prepare();
        dialogs->clear();
        dialogs->answerNext(answer::Yes); // the mending's question
        test::FaultyFileSystem files;
        Database::closeKeptConnections(); // opened again through the faulty file layer
        const QString jobs = QFileInfo(jobFile()).canonicalFilePath();
        files.watch([&](test::FileOperation operation, const QString &file) {
            if (operation == test::FileOperation::Write && file == jobs && !files.hasFailed())
                files.failAt(test::FileOperation::Write, 1, true); // this write and every one after it
        });
        dialogs->whenShown([&](const test::ShownBox &) {
            if (!files.hasFailed())
                return; // the mending's question
            files.watch(nullptr);
            files.heal(); // the disk is back once the failure is told
        });
        readStartupSettings(appState());
        dialogs->whenShown(nullptr);
        files.watch(nullptr);
        ASSERT_TRUE(files.hasFailed());
        ASSERT_EQ(backups().size(), 1);
        const QString copy = QDir::toNativeSeparators(joinPath(programFolder(), backups().first()));
        EXPECT_TRUE(shownTexts().join(QLatin1Char('|')).contains(QStringLiteral("kept as ") + copy))
            << qPrintable(shownTexts().join(QLatin1Char('|')));
    }
}

TEST_F(StartUp, AJobFileHeldByAnotherProgramIsNamedWithTryAgain)
{
    makeEarlierJobFile();
    const QByteArray earlier = test::fileBytes(jobFile());
    struct BusyTimeout {
        int usual = Database::busyTimeout();
        BusyTimeout() { Database::setBusyTimeout(300); }
        ~BusyTimeout() { Database::setBusyTimeout(usual); }
    } waitsBriefly;
    const QString question = QStringLiteral("LPROJECTS.MDB is in use by another program or another computer.\r"
                                            "(Folder: %1)\r\rTry again?")
                                 .arg(QDir::toNativeSeparators(QDir::cleanPath(programFolder())));

    // Let go at the question: the file stays as it was.
    auto holder = test::holdFileInChild(jobFile());
    ASSERT_TRUE(holder);
    dialogs->answerNext(answer::No);
    ASSERT_TRUE(readStartupSettings(appState()));
    ASSERT_EQ(dialogs->shown().size(), 1) << qPrintable(shownTexts().join(QLatin1Char('|')));
    EXPECT_EQ(dialogs->lastText(), question);
    EXPECT_EQ(dialogs->shown().first().title, QStringLiteral("Job Database"));
    EXPECT_EQ(dialogs->shown().first().buttons, Buttons::YesNo);
    EXPECT_EQ(test::fileBytes(jobFile()), earlier);
    EXPECT_TRUE(backups().isEmpty());

    // Tried again once the other program let it go: converted.
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    dialogs->whenShown([&](const test::ShownBox &) {
        if (holder->state() != QProcess::NotRunning) {
            holder->closeWriteChannel();
            EXPECT_TRUE(holder->waitForFinished(60000));
        }
    });
    ASSERT_TRUE(readStartupSettings(appState()));
    ASSERT_EQ(dialogs->shown().size(), 2) << qPrintable(shownTexts().join(QLatin1Char('|')));
    EXPECT_EQ(dialogs->shown().first().text, question);
    EXPECT_TRUE(dialogs->lastText().startsWith(QStringLiteral("The job database "))) << qPrintable(dialogs->lastText());
    EXPECT_EQ(jobLayout(), jobstore::CurrentJobLayout);
}

TEST_F(StartUp, AJobFileThatCannotBeConvertedIsNamedAndLeftAsItWas)
{
    const std::tuple<const char *, std::function<void()>, QString> cases[] = {
        {"a later layout", [&] { Database::open(jobFile()).execute(QStringLiteral("PRAGMA user_version = 7")); },
         QStringLiteral("was written by a later version of Hestwick Kelvoran (layout 7")},
        {"a damaged room table",
         [&] {
             makeEarlierJobFile();
             for (const int page : test::pagesOf(jobFile(), QStringLiteral("25L")))
                 test::damagePage(jobFile(), page);
         },
         QStringLiteral("The rooms of job 25 cannot be read from the job database %1: the file is damaged.")
             .arg(QDir::toNativeSeparators(jobFile()))},
        {"a job whose rooms read back differently",
         [&] {
             makeEarlierJobFile();
             Database db = Database::open(jobFile());
             db.execute(QStringLiteral("DROP TABLE \"25L\""));
             db.execute(QStringLiteral("CREATE TABLE \"25L\" (RRnum TEXT, S TEXT(40), A TEXT(21))"));
             db.execute(QStringLiteral("INSERT INTO \"25L\" VALUES ('01', 'Kitchen', '12')"));
         },
         QStringLiteral("The rooms of job 25 do not read back the same in this version's layout: the job database "
                        "%1 has not been changed.")
             .arg(QDir::toNativeSeparators(jobFile()))},
    };
    const QByteArray factory = test::fileBytes(jobFile());
    for (const auto &[what, spoil, told] : cases) {
        SCOPED_TRACE(what);
        test::writeFileBytes(jobFile(), factory);
        spoil();
        const QByteArray before = test::fileBytes(jobFile());
        dialogs->clear();
        ASSERT_TRUE(readStartupSettings(appState()));
        ASSERT_EQ(dialogs->shown().size(), 1) << qPrintable(shownTexts().join(QLatin1Char('|')));
        EXPECT_TRUE(dialogs->lastText().contains(told)) << qPrintable(dialogs->lastText());
        EXPECT_EQ(dialogs->shown().first().title, QStringLiteral("Job Database"));
        EXPECT_EQ(test::fileBytes(jobFile()), before);
        EXPECT_TRUE(backups().isEmpty());
    }
}

// A job file without the job list (of no bytes here) is named as empty, not as damaged, and
// replaced by a new empty job database only when the user says so, the file kept beside it.
TEST_F(StartUp, AnEmptyJobFileIsNamedAndReplacedOnlyWhenAsked)
{
    test::writeFileBytes(jobFile(), {});
    Database::closeKeptConnections();
    const QString named = QStringLiteral("The job database %1 holds no job list (0 bytes): it is empty, or no job "
                                         "database at all.\rMake a new empty job database in its place?")
                              .arg(QDir::toNativeSeparators(QFileInfo(jobFile()).absoluteFilePath()));
    dialogs->answerNext(answer::No);
    ASSERT_TRUE(readStartupSettings(appState()));
    ASSERT_EQ(dialogs->shown().size(), 1) << qPrintable(shownTexts().join(QLatin1Char('|')));
    EXPECT_TRUE(dialogs->lastText().startsWith(named)) << qPrintable(dialogs->lastText());
    EXPECT_EQ(dialogs->shown().first().buttons, Buttons::YesNo);
    EXPECT_TRUE(test::fileBytes(jobFile()).isEmpty()) << "written";
    EXPECT_TRUE(backups().isEmpty());

    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    ASSERT_TRUE(readStartupSettings(appState()));
    ASSERT_EQ(dialogs->shown().size(), 2) << qPrintable(shownTexts().join(QLatin1Char('|')));
    ASSERT_EQ(backups().size(), 1);
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("A new empty job database has been made: %1.\rThe file as it was is "
                                                  "kept as %2.")
                                       .arg(QDir::toNativeSeparators(jobFile()),
                                            QDir::toNativeSeparators(joinPath(programFolder(), backups().first()))));
    EXPECT_EQ(jobLayout(), jobstore::CurrentJobLayout);
    EXPECT_TRUE(jobstore::listJobs(jobFile()).isEmpty());

    dialogs->clear();
    ASSERT_TRUE(readStartupSettings(appState()));
    EXPECT_TRUE(dialogs->shown().isEmpty()) << qPrintable(shownTexts().join(QLatin1Char('|')));
}

// A conversion that start-up did not make (the file was in use then) is told by the program once,
// after the job routine that made it, naming the copy.
TEST_F(StartUp, AConversionByAJobRoutineIsToldOnceNamingTheCopy)
{
    ASSERT_TRUE(readStartupSettings(appState()));
    makeEarlierJobFile();
    tellJobRoutinesConversions();
    struct Untell {
        ~Untell() { jobstore::tellConversionsBy({}); }
    } untell;
    dialogs->clear();
    jobstore::listJobs(jobFile());
    jobstore::listJobs(jobFile());
    EXPECT_TRUE(dialogs->shown().isEmpty()) << "told in the middle of the routine";
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs->shown().size(), 1) << qPrintable(shownTexts().join(QLatin1Char('|')));
    ASSERT_EQ(backups().size(), 1);
    EXPECT_TRUE(dialogs->lastText().contains(QDir::toNativeSeparators(joinPath(programFolder(), backups().first()))))
        << qPrintable(dialogs->lastText());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs->shown().size(), 1);
}

// A job file that is no database at all is named with its folder, and left as it is.
TEST_F(StartUp, AJobFileOfRandomBytesIsNamedAndLeftAsItWas)
{
    const QByteArray bytes = test::randomBytes(16384, 25);
    test::writeFileBytes(jobFile(), bytes);
    dialogs->clear();
    ASSERT_TRUE(readStartupSettings(appState()));
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("Error loading program:  3343\rThe database LPROJECTS.MDB in %1 is damaged.\r"
                                         "It has not been changed. Repair it (Setup, Program Maintenance: Repair "
                                         "Project Database) or replace it with a sound copy.")
                              .arg(QDir::toNativeSeparators(QFileInfo(jobFile()).absolutePath()))});
    EXPECT_TRUE(test::fileBytes(jobFile()) == bytes) << "written";
    EXPECT_TRUE(backups().isEmpty());
}

TEST_F(StartUp, WithoutASettingsRecordItEndsEarly)
{
    using Spoil = std::function<void(const test::TempDataFolder &)>;
    const auto onSettingsOf = [](const test::TempDataFolder &f, const QString &sql) {
        Database::open(f.settingsDatabase(), OpenMode::Shared).execute(sql);
    };
    // Each message after its number says what happened to which file; a settings database
    // without its table is offered its rebuild (answered No), and what then fails on it is not
    // said again.
    using Messages = std::function<QStringList(const test::TempDataFolder &)>;
    const std::tuple<const char *, Spoil, Messages> cases[] = {
        {"Table1 without a row", [&](const auto &f) { onSettingsOf(f, QStringLiteral("DELETE FROM Table1")); },
         [](const auto &) { return QStringList{NoRecords}; }},
        {"no table Table1", [&](const auto &f) { onSettingsOf(f, QStringLiteral("DROP TABLE Table1")); },
         [](const test::TempDataFolder &f) {
             MissingParts missing;
             missing.tables = QStringList{QStringLiteral("Table1")};
             return QStringList{rebuildQuestion(f.settingsDatabase(), missing, factoryCopyForRun(dbfile::settings()))};
         }},
        {"no settings database", [](const auto &f) { QFile::remove(f.settingsDatabase()); },
         [](const test::TempDataFolder &f) {
             return QStringList{QStringLiteral("Error loading program:  3024\r")
                                    + failureExplanation(err::FileNotFound, f.file(QLatin1String(SettingsDatabaseName))),
                                NoRecords};
         }},
    };
    for (const auto &[what, spoil, expectedMessages] : cases) {
        SCOPED_TRACE(what);
        test::TempDataFolder fresh;
        spoil(fresh);
        const QStringList messages = expectedMessages(fresh);
        resetAppState();
        test::ScriptedDialogs boxes;
        AppState &state = appState();
        state.ProgramFolder = fresh.path();

        EXPECT_FALSE(readStartupSettings(state));
        QStringList shown;
        for (const test::ShownBox &box : boxes.shown()) {
            shown << box.text;
            EXPECT_TRUE(box.title.isEmpty() || box.buttons == Buttons::YesNo);
        }
        EXPECT_EQ(shown, messages) << shown.join('|').toStdString();
        for (const QString &member : settings::settingsFieldNames())
            EXPECT_TRUE(settings::settingsMember(state.Company, member).isEmpty()) << qPrintable(member);
        expectDuctSizesEmpty(state.DuctSizes);
        EXPECT_EQ(state.PrintTopMargin, 0);
    }
}

TEST_F(StartUp, ADataFolderThatDoesNotExistFallsBackToTheProgramFolder)
{
    setDataFolder(QStringLiteral("/no/such/folder/of/hestwick/"));
    {
        Database database = settingsDatabase();
        fillDuctSpec(database);
    }
    AppState &state = appState();
    ASSERT_TRUE(readStartupSettings(state));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, databaseErrorText(QStringLiteral("/no/such/folder/of/hestwick/")));
    EXPECT_TRUE(dialogs->shown()[0].text.contains(QDir::toNativeSeparators(QStringLiteral("/no/such/folder/of/hestwick"))));
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Database Error"));
    // The run works in the program folder; the settings keep the folder they name.
    EXPECT_EQ(state.dataFolder(), programFolder());
    EXPECT_EQ(state.Company.NetworkPath, QStringLiteral("/no/such/folder/of/hestwick/"));
    // The start goes on with the local databases.
    expectDuctSpecFilled(state.DuctSizes);
    EXPECT_EQ(state.PrintTopMargin, 180);
}

TEST_F(StartUp, DataFolderFailuresLeaveTheDuctSizesEmptyAndGoOn)
{
    QTemporaryDir dataFolder;
    const QString data = withTrailingSeparator(dataFolder.path());
    // The data folder's settings database without its table is offered its rebuild (No), and not
    // named again when its table is read.
    const QString dataSettings = joinPath(data, QStringLiteral("LINIFILE.MDB"));
    MissingParts noDuctSpec;
    noDuctSpec.tables = QStringList{QStringLiteral("DuctSpec")};
    const std::tuple<const char *, std::function<void(Database &)>, QStringList> cases[] = {
        {"DuctSpec without a row", [](Database &d) { d.execute(QStringLiteral("DELETE FROM DuctSpec")); },
         {QStringLiteral("Error loading program:  3021")}},
        {"no table DuctSpec", [](Database &d) { d.dropTable(QStringLiteral("DuctSpec")); },
         {rebuildQuestion(dataSettings, noDuctSpec, factoryCopyForRun(dbfile::settings()))}},
        {"data folder without a settings database", nullptr,
         {QStringLiteral("Error loading program:  3024\r")
          + failureExplanation(err::FileNotFound, joinPath(data, QStringLiteral("LINIFILE.MDB")))}},
    };
    for (const auto &[what, spoil, messages] : cases) {
        SCOPED_TRACE(what);
        QFile::remove(joinPath(data, QStringLiteral("LINIFILE.MDB")));
        if (spoil) {
            ASSERT_TRUE(QFile::copy(folder.settingsDatabase(), joinPath(data, QStringLiteral("LINIFILE.MDB"))));
            Database copy = Database::open(joinPath(data, QStringLiteral("LINIFILE.MDB")), OpenMode::Shared);
            spoil(copy);
        }
        setDataFolder(data);
        resetAppState();
        test::ScriptedDialogs boxes;
        AppState &state = appState();
        state.ProgramFolder = programFolder();

        ASSERT_TRUE(readStartupSettings(state));
        QStringList shown;
        for (const test::ShownBox &box : boxes.shown())
            shown << box.text;
        EXPECT_EQ(shown, messages) << shown.join('|').toStdString();
        EXPECT_EQ(state.Company.NetworkPath, data);
        expectDuctSizesEmpty(state.DuctSizes);
        EXPECT_EQ(state.PrintTopMargin, 180);
    }
}

TEST_F(StartUp, ADataFolderStoredWithoutItsClosingSeparatorStillFindsItsFiles)
{
    QTemporaryDir dataFolder;
    ASSERT_TRUE(QFile::copy(folder.settingsDatabase(), joinPath(dataFolder.path(), QStringLiteral("LINIFILE.MDB"))));
    {
        Database copy = Database::open(joinPath(dataFolder.path(), QStringLiteral("LINIFILE.MDB")));
        fillDuctSpec(copy);
    }
    setDataFolder(dataFolder.path());
    ASSERT_TRUE(readStartupSettings(appState()));
    EXPECT_TRUE(dialogs->shown().isEmpty()) << qPrintable(shownTexts().join(QLatin1Char('|')));
    EXPECT_EQ(appState().Company.NetworkPath, dataFolder.path());
    expectDuctSpecFilled(appState().DuctSizes);
}

// A damaged or empty settings database is left byte for byte as it was, whatever the start does
// with it, until the user repairs it or restores the defaults; one that is damaged is named with
// its folder, one whose settings cannot be read is reported.
TEST_F(StartUp, ADamagedOrEmptySettingsDatabaseIsNotWrittenAndNamedWhenDamaged)
{
    const QByteArray factory = test::fileBytes(folder.settingsDatabase());
    const auto flipped = [&](qsizetype from, qsizetype length) {
        QByteArray bytes = factory;
        for (qsizetype at = from; at < from + length; ++at)
            bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
        return bytes;
    };
    const QString damaged = QStringLiteral("Error loading program:  3343\rThe database LINIFILE.MDB in %1 is damaged.")
                                .arg(QDir::toNativeSeparators(QDir::cleanPath(folder.path())));
    const std::tuple<const char *, QByteArray, bool, bool> cases[] = {
        // what, bytes, any message, named damaged
        {"empty", QByteArray(), true, false},
        // The change counter no longer matches the header's record of it, so the size the
        // header gives is not believed; the settings still read.
        {"header counter and size", flipped(24, 8), false, false},
        {"header and schema", flipped(20, 200), true, true},
        {"second page", flipped(4096, 4096), true, true},
        // Pages the start does not read: the settings are read, and the damage named.
        {"middle", flipped(factory.size() / 2, 3000), true, true},
        {"end", flipped(factory.size() - 1000, 1000), true, true},
    };
    for (const auto &[what, bytes, reported, named] : cases) {
        SCOPED_TRACE(what);
        test::writeFileBytes(folder.settingsDatabase(), bytes);
        dialogs.reset();
        resetAppState();
        dialogs = std::make_unique<test::ScriptedDialogs>();
        appState().ProgramFolder = programFolder();
        resetWindows();
        startMainMenu();
        EXPECT_EQ(!dialogs->shown().isEmpty(), reported) << qPrintable(shownTexts().join(QLatin1Char('|')));
        EXPECT_EQ(!shownTexts().filter(damaged).isEmpty(), named) << qPrintable(shownTexts().join(QLatin1Char('|')));
        EXPECT_EQ(shownTexts().filter(damaged).size(), named ? 1 : 0) << "named once";
        EXPECT_TRUE(test::fileBytes(folder.settingsDatabase()) == bytes) << "written";
        EXPECT_EQ(test::filesIn(folder.path()).filter(QStringLiteral(".MDB")), dbfile::all());
    }
}

// A settings database of random bytes: the start names the file and its folder once, with the
// question of its rebuild from the factory copy (no "No records in initialization table!" after
// it); answered No, leaving Basic Setup, which saves the company data, writes nothing into it and
// says why; answered Yes at the next start, the factory copy takes its place, its bytes kept.
TEST_F(StartUp, ASettingsDatabaseOfRandomBytesIsNamedAtStartAndRebuiltOnlyOnYes)
{
    const QByteArray bytes = test::randomBytes(32768, 3343);
    test::writeFileBytes(folder.settingsDatabase(), bytes);
    const QString where = QDir::toNativeSeparators(QDir::cleanPath(folder.path()));
    const QString damaged = QStringLiteral("The database LINIFILE.MDB in %1 is damaged.").arg(where);
    const QString named = damaged + QStringLiteral("\rNothing is written into it until it is repaired (Setup, Program "
                                                   "Maintenance: Repair Program Data Database) or replaced by a sound copy.");
    dialogs->clear();
    startMainMenu();
    ASSERT_EQ(dialogs->shown().size(), 1) << qPrintable(shownTexts().join(QLatin1Char('|')));
    EXPECT_EQ(dialogs->shown()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(shownTexts()[0],
              QStringLiteral("Error loading program:  3343\r")
                  + rebuildQuestion(folder.settingsDatabase(), ProgramDataState{true, {}}, factoryCopyForRun(dbfile::settings())));
    EXPECT_TRUE(shownTexts()[0].contains("Rebuild it from the factory copy"));
    ASSERT_TRUE(mainMenu->isVisible());

    QTest::mouseClick(find<QPushButton>(mainMenu.get(), "Command8"), Qt::LeftButton);
    FormWindow *basic = windows().loaded(WindowName::BasicSetup);
    ASSERT_NE(basic, nullptr);
    dialogs->clear();
    find<QAction>(basic, "ExitBar")->trigger();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error saving company data:  3343\r") + named});
    EXPECT_TRUE(test::fileBytes(folder.settingsDatabase()) == bytes) << "written";

    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    AppState &state = appState();
    state.ProgramFolder = programFolder();
    ASSERT_TRUE(readStartupSettings(state));
    ASSERT_EQ(shownTexts().size(), 2) << qPrintable(shownTexts().join(QLatin1Char('|')));
    EXPECT_TRUE(shownTexts()[1].contains("was rebuilt from the factory copy")) << qPrintable(shownTexts()[1]);
    const QStringList copies = test::filesIn(folder.path()).filter(QStringLiteral("LINIFILE-backup-"));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(test::fileBytes(folder.file(copies.first())) == bytes);
    EXPECT_EQ(state.Company.CoName, QStringLiteral("Your Company Name"));
    EXPECT_EQ(state.PrintTopMargin, 180);
}

// A settings database damaged where the start's note of it cannot see (a page overwritten, its
// size and times as they were): the read that meets the damage names the file with Repair Program
// Data, and forgets the note, so that the next start checks the file and offers its rebuild.
TEST_F(StartUp, DamageTheNoteOfASoundFileCannotSeeIsCheckedAgainAtTheNextStart)
{
    const QString settingsFile = joinPath(programFolder(), dbfile::settings());
    const QList<int> pages = test::pagesOf(settingsFile, QStringLiteral("Table1"));
    ASSERT_FALSE(pages.isEmpty());
    test::damagePage(settingsFile, pages.first());
    CheckedFiles(programFolder()).noteSound(settingsFile); // as a start found it before the damage
    ASSERT_TRUE(CheckedFiles(programFolder()).unchangedSinceSound(settingsFile));

    dialogs->clear();
    EXPECT_FALSE(readStartupSettings(appState()));
    ASSERT_EQ(shownTexts().size(), 1) << qPrintable(shownTexts().join(QLatin1Char('|')));
    EXPECT_TRUE(shownTexts()[0].startsWith(QStringLiteral("Error loading program:  3343\r")));
    EXPECT_TRUE(shownTexts()[0].contains(QStringLiteral("Repair Program Data Database"))) << qPrintable(shownTexts()[0]);
    EXPECT_FALSE(CheckedFiles(programFolder()).unchangedSinceSound(settingsFile));

    dialogs->clear();
    readStartupSettings(appState());
    ASSERT_FALSE(shownTexts().isEmpty());
    EXPECT_EQ(shownTexts()[0],
              QStringLiteral("Error loading program:  3343\r")
                  + rebuildQuestion(settingsFile, ProgramDataState{true, {}}, factoryCopyForRun(dbfile::settings())));
}

// A design-data file cut short half-way (its first pages whole) is named as damaged at start with
// the offer of its rebuild: No leaves it byte for byte and the next start asks again; Yes
// rebuilds it, the readable tables carried over, and the default tables read again.
TEST_F(StartUp, ADesignDataFileCutShortIsOfferedItsRebuildAtEveryStartUntilRebuilt)
{
    const QString design = joinPath(programFolder(), dbfile::designData());
    QFile::resize(design, QFileInfo(design).size() / 2);
    const QByteArray cut = test::fileBytes(design);
    const QString question = QStringLiteral("Error loading program:  3343\r")
                             + rebuildQuestion(design, ProgramDataState{true, {}}, factoryCopyForRun(dbfile::designData()));
    for (int start = 0; start < 2; ++start) {
        dialogs->clear();
        ASSERT_TRUE(readStartupSettings(appState()));
        EXPECT_EQ(shownTexts(), QStringList{question});
        EXPECT_TRUE(test::fileBytes(design) == cut) << "written on No";
    }
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    ASSERT_TRUE(readStartupSettings(appState()));
    ASSERT_EQ(shownTexts().size(), 2);
    EXPECT_TRUE(shownTexts()[1].contains("was rebuilt from the factory copy"));
    EXPECT_TRUE(checkProgramData(design).sound());
    EXPECT_NO_THROW(settings::readDefaultTables(design, QStringLiteral("N")));

    // Found sound, it is noted; unchanged, the next start does not read it for the check.
    dialogs->clear();
    ASSERT_TRUE(readStartupSettings(appState()));
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_TRUE(CheckedFiles(programFolder()).unchangedSinceSound(design));
    EXPECT_TRUE(CheckedFiles(programFolder()).unchangedSinceSound(joinPath(programFolder(), dbfile::settings())));
}

// A job file of this layout without its table of change numbers (another program dropped it) is
// named at start with the offer to make it again: No leaves it; Yes makes it after a dated copy.
TEST_F(StartUp, AJobFileLackingAPartIsNamedAndGetsItBackOnYes)
{
    Database::open(jobFile()).execute(QStringLiteral("DROP TABLE JobChanges"));
    // A job without rooms is the repair's to give back: the start changes nothing stored.
    Database::open(jobFile()).execute(QStringLiteral("INSERT INTO Projects (JobNumber, Customername) VALUES (9, 'No Rooms')"));
    const QByteArray before = test::fileBytes(jobFile());
    MissingParts missing;
    missing.tables = QStringList{QStringLiteral("JobChanges")};
    dialogs->clear();
    ASSERT_TRUE(readStartupSettings(appState()));
    EXPECT_EQ(shownTexts(), QStringList{jobstore::missingJobPartsQuestion(jobFile(), missing)});
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Job Database"));
    EXPECT_TRUE(test::fileBytes(jobFile()) == before);

    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    ASSERT_TRUE(readStartupSettings(appState()));
    ASSERT_EQ(shownTexts().size(), 2);
    ASSERT_EQ(backups().size(), 1);
    EXPECT_EQ(shownTexts()[1], QStringLiteral("The job database %1 has what this version needs again:\r"
                                              "The table JobChanges (the jobs' change numbers) was missing: it was made "
                                              "again.\rThe file as it was is kept as %2.")
                                   .arg(QDir::toNativeSeparators(jobFile()),
                                        QDir::toNativeSeparators(joinPath(programFolder(), backups().first()))));
    EXPECT_TRUE(jobstore::missingJobParts(jobFile()).complete());
    EXPECT_EQ(Database::open(jobFile(), OpenMode::ReadOnly).openQuery(QStringLiteral("SELECT count(*) FROM Rooms")).field(0).integer(), 0);
}

// What an attempt killed after it had changed the file left is removed by the next start, and the
// copy it kept named: a conversion of the job file, a rebuild of the design data.
TEST_F(StartUp, AnAttemptKilledAfterItsChangeIsNamedByTheNextStart)
{
    const QString designFile = joinPath(programFolder(), dbfile::designData());
    struct Case {
        QString kind, file, change, told, title;
    } cases[] = {
        {"conversion", jobFile(), "INSERT INTO Projects (JobNumber, Customername) VALUES (77, 'Changed')",
         "The job database %1 was brought to this version's layout", "Job Database"},
        {"rebuild", designFile, "UPDATE DEFCONDITIONS SET C = '91' WHERE rowid = 1",
         "The database %1 was rebuilt from its factory copy", "Program Data"},
    };
    for (const Case &attempt : cases) {
        SCOPED_TRACE(attempt.kind.toStdString());
        const QString copy = leaveKilledAttempt(attempt.kind, attempt.file, attempt.change);
        dialogs->clear();
        ASSERT_TRUE(readStartupSettings(appState()));
        EXPECT_EQ(shownTexts(), QStringList{attempt.told.arg(QDir::toNativeSeparators(attempt.file))
                                            + QStringLiteral(" by a run of the program that was stopped before it "
                                                             "could say so.\rThe file as it was is kept as %1.")
                                                  .arg(QDir::toNativeSeparators(copy))});
        EXPECT_EQ(dialogs->shown().value(0).title, attempt.title);
        EXPECT_TRUE(test::notesBeside(attempt.file).isEmpty()) << "a note stays once told";
        QFile::remove(copy);
    }
}

// A named pipe under the job database's name (made by the user, or one the user may not write,
// whose open would wait for good) is named at start with what it is and what to do, and never
// opened: nor by the notice of a dead conversion whose note names it.
TEST_F(StartUp, APipeUnderTheJobDatabasesNameIsNamedAndNeverOpened)
{
    leaveKilledAttempt();
    Database::closeKeptConnections();
    test::makePipe(jobFile());
    for (const bool writable : {false, true}) {
        test::FaultyFileSystem files;
        if (!writable)
            files.writeProtect(jobFile()); // opened read-only, as by a user who may not write it
        test::PipeWatch watch({jobFile()});
        dialogs->clear();
        readStartupSettings(appState());
        EXPECT_FALSE(watch.stop()) << "the start waited on the pipe";
        EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error loading program:  3051\r") + notAFileText(jobFile(), FileKind::Pipe)})
            << qPrintable(shownTexts().join(QLatin1Char('|')));
        EXPECT_EQ(fileKindOf(jobFile()), FileKind::Pipe);
    }
}

// A design-data or settings file that is a link to /dev/null is named at start by its own name,
// once, never taken for an empty file to be rebuilt (which would write into the device).
TEST_F(StartUp, ALinkToADeviceUnderAProgramDataFilesNameIsNamedOnce)
{
    for (const QString &name : {dbfile::designData(), dbfile::settings()}) {
        const QString file = joinPath(programFolder(), name);
        const QString kept = file + QStringLiteral(".kept");
        ASSERT_TRUE(QFile::rename(file, kept));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), file));
        Database::closeKeptConnections();
        dialogs->clear();
        dialogs->answerNext(answer::Yes); // to a rebuild, were one offered
        readStartupSettings(appState());
        EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error loading program:  3051\r") + notAFileText(file, FileKind::Device)})
            << qPrintable(shownTexts().join(QLatin1Char('|')));
        EXPECT_FALSE(shownTexts().value(0).contains(QLatin1String("null in"))) << qPrintable(shownTexts().value(0));
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QFile::rename(kept, file));
    }
}

// A folder where SQLite keeps a database's journal or log ("LOADDATA.MDB-journal", "-wal") keeps the
// database from being opened whatever it holds: every start names what lies there and what to do,
// and leaves both as they are; once it is gone, the damage behind it is named with its rebuild.
TEST_F(StartUp, AFolderWhereADatabasesJournalLiesIsNamedAtEveryStart)
{
    const auto namedAtEveryStart = [&](const QString &file, const QString &suffix) {
        const QString name = QFileInfo(file).fileName();
        const QString where = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
        SCOPED_TRACE(qPrintable(name + suffix));
        const QByteArray bytes = test::fileBytes(file);
        ASSERT_TRUE(QDir().mkdir(file + suffix));
        for (int start = 0; start < 2; ++start) {
            Database::closeKeptConnections();
            dialogs->clear();
            readStartupSettings(appState());
            EXPECT_EQ(shownTexts(),
                      QStringList{QStringLiteral("Error loading program:  3051\r%1%2 in %3 is a folder, not a database "
                                                 "file: SQLite keeps what a write of %1 needs under that name, so %1 "
                                                 "cannot be opened while it lies there.\rMove it out of the folder (or "
                                                 "delete it), then try again. %1 itself has not been changed.")
                                      .arg(name, suffix, where)})
                << qPrintable(shownTexts().join(QLatin1Char('|')));
            EXPECT_TRUE(test::fileBytes(file) == bytes);
            EXPECT_EQ(fileKindOf(file + suffix), FileKind::Folder);
        }
        ASSERT_TRUE(QDir().rmdir(file + suffix));
    };
    namedAtEveryStart(jobFile(), QStringLiteral("-journal"));

    const QString design = joinPath(programFolder(), dbfile::designData());
    QFile::resize(design, QFileInfo(design).size() / 2);
    namedAtEveryStart(design, QStringLiteral("-journal"));
    namedAtEveryStart(design, QStringLiteral("-wal"));
    Database::closeKeptConnections();
    dialogs->clear();
    readStartupSettings(appState());
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error loading program:  3343\r")
                                        + rebuildQuestion(design, ProgramDataState{true, {}},
                                                          factoryCopyForRun(dbfile::designData()))})
        << qPrintable(shownTexts().join(QLatin1Char('|')));
}

// Copies that killed attempts were still writing (a rebuild's or Restore Defaults' beside the
// program data files, a save's or conversion's beside the job database) go at the next start
// beside every database it finds.
TEST_F(StartUp, KilledAttemptsPartCopiesGoBesideEveryDatabase)
{
    QStringList left;
    for (const QString &file : dbfile::all()) {
        left << QFileInfo(datedCopyName(joinPath(programFolder(), file), QDate(2026, 1, 2))).fileName()
                    + QStringLiteral(".incomplete-") + attemptMark().section('-', 0, -2) + QStringLiteral("-99999999-0123abcd");
        test::writeFileBytes(joinPath(programFolder(), left.last()), QByteArray(3000, 'x'));
    }
    dialogs->clear();
    ASSERT_TRUE(readStartupSettings(appState()));
    EXPECT_TRUE(shownTexts().isEmpty()) << qPrintable(shownTexts().join(QLatin1Char('|')));
    for (const QString &name : left)
        EXPECT_FALSE(QFileInfo::exists(joinPath(programFolder(), name))) << qPrintable(name);
}

// A program whose folder lacks a database, started for the first time: the message that ends it
// names the file and the folder it was looked for in, and no per-user folder is left behind.
TEST(StartUpFailure, AMissingDatabaseIsNamedWithItsFolderAndNoFolderIsLeft)
{
    test::TempDataFolder executableFolder;
    QFile::remove(executableFolder.designDatabase());
    QTemporaryDir user;
    const QString perUser = user.filePath(QStringLiteral("hestwick"));
    try {
        resolveProgramFolder(executableFolder.path(), perUser);
        ADD_FAILURE() << "the program folder was made ready";
    } catch (const AppError &error) {
        EXPECT_EQ(programFolderFailureText(error),
                  QStringLiteral("Error loading program:  3024\r"
                                 "The database LOADDATA.MDB was not found in %1.\r"
                                 "The program cannot start without its databases.")
                      .arg(QDir::cleanPath(executableFolder.path())));
    }
    EXPECT_FALSE(QFileInfo::exists(perUser));
}

TEST(StartUpThreads, TheIconReadAheadIsTheProgramIcon)
{
    ProgramIconReader reader(QStringLiteral(HK_FACTORY_DIR));
    const QIcon ahead = reader.icon();
    const QIcon read = programIcon(QStringLiteral(HK_FACTORY_DIR));
    ASSERT_EQ(ahead.availableSizes(), read.availableSizes());
    ASSERT_EQ(ahead.availableSizes().size(), 6);
    for (const QSize size : read.availableSizes())
        EXPECT_TRUE(ahead.pixmap(size).toImage() == read.pixmap(size).toImage()) << size.width();
    EXPECT_EQ(reader.icon().availableSizes(), read.availableSizes()); // asked again
}

// The program icon waits for the main menu's first painting, but never leaves a window of the
// start without it: a message box shown before the menu puts it on first.
class DeferredProgramIconTest : public ::testing::Test {
protected:
    void SetUp() override { QApplication::setWindowIcon(QIcon()); }
    void TearDown() override { QApplication::setWindowIcon(QIcon()); }

    static qsizetype applicationIconSizes() { return QApplication::windowIcon().availableSizes().size(); }

    hk::test::ScriptedDialogs boxes;
    DeferredProgramIcon deferred{QStringLiteral(HK_FACTORY_DIR), boxes};
};

TEST_F(DeferredProgramIconTest, AMessageOfTheStartHasTheIcon)
{
    EXPECT_EQ(deferred.show(QStringLiteral("Damaged"), QStringLiteral("Start"), Buttons::OK, Icon::Critical),
              answer::OK);
    EXPECT_EQ(applicationIconSizes(), 6);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Damaged"));
}

TEST_F(DeferredProgramIconTest, TheIconFollowsTheFirstPaintingOfTheWindow)
{
    QWidget window;
    window.resize(200, 100);
    bool painted = false;
    struct PaintSeen : QObject {
        bool *seen;
        explicit PaintSeen(bool *flag) : seen(flag) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                *seen = true;
            return false;
        }
    } paintSeen(&painted);
    window.installEventFilter(&paintSeen);
    window.show();
    bool paintedFirst = false;
    bool ran = false;
    deferred.applyAfterFirstPaint(&window, [&] {
        paintedFirst = painted;
        ran = true;
    });
    EXPECT_EQ(applicationIconSizes(), 0); // nothing waits for it before then
    QTRY_VERIFY(ran);
    EXPECT_TRUE(paintedFirst);
    EXPECT_EQ(applicationIconSizes(), 6);
    EXPECT_EQ(window.windowIcon().availableSizes().size(), 6);
}

TEST_F(DeferredProgramIconTest, AWindowNotShownGetsItFromTheEventLoop)
{
    QWidget hidden;
    bool ran = false;
    deferred.applyAfterFirstPaint(&hidden, [&] { ran = true; });
    EXPECT_FALSE(ran);
    QTRY_VERIFY(ran);
    EXPECT_EQ(applicationIconSizes(), 6);
}

TEST(StartUpThreads, TheFontDatabaseIsFilledBesideTheStart)
{
    {
        FontConfigurationReader configuration;
        const FontDatabaseFiller filler(configuration);
    }
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

namespace {

// The file system's answer for the folder tests, whoever runs them (root may write any file):
// everything may be written but the one path named.
QString g_readOnlyPath;
bool allButOneMayBeWritten(const QString &path)
{
    return g_readOnlyPath.isEmpty() || QDir::cleanPath(path) != QDir::cleanPath(g_readOnlyPath);
}

class ProgramFolderAtStart : public AppFixture {
protected:
    ~ProgramFolderAtStart() override { g_readOnlyPath.clear(); }
    QString settle() { return settleProgramFolder(portable.path(), perUser, allButOneMayBeWritten); }
    test::TempDataFolder portable;
    QTemporaryDir user;
    QString perUser = user.filePath(QStringLiteral("hestwick"));
};

} // namespace

// A portable folder that cannot be written: the program says once where it works from now on and
// why, and again once the folder may be written again.
TEST_F(ProgramFolderAtStart, AReadOnlyFolderIsNamedOncePerChange)
{
    g_readOnlyPath = QDir::cleanPath(portable.path());
    dialogs->clear();
    EXPECT_EQ(settle(), perUser + "/");
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts()[0].startsWith(QStringLiteral("The folder %1 cannot be written, so the program works in your own folder %2")
                                               .arg(QDir::toNativeSeparators(g_readOnlyPath), QDir::toNativeSeparators(perUser))))
        << shownTexts()[0].toStdString();
    dialogs->clear();
    EXPECT_EQ(settle(), perUser + "/");
    EXPECT_TRUE(shownTexts().isEmpty()) << "said once";

    g_readOnlyPath.clear();
    EXPECT_EQ(settle(), portable.path());
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts()[0].startsWith("The program works in " + QDir::toNativeSeparators(QDir::cleanPath(portable.path())) + " again"));
    dialogs->clear();
    EXPECT_EQ(settle(), portable.path());
    EXPECT_TRUE(shownTexts().isEmpty());
}

// A read-only job file in a folder that may be written is not copied away without the user's word:
// No works where it is (the file named, nothing copied), Yes works in the own folder, remembered.
TEST_F(ProgramFolderAtStart, AReadOnlyJobFileIsCopiedAwayOnlyOnTheUsersYes)
{
    g_readOnlyPath = portable.jobsDatabase();
    const QByteArray bytes = test::fileBytes(portable.jobsDatabase());
    dialogs->clear();
    EXPECT_EQ(settle(), portable.path());
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].buttons, Buttons::YesNoDefaultNo);
    EXPECT_TRUE(shownTexts()[0].startsWith("LPROJECTS.MDB in " + QDir::toNativeSeparators(QDir::cleanPath(portable.path())) + " is read-only"));
    EXPECT_FALSE(QFileInfo::exists(perUser)) << "nothing copied on No";

    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    EXPECT_EQ(settle(), perUser + "/");
    EXPECT_TRUE(test::fileBytes(joinPath(perUser, dbfile::jobs())) == bytes) << "the jobs go along";
    dialogs->clear();
    EXPECT_EQ(settle(), perUser + "/");
    EXPECT_TRUE(shownTexts().isEmpty()) << "the answer is remembered";
    EXPECT_TRUE(test::fileBytes(portable.jobsDatabase()) == bytes);
}

// A real read-only file, as an ordinary user meets it: the decision sees it. Root may write any
// file, so there the file system cannot show it and the case is skipped.
TEST(ProgramFolderChoice, ARealReadOnlyFileIsSeen)
{
    test::TempDataFolder portable;
    QFile::setPermissions(portable.jobsDatabase(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    if (QFileInfo(portable.jobsDatabase()).isWritable())
        GTEST_SKIP() << "run as root: a read-only file may still be written";
    const FolderChoice choice = chooseProgramFolder(portable.path());
    EXPECT_EQ(choice.reason, FolderReason::FileReadOnly);
    EXPECT_TRUE(isSameFile(choice.readOnly, portable.jobsDatabase()));
}

// An emptied design-data file or a settings table without a column is named at start with the
// offer to rebuild it from the factory copy; No leaves it byte for byte, Yes rebuilds it.
TEST_F(StartUp, ASettingsOrDesignDataFileLackingAPartIsOfferedItsRebuild)
{
    const QString design = joinPath(programFolder(), dbfile::designData());
    QFile::resize(design, 0);
    dialogs->clear();
    ASSERT_TRUE(readStartupSettings(appState()));
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_EQ(dialogs->shown()[0].buttons, Buttons::YesNo);
    EXPECT_TRUE(shownTexts()[0].startsWith(QStringLiteral("The database LOADDATA.MDB in %1 is empty")
                                               .arg(QDir::toNativeSeparators(QDir::cleanPath(programFolder())))))
        << shownTexts()[0].toStdString();
    EXPECT_EQ(test::fileBytes(design), QByteArray()) << "written on No";

    onSettings(QStringLiteral("ALTER TABLE DuctSpec DROP COLUMN RDSize5"));
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    dialogs->answerNext(answer::Yes);
    ASSERT_TRUE(readStartupSettings(appState()));
    const QStringList texts = shownTexts();
    ASSERT_GE(texts.size(), 4);
    EXPECT_TRUE(texts[0].contains("LINIFILE.MDB") && texts[0].contains("the column RDSize5 of DuctSpec")) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].contains("was rebuilt from the factory copy"));
    EXPECT_TRUE(texts[2].contains("LOADDATA.MDB"));
    EXPECT_TRUE(texts[3].contains("was rebuilt from the factory copy"));
    EXPECT_EQ(texts.size(), 4) << texts.join('|').toStdString();
    EXPECT_TRUE(missingParts(design, joinPath(QStringLiteral(HK_FACTORY_DIR), dbfile::designData())).complete());
}
namespace {

// A settings file another program holds: the start names it held, and the message the start ends
// with says why it found no record, naming the file.
TEST_F(StartUp, ASettingsFileHeldByAnotherProgramIsNamedToTheEnd)
{
    const QString settings = joinPath(programFolder(), dbfile::settings());
    auto holder = test::holdFileInChild(settings);
    ASSERT_TRUE(holder);
    dialogs->clear();
    const int waited = Database::busyTimeout();
    Database::setBusyTimeout(50); // the other program keeps it: waiting longer changes nothing
    EXPECT_FALSE(readStartupSettings(appState()));
    Database::setBusyTimeout(waited);
    holder->closeWriteChannel();
    EXPECT_TRUE(holder->waitForFinished(60000));
    const QStringList shown = shownTexts();
    ASSERT_EQ(shown.size(), 2) << qPrintable(shown.join(QLatin1Char('|')));
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Error loading program:  3045"))) << qPrintable(shown.first());
    EXPECT_TRUE(shown.last().startsWith(NoRecords + QLatin1Char('\r'))) << qPrintable(shown.last());
    EXPECT_TRUE(shown.last().contains(QStringLiteral("LINIFILE.MDB in %1").arg(QDir::toNativeSeparators(QDir::cleanPath(programFolder())))))
        << qPrintable(shown.last());
}

} // namespace
