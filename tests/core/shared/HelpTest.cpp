/*
 * Checks showHelp in three cases: the help file absent, present, and present with no viewer able
 * to open it. Each runs through the Help fixture's recording opener. Also checks that the shipped
 * help page has a heading for every window name.
 */
#include "HelpFixture.h"

#include "shared/WindowName.h"

#include <QFileInfo>

using namespace hk;
using hk::test::Help;

TEST_F(Help, MissingFileSaysSoWithoutTitleAndOpensNothing)
{
    // Without the file, showHelp returns false, opens no URL and shows one untitled OK message.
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
    // Comparing as QFileInfo lets different spellings of the same path match.
    EXPECT_EQ(QFileInfo(opened[0].toLocalFile()), QFileInfo(folder.filePath(QLatin1String(HelpFileName))));
    EXPECT_EQ(opened[0].fragment(), QStringLiteral("LoadCalc"));
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// The file is there, so it is not "not found": the user is told where it lies.
TEST_F(Help, ViewerThatCannotStartNamesTheFilesPlace)
{
    writeHelpFile();
    viewerWorks = false;
    // An empty topic still tries the viewer. The failure message ends with the file's absolute
    // path in native separators.
    EXPECT_FALSE(dialogs->telling(showHelp, QString()));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->lastText(),
              QStringLiteral("No program on this computer could show the help file.\r"
                             "You can open it by hand in a web browser:\r")
                  + QDir::toNativeSeparators(QFileInfo(folder.filePath(QLatin1String(HelpFileName))).absoluteFilePath()));
    EXPECT_TRUE(dialogs->shown()[0].title.isEmpty());
}

// F1 on a window opens the page at the window's name: every window has its section there.
TEST(HelpFile, ShippedPageHasATopicForEveryWindow)
{
    // The build defines HK_FACTORY_DIR as the folder that holds the shipped page.
    QFile file(QStringLiteral(HK_FACTORY_DIR "/") + QLatin1String(HelpFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the build puts the help page beside the executable";
    const QByteArray page = file.readAll();
    for (const WindowName window : allWindowNames()) {
        const QByteArray topic = nameOf(window).toLatin1();
        // Only an h2 with exactly this id counts, so the name appearing elsewhere in the text does
        // not satisfy the check.
        EXPECT_TRUE(page.contains("<h2 id=\"" + topic + '"')) << topic.constData();
    }
}
