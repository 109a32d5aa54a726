// The road into a new job from the main menu: "Residential Load Calculation", the customer
// window, and the load worksheet filled with the defaults of the chosen quality.
#include "support/widgets/AppFixture.h"

#include "jobs/CustomerJobWindow.h"
#include "shared/widgets/PendingActionPair.h"
#include "loadsheet/LoadWorksheet.h"
#include "shared/widgets/CurrentWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "support/widgets/OpenDocument.h"

namespace hk::test {

namespace {

class ResidentialLoadCalculation : public AppFixture {
protected:
    void click(QWidget *window, const char *name)
    {
        QWidget *target = find<QWidget>(window, name);
        // An ASSERT here ends only this helper, not the calling test; a hidden widget fails the
        // test and is not clicked.
        ASSERT_TRUE(target->isVisible()) << name;
        // The click lands at the centre of the widget's own rect, so it falls inside the widget
        // whatever its size.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }
};

} // namespace

TEST_F(ResidentialLoadCalculation, ANewJobOpensOnTheWorksheetWithTheDefaultsOfItsQuality)
{
    app::MainMenu &menu = startMainMenu();
    click(&menu, "Command1");
    // One click on "Command1" is enough to have both the customer window and the worksheet loaded.
    auto *customer = qobject_cast<jobs::CustomerJobWindow *>(app::windows().loaded(WindowName::CustomerJob));
    auto *sheet = qobject_cast<loadsheet::LoadWorksheet *>(app::windows().loaded(WindowName::LoadWorksheet));
    ASSERT_NE(customer, nullptr);
    ASSERT_NE(sheet, nullptr);
    QApplication::setActiveWindow(customer);
    ASSERT_TRUE(customer->isVisible());
    EXPECT_FALSE(sheet->isEnabled()); // waits for a job
    EXPECT_EQ(CurrentWindow::name(), WindowName::LoadWorksheet);
    // The customer window sits 1675 twips right of and 825 twips below the worksheet's corner.
    EXPECT_EQ(customer->leftTwips(), sheet->leftTwips() + 1675);
    EXPECT_EQ(customer->topTwips(), sheet->topTwips() + 825);

    // A name is required.
    click(customer, "cmdCloseCustomerWindow");
    // Closing while the name box is still empty shows this message; the count checked at the end
    // shows it is the only one.
    EXPECT_EQ(dialogs->shown().back().text, QStringLiteral("A Customer Name is required."));

    auto *name = find<QLineEdit>(customer, "txtCustomername");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Lund"));
    // Choosing "Best" here is what the quality and the 110 attic temperature checked below depend
    // on.
    click(customer, "optnBest");
    click(customer, "ImgGotoWorksheet");

    EXPECT_FALSE(customer->isVisible());
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(sheet->isEnabled());
    EXPECT_EQ(test::jobDocument().status(), model::JobStatus::New);
    EXPECT_EQ(test::openJob().quality, model::ConstructionQuality::Best);
    EXPECT_EQ(test::openJob().conditions.TR, QStringLiteral("110")); // attic temperature, "Best" column
    // The room at index 1 takes the same TR as the job's conditions.
    EXPECT_EQ(test::jobRooms()[1].TR, QStringLiteral("110"));
    EXPECT_EQ(find<QLabel>(sheet, "lbLloadCalcTitle")->text(), QStringLiteral("Load Calculation Worksheet for Lund"));
    EXPECT_TRUE(sheet->parametersPair()->isPending());
    // Going to the worksheet with a name given adds no message.
    EXPECT_EQ(dialogs->shown().size(), 1);
}

} // namespace hk::test
