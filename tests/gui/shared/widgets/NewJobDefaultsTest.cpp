// A new job's defaults read from a design-data file damaged where the start's stamp could not see
// it (its size and times as they were): the file is named with its state, its rebuild offered,
// and its stamp forgotten so that the next start checks it; rebuilt, the job takes its defaults.
#include "model/JobDocument.h"
#include "platform/program/CheckedFiles.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/FactoryCopies.h"
#include "platform/replacement/FactoryRebuild.h"
#include "platform/program/ProgramFolder.h"
#include "shared/AppState.h"
#include "shared/widgets/NewJobDefaults.h"
#include "support/DatabaseFileTools.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>

using namespace hk;

namespace {

class NewJobDefaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        appState().ProgramFolder = folder.path();
        dialogs = std::make_unique<test::ScriptedDialogs>();
    }
    void TearDown() override
    {
        dialogs.reset();
        resetAppState();
    }

    // A page of the default temperatures overwritten below the file system: the file's size and
    // times stay, and the start found it sound before.
    void damageUnseen(const QString &file)
    {
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
        const QList<int> pages = test::pagesOf(file, QStringLiteral("DEFTEMPERATURE"));
        ASSERT_FALSE(pages.isEmpty());
        test::damagePage(file, pages.first());
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
        CheckedFiles(folder.path()).noteSound(file);
        ASSERT_TRUE(CheckedFiles(folder.path()).unchangedSinceSound(file));
    }

    test::TempDataFolder folder;
    std::unique_ptr<test::ScriptedDialogs> dialogs;
};

TEST_F(NewJobDefaults, AFileDamagedUnseenIsNamedOfferedItsRebuildAndCheckedAgainAtTheNextStart)
{
    const QString design = folder.designDatabase();
    damageUnseen(design);

    model::JobDocument job;
    dialogs->answerNext(answer::No);
    EXPECT_FALSE(applyNewJobDefaults(job));
    ASSERT_EQ(dialogs->shown().size(), 2) << dialogs->lastText().toStdString();
    const QString told = dialogs->shown()[0].text;
    EXPECT_TRUE(told.contains(QStringLiteral("DEFTEMPERATURE"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("LOADDATA.MDB")) && told.contains(QStringLiteral("damaged")))
        << told.toStdString();
    EXPECT_EQ(dialogs->shown()[1].text,
              rebuildQuestion(design, ProgramDataState{true, {}}, factoryCopyForRun(dbfile::designData())));
    EXPECT_FALSE(CheckedFiles(folder.path()).unchangedSinceSound(design)) << "the next start checks it";
    EXPECT_TRUE(job.job().conditions.TM.isEmpty()) << "nothing of the damaged file was taken";

    // Rebuilt on Yes, the job takes the defaults.
    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    EXPECT_TRUE(applyNewJobDefaults(job)) << dialogs->lastText().toStdString();
    EXPECT_FALSE(job.job().conditions.TM.isEmpty());
}

} // namespace
