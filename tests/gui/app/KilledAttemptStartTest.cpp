// What the start makes of what a rebuild, repair, conversion or restore killed before it could say
// what it did left: only the program's own note beside its own file, naming that file's own dated
// copy, is told or removes anything; whatever else a note names (as a hostile user plants it, or
// an earlier version left it in the temporary folder) is neither written, removed, waited on nor
// named; and the note outlives what empties the temporary folder.
#include "support/widgets/AppFixture.h"

#include "app/StartUp.h"
#include "platform/replacement/AttemptLeftovers.h"
#include "platform/replacement/ContentsReplacement.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/replacement/DatedCopy.h"
#include "platform/files/FilePaths.h"
#include "platform/replacement/KilledAttemptNote.h"
#include "support/ChildProcess.h"
#include "support/DatabaseFileTools.h"
#include "support/FaultyFileSystem.h"
#include "support/KilledAttemptNotes.h"
#include "support/PipeWatch.h"
#include "support/TempDataFolder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <sys/stat.h>

using namespace hk;
using namespace hk::app;
using Stage = hk::ChangeNoteText::Stage;

namespace {

const QString Untold = QStringLiteral("stopped before it could say so");

// A repair of the settings file in a child, as a run of the program killed during it.
int repairSettings(const QStringList &arguments)
{
    return test::runKilledAtStep(arguments, [](const QStringList &files) {
        ContentsChange change;
        change.kind = QStringLiteral("repair");
        change.purpose = QStringLiteral("the repair");
        change.edit = [](Database &file) { file.execute(QStringLiteral("UPDATE Table1 SET CoName = 'Repaired'")); };
        replaceContents(files.value(0), change);
    });
}
const test::ChildRoutineName RepairSettings("repair-settings", &repairSettings);

class KilledAttemptStart : public test::AppFixture {
protected:
    QString settingsFile() const { return joinPath(programFolder(), dbfile::settings()); }
    QString designFile() const { return joinPath(programFolder(), dbfile::designData()); }
    QString file(const QString &name) const { return joinPath(programFolder(), name); }
    QString temporary() const { return file(QStringLiteral("tmp")); }
    QString todaysCopyName(const QString &database) const { return datedCopyName(database, QDate::currentDate()); }

    // The note an earlier version kept in a dead attempt's private folder: file, copy, "made".
    void plantEarlierNote(const QString &kind, const QString &database, const QString &copy)
    {
        const QString left = QDir(temporary()).filePath(PrivateFolder::namePrefix(kind) + attemptMark().section('-', 0, -2)
                                                        + QLatin1Char('-') + QLatin1String(test::DeadProcess)
                                                        + QStringLiteral("-Ab12Cd"));
        QDir().mkpath(left);
        test::writeFileBytes(left + QStringLiteral("/CHANGE.TXT"), (database + "\n" + copy + "\nmade\n").toUtf8());
    }
    // A start; what it told of killed attempts.
    QStringList start()
    {
        Database::closeKeptConnections();
        dialogs->clear();
        readStartupSettings(appState());
        Database::closeKeptConnections();
        QStringList told = shownTexts();
        told.removeIf([](const QString &text) { return !text.contains(Untold); });
        return told;
    }
    QString toldOf(const QString &kind, const QString &database, const QString &copy) const
    {
        const QString done = kind == QLatin1String("rebuild") ? QStringLiteral("rebuilt from its factory copy")
                                                              : QStringLiteral("repaired");
        return QStringLiteral("The database %1 was %2 by a run of the program that was stopped before it could say "
                              "so.\rThe file as it was is kept as %3.")
            .arg(QDir::toNativeSeparators(database), done, QDir::toNativeSeparators(copy));
    }
    // Another machine's save into the settings file.
    void saveElsewhere() const
    {
        Database::open(settingsFile()).execute(QStringLiteral("UPDATE Table1 SET CoName = 'Saved elsewhere'"));
        Database::closeKeptConnections();
    }

