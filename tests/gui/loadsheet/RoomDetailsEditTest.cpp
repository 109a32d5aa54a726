// What Room Details shows is the room and the values edited in it, never what its boxes happen
// to hold: an edit left unapplied is shown again and calculated; the parameter lists show the
// room's own choices.
#include "OpenJobFixture.h"
#include "loadsheet/RoomDetailsPanel.h"
#include "loadsheet/UFactorListPanel.h"
#include "shared/ClassicColour.h"
#include "shared/NumberText.h"
#include "shared/widgets/ControlProps.h"
#include "support/TempDataFolder.h"

#include <QTabWidget>
#include <QTableWidget>

namespace hk::test {
namespace {

using loadsheet::RoomParametersDialog;

class RoomDetailsEditTest : public JobTest {
protected:
    void SetUp() override
    {
        JobTest::SetUp();
        appState().ProgramFolder = data.path();
        enterAndCalculate(living());
        click("cmdNextRoom");
        enterAndCalculate(recRoom()); // the Rec Room is current
        lossBefore = test::jobRooms()[2].QW;
        test::jobDocument().markSaved(); // as saved
        dialogs->clear();
    }
    void openDetails(int tab)
    {
        click("cmdDesignConditions");
        ASSERT_TRUE(shown("PixDetail"));
        qobject_cast<QTabWidget *>(widget("SSTabConditions"))->setCurrentIndex(tab);
    }
    // Room Details closed, and the apply choice it offers cancelled with Escape: nothing applied.
    void closeWithoutApplying(int tab)
    {
        click(QStringLiteral("cmdCloseConditions%1").arg(tab).toLatin1().constData());
        ASSERT_TRUE(shown("PixDesign"));
        QTest::keyClick(widget("PixDesign"), Qt::Key_Escape);
        ASSERT_FALSE(shown("PixDesign"));
    }
    void pickUFactor(const char *list, int row)
    {
        click(list);
        QTableWidget *grid = sheet->roomDetails()->uFactors()->grid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 1)).center());
    }
    RoomRecord recRoomRecord() { return test::jobRooms()[2]; }

    TempDataFolder data;
    QString lossBefore;
};

// Each way a value is edited in Room Details, cancelled at the apply choice (Escape there): the
// edit is gone. The room keeps its value, the panel opened again shows the room's own value, and
// an edit made again and applied calculates the room with it.
TEST_F(RoomDetailsEditTest, AnEditCancelledAtTheApplyChoiceIsDroppedAndOneAppliedIsTaken)
{
    struct Case {
        const char *what;
        int tab;
        const char *box;
        QString RoomRecord::*member;
        std::function<void()> edit;
        const char *value;
    };
    const Case cases[] = {
        {"typed", 0, "txtInsideWinter", &RoomRecord::IW,
         [this] { replace("txtInsideWinter", QStringLiteral("75")); }, "75"},
        {"picked from a list", 1, "txtUFactorExposedWallB", &RoomRecord::U1B,
         [this] { pickUFactor("lstUfactorExposedWallB", 4); }, ".06"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = recRoomRecord().*c.member;
        ASSERT_NE(before, QLatin1String(c.value));
        openDetails(c.tab);
        c.edit();
        ASSERT_EQ(text(c.box), c.value);
        closeWithoutApplying(c.tab);
        EXPECT_EQ(recRoomRecord().*c.member, before) << "nothing applied";
        EXPECT_FALSE(sheet->roomChanged()) << "nothing left to calculate";

        openDetails(c.tab);
        EXPECT_EQ(text(c.box), before) << "the room's own value, not the cancelled edit";
        click(QStringLiteral("cmdCloseConditions%1").arg(c.tab).toLatin1().constData());
        EXPECT_FALSE(shown("PixDesign")) << "nothing to apply";

        openDetails(c.tab);
        c.edit();
        click(QStringLiteral("cmdCloseConditions%1").arg(c.tab).toLatin1().constData());
        ASSERT_TRUE(shown("PixDesign"));
        click("cmdThisRoomOnly");
        EXPECT_EQ(boxTexts(), QStringList{"The current room has been recalculated to "
                                          "reflect your temperature\\condition changes."});
        EXPECT_EQ(recRoomRecord().*c.member, c.value);
        EXPECT_NE(recRoomRecord().QW, lossBefore) << "calculated with the edited value";
        lossBefore = recRoomRecord().QW;
        dialogs->clear();
    }
}

// A Room Details edit cancelled at the apply choice never comes back: neither a later Calculate
// nor the save the question on leaving the job offers takes it into the room.
TEST_F(RoomDetailsEditTest, ACalculateOrSaveAfterACancelledEditKeepsTheRoomsOwnValues)
{
    struct Case {
        const char *what;
        std::function<void()> calculate;
    } const cases[] = {
        {"Calculate",
         [this] {
             replace("txtNumberPeople", QStringLiteral("6"));
             ASSERT_TRUE(sheet->calculationDue());
             click("ImgCalc");
         }},
        {"Yes to the question on leaving the job",
         [this] {
             replace("txtNumberPeople", QStringLiteral("5"));
             dialogs->answerNext(answer::Yes);
             sheet->mayDropJob();
         }},
    };
    const QString inside = recRoomRecord().IW;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        openDetails(0);
        replace("txtInsideWinter", QStringLiteral("75"));
        closeWithoutApplying(0);
        c.calculate();
        EXPECT_EQ(recRoomRecord().IW, inside);
        EXPECT_NE(recRoomRecord().QW, QString()) << "calculated";
        EXPECT_FALSE(sheet->roomChanged());
        openDetails(0);
        EXPECT_EQ(text("txtInsideWinter"), inside);
        click("cmdCloseConditions0");
        EXPECT_FALSE(shown("PixDesign")) << "nothing left to apply";
        dialogs->clear();
    }
}

