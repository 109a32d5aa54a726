// Files the program finds by bare name: pictures in the program folder, databases in the data
// folder. The program never changes its working directory, so these lookups must stand alone.
#include "platform/AppError.h"
#include "shared/AppState.h"
#include "shared/PictureFile.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hk;

namespace {

class ProgramFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        ASSERT_TRUE(folder.isValid());
        appState().ProgramFolder = folder.path() + QLatin1Char('/');
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("Bkgsky.bmp")), "BMP"));
    }
    void TearDown() override { resetAppState(); }

    QTemporaryDir folder;
};

} // namespace

TEST_F(ProgramFiles, APictureNameIsFoundInTheProgramFolderWhateverItsCase)
{
    EXPECT_EQ(picturePath(QStringLiteral("bkgSKY.BMP")), folder.filePath(QStringLiteral("Bkgsky.bmp")));
    EXPECT_EQ(readPicture(QStringLiteral("BKGSKY.bmp")).width(), 8);
}

TEST_F(ProgramFiles, ARelativePathCannotClimbOutOfTheProgramFolder)
{
    QTemporaryDir outside;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(outside.filePath(QStringLiteral("x.bmp")), "BMP"));
    const QString climbing = QDir(folder.path()).relativeFilePath(outside.filePath(QStringLiteral("x.bmp")));
    ASSERT_TRUE(climbing.startsWith(QStringLiteral("..")));

    EXPECT_TRUE(picturePath(climbing).isEmpty());
    try {
        readPicture(climbing);
        FAIL() << "a climbing path was read";
    } catch (const AppError &error) {
        EXPECT_EQ(error.number(), err::FileNotFoundOnDisk);
    }
    // An absolute path names its file on purpose and is read.
    EXPECT_EQ(readPicture(outside.filePath(QStringLiteral("x.bmp"))).width(), 4);
}

TEST_F(ProgramFiles, AnEmptyDataFolderMeansTheProgramFolder)
{
    appState().Company.NetworkPath.clear();
    EXPECT_EQ(appState().dataFile(QStringLiteral("LPROJECTS.MDB")), folder.path() + QStringLiteral("/LPROJECTS.MDB"));
    appState().Company.NetworkPath = QStringLiteral("/srv/jobs/");
    EXPECT_EQ(appState().dataFile(QStringLiteral("LoadData.Mdb")), QStringLiteral("/srv/jobs/LoadData.Mdb"));
    appState().Company.NetworkPath = QStringLiteral("/srv/jobs");
    EXPECT_EQ(appState().dataFile(QStringLiteral("LoadData.Mdb")), QStringLiteral("/srv/jobs/LoadData.Mdb"));
}
