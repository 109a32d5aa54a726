/*
 * Tests showHelp and the F1 key against a temporary program folder. SetUp points ProgramFolder
 * there and swaps the application's OpenUrl for a recorder whose result the test sets through
 * viewerWorks. Each test writes the help page only when it needs one, then reads the recorded URLs
 * and the scripted message boxes. The last test reads the shipped page from the build's factory
 * folder instead.
 */
#include "shared/AppState.h"
#include "shared/Help.h"
#include "shared/widgets/FormWindow.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace hk;

namespace {

class Help : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        dialogs = std::make_unique<test::ScriptedDialogs>();
        ASSERT_TRUE(folder.isValid());
        appState().ProgramFolder = folder.path() + QDir::separator();
        // Every URL asked for is recorded, and the return value reports whether a viewer started.
        appState().OpenUrl = [this](const QUrl &url) {
            opened.push_back(url);
            return viewerWorks;
        };
    }
    void TearDown() override { resetAppState(); }

    void writeHelpFile()
    {
        // A minimal page with one anchor, LoadCalc, is enough for showHelp to find the file.
        QFile file(folder.filePath(QLatin1String(HelpFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body><h2 id=\"LoadCalc\">Load Worksheet</h2></body></html>");
    }

    QTemporaryDir folder;
    std::unique_ptr<test::ScriptedDialogs> dialogs;
    QList<QUrl> opened;
    bool viewerWorks = true;
};

} // namespace

TEST_F(Help, MissingFileSaysSoWithoutTitleAndOpensNothing)
{
    // Without the file, showHelp returns false, opens nothing and shows one untitled OK box.
    EXPECT_FALSE(showHelp(QStringLiteral("LoadCalc")));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Help File Not Found"));
    EXPECT_EQ(dialogs->shown()[0].title, QString());
    EXPECT_EQ(dialogs->shown()[0].buttons, Buttons::OK);
}

TEST_F(Help, OpensTheProgramFoldersPageAtTheTopic)
{
    writeHelpFile();
    EXPECT_TRUE(showHelp(QStringLiteral("LoadCalc")));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].isLocalFile());
    // The paths are compared through QFileInfo, so separators and path form do not matter. The
    // topic travels as the URL fragment.
    EXPECT_EQ(QFileInfo(opened[0].toLocalFile()), QFileInfo(folder.filePath(QLatin1String(HelpFileName))));
    EXPECT_EQ(opened[0].fragment(), QStringLiteral("LoadCalc"));
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// The file is there, so it is not "not found": the user is told where it lies.
TEST_F(Help, ViewerThatCannotStartNamesTheFilesPlace)
{
    writeHelpFile();
    viewerWorks = false;
    // Even with an empty topic, a failed viewer gives false and names the absolute path in native
    // separators.
    EXPECT_FALSE(showHelp(QString()));
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->lastText(),
              QStringLiteral("No program on this computer could show the help file.\r"
                             "You can open it by hand in a web browser:\r")
                  + QDir::toNativeSeparators(QFileInfo(folder.filePath(QLatin1String(HelpFileName))).absoluteFilePath()));
    EXPECT_TRUE(dialogs->shown()[0].title.isEmpty());
}

TEST_F(Help, F1InAWindowOpensItsTopic)
{
    writeHelpFile();
    // The window's name is its default topic, so F1 opens LCustInfo until setHelpTopic changes it.
    FormWindow window(QStringLiteral("LCustInfo"));
    window.show();
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].fragment(), QStringLiteral("LCustInfo"));

    window.setHelpTopic(QStringLiteral("MainMenu"));
    window.showHelp(); // what a Help menu entry does
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1].fragment(), QStringLiteral("MainMenu"));
}

TEST(HelpFile, ShippedPageHasTheMainTopics)
{
    QFile file(QStringLiteral(HK_FACTORY_DIR "/") + QLatin1String(HelpFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the build puts the help page beside the executable";
    const QByteArray page = file.readAll();
    // Each listed topic must appear as an id attribute in the shipped page.
    for (const char *topic : {"MainMenu", "LCustInfo", "LoadCalc", "LSetup1", "LSetup4"})
        EXPECT_TRUE(page.contains(QByteArray("id=\"") + topic + '"')) << topic;
}
