#include "HelpFixture.h"

#include <QFileInfo>

using namespace hk;
using hk::test::Help;

TEST_F(Help, MissingFileSaysSoWithoutTitleAndOpensNothing)
{
    EXPECT_FALSE(dialogs->telling(showHelp, QStringLiteral("LoadCalc")));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Help File Not Found"));
    EXPECT_EQ(dialogs->shown()[0].title, QString());
    EXPECT_EQ(dialogs->shown()[0].buttons, Buttons::OK);
}

TEST_F(Help, OpensTheProgramFoldersPageAtTheTopic)
{
    writeHelpFile();
    EXPECT_TRUE(dialogs->telling(showHelp, QStringLiteral("LoadCalc")));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_EQ(QFileInfo(opened[0].toLocalFile()), QFileInfo(folder.filePath(QLatin1String(HelpFileName))));
    EXPECT_EQ(opened[0].fragment(), QStringLiteral("LoadCalc"));
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// The file is there, so it is not "not found": the user is told where it lies.
TEST_F(Help, ViewerThatCannotStartNamesTheFilesPlace)
{
    writeHelpFile();
    viewerWorks = false;
    EXPECT_FALSE(dialogs->telling(showHelp, QString()));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->lastText(),
              QStringLiteral("No program on this computer could show the help file.\r"
                             "You can open it by hand in a web browser:\r")
                  + QDir::toNativeSeparators(QFileInfo(folder.filePath(QLatin1String(HelpFileName))).absoluteFilePath()));
    EXPECT_TRUE(dialogs->shown()[0].title.isEmpty());
}

TEST(HelpFile, ShippedPageHasTheMainTopics)
{
    QFile file(QStringLiteral(HK_FACTORY_DIR "/") + QLatin1String(HelpFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the build puts the help page beside the executable";
    const QByteArray page = file.readAll();
    for (const char *topic : {"MainMenu", "LCustInfo", "LoadCalc", "LSetup1", "LSetup4"})
        EXPECT_TRUE(page.contains(QByteArray("id=\"") + topic + '"')) << topic;
}
