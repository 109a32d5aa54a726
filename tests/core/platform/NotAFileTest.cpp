// Only a file is opened as a database. A named pipe, a device, a folder or a link to nothing under
// a database's name is named by the program's own name for the file, with what lies there and what
// to do, and never opened: a pipe's open would wait for its other end for good. Every case runs
// under a watch that ends an open waiting on a pipe after a bound, so a fault fails, never hangs.

#include "support/DatabaseFileTools.h"
#include "support/FaultyFileSystem.h"
#include "support/PipeWatch.h"
#include "support/TempDataFolder.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/replacement/FactoryRebuild.h"
#include "platform/files/FilePaths.h"
#include "platform/program/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace hk;

namespace {

QString factoryCopy(const QString &name)
{
    return joinPath(QStringLiteral(HK_FACTORY_DIR), name);
}

// What a failing call said: its number and explanation; 0 and nothing when it did not fail.
struct Refusal {
    int number = 0;
    QString explanation;
};

Refusal refusalOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const AppError &error) {
        return {error.number(), error.explanation()};
    }
    return {};
}

void makeLink(const QString &target, const QString &link)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
}

struct Planted {
    const char *name;
    FileKind kind;
    std::function<void(const QString &file, const QString &folder)> plant;
    const char *said; // what the words say lies there
};

const Planted Kinds[] = {
    {"a pipe", FileKind::Pipe, [](const QString &file, const QString &) { test::makePipe(file); },
     "is a named pipe (FIFO), not a database file"},
    {"a link to /dev/null", FileKind::Device, [](const QString &file, const QString &) { makeLink("/dev/null", file); },
     "is a link to /dev/null, a device, not a database file"},
    {"a folder", FileKind::Folder, [](const QString &file, const QString &) { QDir().mkpath(file); },
     "is a folder, not a database file"},
    {"a link to nothing", FileKind::DanglingLink,
     [](const QString &file, const QString &folder) { makeLink(joinPath(folder, "gone/LOADDATA.MDB"), file); },
     "is a link to "},
};

// Every way the database layer opens a file, and what reads a program data file's state, refuses
// what is no file, naming it as LOADDATA.MDB in its folder; nothing is written beside it.
TEST(NotAFile, TheDatabaseLayerNamesWhatLiesThereAndOpensNothing)
{
    for (const Planted &c : Kinds) {
        test::TempDataFolder folder;
        const QString file = folder.designDatabase();
        ASSERT_TRUE(QFile::remove(file));
        c.plant(file, folder.path());
        const QStringList before = test::filesIn(folder.path());
        const QString folderShown = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
        const QString words = notAFileText(file, c.kind);
        EXPECT_TRUE(words.startsWith(QStringLiteral("LOADDATA.MDB in %1 %2").arg(folderShown, QLatin1String(c.said))))
            << c.name << ": " << words.toStdString();
        EXPECT_TRUE(words.contains("\rPut the database file itself there in its place (from a backup), then try again."))
            << c.name << ": " << words.toStdString();
        EXPECT_FALSE(words.contains("null in")) << words.toStdString();

        test::PipeWatch watch({file});
        test::FaultyFileSystem files; // opens read-only, as for a file the user may not write
        files.writeProtect(file);
        const struct {
            const char *how;
            std::function<void()> call;
        } opens[] = {
            {"read-only", [&] { Database::open(file, OpenMode::ReadOnly); }},
            {"shared", [&] { Database::open(file, OpenMode::Shared); }},
            {"exclusive", [&] { Database::open(file, OpenMode::Exclusive); }},
            {"its pages", [&] { Database::openPages(file); }},
            {"its state", [&] { checkProgramData(file); }},
            {"rebuilt", [&] { rebuildFromFactory(file, factoryCopy(dbfile::designData())); }},
        };
        for (const auto &open : opens) {
            const Refusal refusal = refusalOf(open.call);
            EXPECT_EQ(refusal.number, err::CannotOpen) << c.name << ", " << open.how;
            EXPECT_EQ(refusal.explanation, words) << c.name << ", " << open.how;
        }
        EXPECT_FALSE(watch.stop()) << c.name << ": an open waited on the pipe";
        EXPECT_EQ(fileKindOf(file), c.kind) << c.name;
        EXPECT_EQ(test::filesIn(folder.path()), before) << c.name;
    }
}

// A factory copy that is no file is named as a factory copy that cannot serve, without a look
// inside it, and nothing is rebuilt from it: the damaged file stays as it was, no dated copy.
TEST(NotAFile, AFactoryCopyThatIsNoFileIsNamedAndNothingIsRebuiltFromIt)
{
    test::TempDataFolder folder;
    const QString design = folder.designDatabase();
    QFile::resize(design, QFileInfo(design).size() / 2);
    const QByteArray cut = test::fileBytes(design);
    const QString factoryFolder = folder.file("factory");
    ASSERT_TRUE(QDir().mkpath(factoryFolder));
    const QString pipe = joinPath(factoryFolder, dbfile::designData());
    test::makePipe(pipe);
    test::PipeWatch watch({pipe});

    const QString problem = factoryCopyProblem(pipe);
    EXPECT_EQ(problem, QStringLiteral("The factory copy %1, installed with the program, is a named pipe (FIFO), not a "
                                      "database file: no file can be rebuilt from it.\rReinstall the program to have a "
                                      "sound factory copy again, then try again.")
                           .arg(QDir::toNativeSeparators(pipe)));
    const Refusal refusal = refusalOf([&] { rebuildFromFactory(design, pipe); });
    EXPECT_EQ(refusal.number, err::CannotOpen);
    EXPECT_EQ(refusal.explanation, problem);
    EXPECT_FALSE(watch.stop()) << "an open waited on the pipe";
    EXPECT_TRUE(test::fileBytes(design) == cut);
    EXPECT_EQ(test::filesIn(folder.path()).filter("-backup-"), QStringList());
}

// A per-user folder is filled only from files: a pipe among the databases it would copy is named,
// and the folder is left unmade.
TEST(NotAFile, APerUserFolderIsNotFilledFromAPipe)
{
    test::TempDataFolder portable;
    QTemporaryDir user;
    const QString perUser = user.filePath("hestwick");
    test::makePipe(portable.jobsDatabase());
    test::PipeWatch watch({portable.jobsDatabase()});
    const Refusal refusal = refusalOf([&] { fillPerUserFolder(portable.path(), perUser); });
    EXPECT_FALSE(watch.stop()) << "the copy waited on the pipe";
    EXPECT_EQ(refusal.number, err::CannotOpen);
    EXPECT_EQ(refusal.explanation, notAFileText(portable.jobsDatabase(), FileKind::Pipe));
    EXPECT_TRUE(refusal.explanation.contains("Basic Setup (Network Path)")) << refusal.explanation.toStdString();
    EXPECT_FALSE(QFileInfo::exists(perUser));
    // Nor is the pipe taken for a read-only file to be copied away.
    EXPECT_EQ(chooseProgramFolder(portable.path(), [](const QString &path) { return !path.endsWith(dbfile::jobs()); }).reason,
              FolderReason::Executable);
}

} // namespace
