// F1 in a window, and a Help menu entry, open the window's topic.

#include "shared/HelpFixture.h"
#include "shared/widgets/FormWindow.h"

#include <QApplication>
#include <QTest>

using namespace hk;
using hk::test::Help;

TEST_F(Help, F1InAWindowOpensItsTopic)
{
    writeHelpFile();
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