// The apply choice shows its Cancel, which declines it as Escape does: the edit is dropped.
TEST_F(RoomDetailsEditTest, TheApplyChoiceShowsACancelThatDropsTheEdit)
{
    const QString inside = recRoomRecord().IW;
    openDetails(0);
    replace("txtInsideWinter", QStringLiteral("75"));
    click("cmdCloseConditions0");
    ASSERT_TRUE(shown("PixDesign"));
    QWidget *cancel = widget("cmdCancelApply");
    ASSERT_TRUE(cancel->isVisible());
    EXPECT_EQ(text("cmdCancelApply"), "Cancel");
    EXPECT_TRUE(widget("PixDesign")->rect().contains(cancel->geometry())) << "within the panel";
    click("cmdCancelApply");
    EXPECT_FALSE(shown("PixDesign"));
    EXPECT_EQ(recRoomRecord().IW, inside) << "nothing applied";
    EXPECT_FALSE(sheet->roomChanged());
    EXPECT_TRUE(dialogs->shown().isEmpty());
    openDetails(0);
    EXPECT_EQ(text("txtInsideWinter"), inside) << "the room's own value, not the cancelled edit";
}

// Escape closes Room Details as its Close does (offering the apply choice after an edit), and the
// room's note panel as its Close does.
TEST_F(RoomDetailsEditTest, EscapeClosesRoomDetailsAndTheNote)
{
    openDetails(0);
    QTest::keyClick(widget("txtInsideWinter"), Qt::Key_Escape);
    EXPECT_FALSE(shown("PixDetail"));
    EXPECT_FALSE(shown("PixDesign")) << "nothing edited, nothing to apply";

    openDetails(0);
    replace("txtInsideWinter", QStringLiteral("75"));
    QTest::keyClick(widget("txtInsideWinter"), Qt::Key_Escape);
    EXPECT_FALSE(shown("PixDetail"));
    EXPECT_TRUE(shown("PixDesign")) << "the edit is offered to apply";
    QTest::keyClick(widget("PixDesign"), Qt::Key_Escape);
    EXPECT_FALSE(shown("PixDesign"));

    click("CmdNote");
    ASSERT_TRUE(shown("PixNotes"));
    QTest::keyClick(widget("txtLoadNote"), Qt::Key_Escape);
    EXPECT_FALSE(shown("PixNotes"));
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// A room without choices of its own (one entered on the duct worksheet alone) shows none: the
// lists are not left with the choices of the room shown before it, nor does Room Details mark
// that room's rows, nor does OK give them to this room.
TEST_F(RoomDetailsEditTest, TheListsShowTheRoomsOwnChoicesNotThoseOfTheRoomShownBefore)
{
    {
        test::DocumentRoom first(test::jobDocument(), 1);
        first.DefaultFloor = first.DefaultRoof = first.DefaultOutsideTemp = QStringLiteral("na");
    }
    click("Command1");
    QListWidget *rooms = sheet->roomList();
    ASSERT_EQ(rooms->item(0)->text(), "Living");
    QTest::mouseClick(rooms->viewport(), Qt::LeftButton, {}, rooms->visualItemRect(rooms->item(0)).center());
    ASSERT_EQ(test::jobDocument().currentRoom(), 1);
    EXPECT_EQ(text("lblRoomParameters"), loadsheet::RoomParametersHint);
    for (QListWidget *list : {sheet->roomParam()->aboveCeiling(), sheet->roomParam()->belowFloor(),
                              sheet->roomParam()->walls()})
        EXPECT_TRUE(list->selectedItems().isEmpty()) << list->objectName().toStdString();

    openDetails(1);
    // The Rec Room's choices (conditioned space above and below, walls below grade) would mark these.
    for (const char *row : {"lblUFactors_9", "lblUFactors_2", "lblSummerTemp_1", "lblSummerTemp_9"})
        EXPECT_EQ(foreColour(widget(row)), classicColour(colour::ButtonText)) << row;
    click("cmdCloseConditions1");

    click("cmdParameters");
    click("CmdOKParameters");
    EXPECT_EQ(test::jobRooms()[1].DefaultFloor, "");
    EXPECT_EQ(text("lblRoomParameters"), loadsheet::RoomParametersHint);
}

// A pick in the dialog is the room's choice, shown again whenever the room is.
TEST_F(RoomDetailsEditTest, AChoiceIsTheRoomsAndShownAgainWithTheRoom)
{
    click("cmdParameters");
    pickRow("LstBelowFloor", 3);
    EXPECT_EQ(recRoomRecord().DefaultFloor, "Crawl Space Below") << "into the room at once";
    click("CmdOKParameters");
    click("ImgCalc");
    click("cmdPreviousRoom");
    EXPECT_EQ(RoomParametersDialog::listText(sheet->roomParam()->belowFloor()), "Concrete Slab Below") << "the Living's own";
    click("cmdNextRoom");
    EXPECT_EQ(RoomParametersDialog::listText(sheet->roomParam()->belowFloor()), "Crawl Space Below");
    EXPECT_EQ(RoomParametersDialog::listText(sheet->roomParam()->aboveCeiling()), "Conditioned Space Above");
    openDetails(0);
    EXPECT_EQ(foreColour(widget("lblSummerTemp_7")), classicColour(colour::Red)) << "the crawl space's row";
}

// Room Details and the parameter lists show the current room as the document holds it, whatever
// changed it (a command of the duct worksheet changes the document alone): its design values,
// its calculated values, the structure's totals and its choices follow at once.
TEST_F(RoomDetailsEditTest, ThePanelAndTheListsFollowTheDocumentsRoom)
{
    openDetails(3);
    model::JobDocument &document = test::jobDocument();
    model::Room changed = document.room(2);
    changed.numbers.IW = model::TypedNumber(QStringLiteral("68"));
    changed.floor = model::FloorChoice::CrawlSpace;
    changed.loads->QW = 1234.5f;
    document.setRoom(2, changed);
    EXPECT_EQ(text("txtInsideWinter"), "68");
    EXPECT_EQ(text("LblWinterHeatingLoadValue"), "1234");
    EXPECT_EQ(RoomParametersDialog::listText(sheet->roomParam()->belowFloor()), "Crawl Space Below");

    model::Room other = document.room(5);
    other.loads = model::RoomLoadResults{.BS = 1000.0f, .BL = 100.0f, .T = 0.01f};
    const int latent = text("lblGrandTotalLatent").toInt();
    document.setRoom(5, other);
    EXPECT_EQ(text("lblGrandTotalLatent").toInt(), latent + 100) << "the structure's totals follow any room";

    document.setCurrentRoom(1);
    EXPECT_EQ(text("txtInsideWinter"), document.room(1).numbers.IW.text());
    EXPECT_EQ(text("LblWinterHeatingLoadValue"),
              QString::number(qRound64(num::roundHalfEven(num::singleTextValue(document.room(1).loads->QW)))));
    EXPECT_EQ(RoomParametersDialog::listText(sheet->roomParam()->belowFloor()), "Concrete Slab Below")
        << "the Living's own";
}

// An edit belongs to the room it was made in: with another room current (as a step on the duct
// worksheet makes it) the panel shows that room's own values and nothing takes the edit into it.
TEST_F(RoomDetailsEditTest, AnEditIsTheRoomsItWasMadeIn)
{
    const QString livingInside = test::jobRooms()[1].IW;
    ASSERT_NE(livingInside, "75");
    openDetails(0);
    replace("txtInsideWinter", QStringLiteral("75"));
    ASSERT_EQ(sheet->editedRoom().numbers.IW.text(), "75");
    test::jobDocument().setCurrentRoom(1);
    EXPECT_EQ(text("txtInsideWinter"), livingInside);
    EXPECT_EQ(sheet->editedRoom().numbers.IW.text(), livingInside);
}

} // namespace
} // namespace hk::test