    bool madeTemporary = QDir().mkpath(temporary());
    test::TemporaryFolderNamed named{temporary()};
};

// A note is the program's word about one of its own files only. What an earlier version's note
// in the temporary folder names (a user's thesis and its identical copy), and what a note beside
// a program file names beyond that file's own dated copy as the attempt made it, stays as it is,
// and nothing is told of it.
TEST_F(KilledAttemptStart, ANoteNamesOnlyItsOwnFilesOwnDatedCopy)
{
    const QString documents = file(QStringLiteral("Documents"));
    QDir().mkpath(documents);
    const QString thesis = documents + QStringLiteral("/thesis.db");
    const QString thesisCopy = documents + QStringLiteral("/thesis-copy.db");
    Database::create(thesis).execute(QStringLiteral("CREATE TABLE chapters (title TEXT)"));
    Database::closeKeptConnections();
    ASSERT_TRUE(QFile::copy(thesis, thesisCopy));
    const QByteArray thesisBytes = test::fileBytes(thesis);
    plantEarlierNote(QStringLiteral("rebuild"), thesis, thesisCopy);

    // Notes beside the settings file: the file as it was, so a copy of the attempt's own would go.
    const QByteArray before = test::fileBytes(settingsFile());
    const QString other = file(QStringLiteral("LPROJECTS-backup-2026-03-14.MDB"));
    test::writeFileBytes(other, before);
    const QString linked = file(QStringLiteral("LINIFILE-backup-2026-03-15.MDB"));
    ASSERT_EQ(::link(QFile::encodeName(other).constData(), QFile::encodeName(linked).constData()), 0);
    const QString replaced = file(QStringLiteral("LINIFILE-backup-2026-03-16.MDB"));
    test::writeFileBytes(replaced, before);
    struct Case {
        const char *what;
        QString copy;
        QString planted; // what the note was written of, when not the copy itself
    } cases[] = {
        {"a file elsewhere", thesisCopy, {}},
        {"a name climbing out of the folder", QStringLiteral("../Documents/thesis-copy.db"), thesisCopy},
        {"another file's dated copy", other, {}},
        {"a dated name of another file's copy, one of two links", linked, {}},
        {"a copy put in place of the one the attempt made", replaced, other},
    };
    for (const Case &planted : cases) {
        SCOPED_TRACE(planted.what);
        const QString path = test::plantKilledAttemptNote(settingsFile(), QStringLiteral("rebuild"),
                                                          planted.planted.isEmpty() ? planted.copy : planted.planted, true,
                                                          Stage::Copied, before);
        if (!planted.planted.isEmpty()) {
            // The note as written names the copy by the name given.
            std::optional<ChangeNoteText> note = readChangeNote(test::fileBytes(path));
            ASSERT_TRUE(note);
            note->copy = planted.copy.contains(QLatin1Char('/')) && !planted.copy.startsWith(programFolder())
                             ? planted.copy
                             : QFileInfo(planted.copy).fileName();
            test::writeFileBytes(path, changeNoteBytes(*note));
        }
        EXPECT_EQ(start(), QStringList());
        for (const QString &kept : {thesis, thesisCopy, other, linked, replaced})
            EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
    }
    EXPECT_EQ(test::fileBytes(thesis), thesisBytes);
    EXPECT_EQ(test::fileBytes(thesisCopy), thesisBytes);
    EXPECT_EQ(test::notesBeside(settingsFile()), QStringList()) << "a note that names nothing of its own stays";
}

// A note never makes the start open another program's database for writing: one in WAL mode keeps
// its header and every byte, and nothing is told of it, whatever its copy holds.
TEST_F(KilledAttemptStart, ANoteNeverMakesTheStartWriteAnotherProgramsDatabase)
{
    const QString theirs = file(QStringLiteral("theirs.db"));
    const QString theirCopy = file(QStringLiteral("theirs-backup-2026-03-14.db"));
    {
        Database db = Database::create(theirs);
        db.execute(QStringLiteral("CREATE TABLE t (x)"));
        db.execute(QStringLiteral("INSERT INTO t VALUES (1)"));
    }
    Database::closeKeptConnections();
    ASSERT_TRUE(QFile::copy(theirs, theirCopy));
    {
        Database db = Database::open(theirs);
        db.execute(QStringLiteral("PRAGMA journal_mode=WAL"));
        db.execute(QStringLiteral("INSERT INTO t VALUES (2)"));
    }
    Database::closeKeptConnections();
    const QByteArray theirBytes = test::fileBytes(theirs);
    ASSERT_EQ(theirBytes.mid(18, 2), QByteArray("\x02\x02", 2));
    plantEarlierNote(QStringLiteral("rebuild"), theirs, theirCopy);
    test::plantKilledAttemptNote(settingsFile(), QStringLiteral("rebuild"), theirCopy, true, Stage::Writing, "x");

    EXPECT_EQ(start(), QStringList());
    EXPECT_EQ(test::fileBytes(theirs), theirBytes);
    EXPECT_TRUE(QFileInfo::exists(theirCopy));
}

// A pipe under the dated name a dead rebuild of an empty design-data file noted for its copy is
// never opened: the start goes on and tells nothing of it.
TEST_F(KilledAttemptStart, APipeUnderANotedCopysNameNeverHoldsTheStart)
{
    test::writeFileBytes(designFile(), QByteArray());
    const QString pipe = todaysCopyName(designFile());
    test::makePipe(pipe);
    plantEarlierNote(QStringLiteral("rebuild"), designFile(), pipe);
    test::plantKilledAttemptNote(designFile(), QStringLiteral("rebuild"), pipe, true, Stage::Writing, QByteArray());
    test::PipeWatch watch({pipe});
    EXPECT_EQ(start(), QStringList());
    EXPECT_FALSE(watch.stop()) << "the start waited on the pipe";
    EXPECT_EQ(fileKindOf(pipe), FileKind::Pipe);
}

// The start tells of a killed attempt only once its write began: one killed before leaves the file
// as it was and no copy of its own, and a file another machine changed since is not called its
// doing (nor is a folder under the copy's name its copy). A write done is told whatever followed.
TEST_F(KilledAttemptStart, OnlyAWriteThatBeganIsTold)
{
    const QByteArray before = test::fileBytes(settingsFile());
    struct Case {
        const char *what;
        Stage stage;
        bool changed;   // the file as the attempt's write, or another machine's save, left it
        bool told;
        bool copyStays;
    } cases[] = {
        {"killed before its write", Stage::Copied, false, false, false},
        {"killed before its write, the file saved into since", Stage::Copied, true, false, false},
        {"killed during its write, which was taken back", Stage::Writing, false, false, false},
        {"killed during its write, which was whole", Stage::Writing, true, true, true},
        {"killed once its write was done", Stage::Done, true, true, true},
    };
    for (const Case &attempt : cases) {
        SCOPED_TRACE(attempt.what);
        test::writeFileBytes(settingsFile(), before);
        const QString copy = makeDatedCopy(Database::open(settingsFile(), OpenMode::ReadOnly), settingsFile());
        Database::closeKeptConnections();
        test::plantKilledAttemptNote(settingsFile(), QStringLiteral("rebuild"), copy, true, attempt.stage, before);
        if (attempt.changed)
            saveElsewhere();
        EXPECT_EQ(start(), attempt.told ? QStringList{toldOf(QStringLiteral("rebuild"), settingsFile(), copy)} : QStringList());
        EXPECT_EQ(QFileInfo::exists(copy), attempt.copyStays);
        EXPECT_EQ(test::notesBeside(settingsFile()), QStringList());
        QFile::remove(copy);
    }

    // As an earlier version noted a rebuild killed before its write, the file saved into since.
    test::writeFileBytes(settingsFile(), before);
    const QString copy = makeDatedCopy(Database::open(settingsFile(), OpenMode::ReadOnly), settingsFile());
    Database::closeKeptConnections();
    plantEarlierNote(QStringLiteral("rebuild"), settingsFile(), copy);
    saveElsewhere();
    EXPECT_EQ(start(), QStringList());
    QFile::remove(copy);

    // A folder under the copy's name is no copy of the attempt's.
    const QString folderCopy = todaysCopyName(settingsFile());
    QDir().mkpath(folderCopy);
    plantEarlierNote(QStringLiteral("rebuild"), settingsFile(), folderCopy);
    test::plantKilledAttemptNote(settingsFile(), QStringLiteral("rebuild"), folderCopy, true, Stage::Writing, before);
    EXPECT_EQ(start(), QStringList());
    EXPECT_TRUE(QFileInfo(folderCopy).isDir());
}

// A repair killed at each file operation in turn: the next start tells it exactly when the file
// was repaired, though the temporary folder was emptied meanwhile (as at a reboot) and another
// attempt of the same kind made its own private folder there first. The note beside the file is
// never wider than the file allows, and goes once the start has settled it.
TEST_F(KilledAttemptStart, AKilledAttemptIsToldThoughTheTemporaryFolderWasEmptied)
{
    ASSERT_EQ(::chmod(QFile::encodeName(settingsFile()).constData(), 0600), 0);
    const QByteArray before = test::fileBytes(settingsFile());
    const QString childTemporary = file(QStringLiteral("child-tmp"));
    const auto reset = [&] {
        for (const QString &name : test::filesIn(programFolder()))
            if (name.startsWith(QLatin1String("LINIFILE-backup-")) || name.startsWith(QLatin1String("LINIFILE.MDB.")))
                QFile::remove(file(name));
        QFile::remove(settingsFile() + QStringLiteral("-journal"));
        test::writeFileBytes(settingsFile(), before);
        QDir(childTemporary).removeRecursively();
        QDir().mkpath(childTemporary);
    };
    test::KilledSteps steps;
    steps.folder = programFolder();
    steps.temporary = childTemporary;
    int told = 0;
    const int ran = test::killEachStep(QStringLiteral("repair-settings"), {settingsFile()}, steps, reset, [&](bool finished, int) {
        if (finished)
            return;
        for (const QString &note : test::notesBeside(settingsFile())) {
            struct stat info {};
            ASSERT_EQ(::stat(QFile::encodeName(file(note)).constData(), &info), 0);
            EXPECT_EQ(info.st_mode & 0177, 0u) << "a note wider than its file: " << note.toStdString();
        }
        {
            const test::TemporaryFolderNamed childs(childTemporary);
            const PrivateFolder another(QStringLiteral("repair"), QStringLiteral("another attempt"));
        }
        QDir(childTemporary).removeRecursively();
        const QStringList said = start();
        const bool repaired = Database::open(settingsFile(), OpenMode::ReadOnly)
                                  .openQuery(QStringLiteral("SELECT CoName FROM Table1"))
                                  .field(0)
                                  .text()
                              == QLatin1String("Repaired");
        Database::closeKeptConnections();
        QStringList copies = test::filesIn(programFolder());
        copies.removeIf([](const QString &name) { return !name.startsWith(QLatin1String("LINIFILE-backup-")); });
        if (repaired) {
            ASSERT_EQ(copies.size(), 1);
            EXPECT_EQ(said, QStringList{toldOf(QStringLiteral("repair"), settingsFile(), file(copies.first()))});
            ++told;
        } else {
            EXPECT_EQ(said, QStringList()) << "told of a file as it was";
        }
        EXPECT_EQ(test::notesBeside(settingsFile()), QStringList()) << "a note stays once the start settled it";
    });
    EXPECT_GT(ran, 5);
    EXPECT_GT(told, 0) << "no kill came after the write";
}

} // namespace
