// Values the job cannot store, through the load worksheet: a box never takes more than the room
// table keeps, and a value so large that its room's results would not fit is refused where it is
// typed, so a job that was calculated can always be saved.
#include "OpenJobFixture.h"

#include "jobstore/RoomRows.h"
#include "support/JobDatabaseFixture.h"
#include "support/TempDataFolder.h"

#include <QTabWidget>
#include "support/widgets/OpenDocument.h"

namespace hk::test {
namespace {

class StorableValuesTest : public JobTest {
protected:
    void SetUp() override
    {
        JobTest::SetUp();
        AppState &state = appState();
        state.Company.NetworkPath = folder.path();
        test::fillHeader(test::jobDocument(), [&](auto &part) {
            part.CustomerName = QStringLiteral("Ann Smith");
            part.OptnButton = QStringLiteral("Normal");
        });
        test::jobDocument().setStatus(model::JobStatus::New);
    }
    // The save every worksheet runs: true when the job was written.
    bool saves()
    {
        dialogs->clear();
        const bool saved = test::saveOpenJob(test::jobDocument(), {}, dialogs->tell()).saved;
        EXPECT_EQ(saved, boxTexts().join(QLatin1Char('|')).contains(QStringLiteral("has been saved")))
            << boxTexts().join(QLatin1Char('|')).toStdString();
        return saved;
    }
    Room withInputs(Room room, std::vector<std::pair<const char *, const char *>> changed)
    {
        for (auto &[box, value] : room.inputs)
            for (const auto &[changedBox, changedValue] : changed)
                if (std::string(box) == changedBox)
                    value = changedValue;
        return room;
    }

    TempDataFolder folder;
};

TEST_F(StorableValuesTest, TheRoomNameBoxTakesNoMoreThanTheRoomTableKeepsAndTheJobSaves)
{
    const QString typed = QStringLiteral("Master bedroom over the garage, north side, with the bay window");
    ASSERT_GT(typed.size(), 50);
    Room room = living();
    const QByteArray name = typed.toUtf8();
    room.name = name.constData();
    enterAndCalculate(room);
    EXPECT_EQ(text("txtRoomName"), typed.left(40));
    EXPECT_EQ(test::jobRooms()[1].S, typed.left(40));
    EXPECT_TRUE(saves());
}

TEST_F(StorableValuesTest, ARoomDetailsBoxTakesNoMoreThanTheRoomTableKeeps)
{
    click("cmdDesignConditions");
    qobject_cast<QTabWidget *>(widget("SSTabConditions"))->setCurrentIndex(0);
    replace("txtInsideWinter", QStringLiteral("7000000000000000000000000000"));
    EXPECT_EQ(text("txtInsideWinter"), QStringLiteral("700000000000000000000"));
}

// Sizes of 999999 would give totals longer than their column; no room is that size, so Calculate
// refuses the first by its range, names the box and calculates nothing, and once the size is put
// right the room is calculated and the job saved.
TEST_F(StorableValuesTest, CalculateRefusesASizeWhoseResultsTheJobCannotStoreAndNamesItsBox)
{
    enterAndCalculate(living());
    click("cmdNextRoom");
    const QStringList totalsBefore = totals();
    const RoomList roomsBefore = test::jobRooms();

    const Room huge = withInputs(recRoom(), {{"txtRoomLength", "999999"}, {"txtRoomWidth", "999999"},
                                             {"txtWallHeight", "999999"}});
    enter(huge);
    dialogs->clear();
    click("ImgCalc");
    ASSERT_EQ(dialogs->shown().size(), 1) << boxTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogs->shown().first().title, QStringLiteral("Room Length"));
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("Room Length must be between 0 and 500."));
    EXPECT_EQ(QApplication::focusWidget(), widget("txtRoomLength"));
    EXPECT_TRUE(sheet->calculationDue());
    EXPECT_EQ(totals(), totalsBefore);
    EXPECT_EQ(test::jobRooms()[2].A, roomsBefore[2].A) << "nothing was stored";
    EXPECT_EQ(test::jobRooms()[1].GTHG, roomsBefore[1].GTHG);
    EXPECT_TRUE(jobstore::oversizeValues(test::jobRooms()).isEmpty()) << "the job could not be saved";

    replace("txtRoomLength", QStringLiteral("22"));
    replace("txtRoomWidth", QStringLiteral("16.25"));
    replace("txtWallHeight", QStringLiteral("7.5"));
    dialogs->clear();
    click("ImgCalc");
    EXPECT_TRUE(dialogs->shown().isEmpty()) << boxTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(sheet->calculationDue());
    EXPECT_NE(totals(), totalsBefore);
    EXPECT_TRUE(saves());
}

// Calculate checks what the room table would keep by the totals alone: no copy of the job, refused
// or calculated.
TEST_F(StorableValuesTest, CalculateCopiesTheJobNeverToCheckWhatTheFileKeeps)
{
    enterAndCalculate(living());
    click("cmdNextRoom");
    enter(recRoom());
    const std::uint64_t before = model::JobCopies::made();
    click("ImgCalc");
    EXPECT_FALSE(sheet->calculationDue());
    EXPECT_EQ(model::JobCopies::made(), before);
    replace("txtRoomLength", QStringLiteral("23"));
    click("ImgCalc");
    EXPECT_FALSE(sheet->calculationDue());
    EXPECT_EQ(model::JobCopies::made(), before);
}

// The same for a design value applied from Room Details: the room stays as it was, the panel open.
TEST_F(StorableValuesTest, ApplyingADesignValueWhoseResultsTheJobCannotStoreIsRefused)
{
    enterAndCalculate(living());
    const RoomRecord before = test::jobRooms()[1];
    dialogs->clear();
    click("cmdDesignConditions");
    qobject_cast<QTabWidget *>(widget("SSTabConditions"))->setCurrentIndex(2);
    replace("txtAirChangeFactor", QStringLiteral("99999999999999999999"));
    click("cmdCloseConditions2");
    ASSERT_TRUE(shown("PixDesign"));
    click("cmdThisRoomOnly");
    ASSERT_EQ(dialogs->shown().size(), 1) << boxTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("Air Change Factor (Air Change Per Hour) must be between 0 and 20."));
    EXPECT_TRUE(shown("PixDetail"));
    EXPECT_EQ(test::jobRooms()[1].ACF, before.ACF);
    EXPECT_EQ(test::jobRooms()[1].GTHG, before.GTHG);
    EXPECT_TRUE(saves());

    // Applied to all rooms, the change is refused as a whole, before any room changes.
    click("cmdCloseConditions2");
    ASSERT_TRUE(shown("PixDesign"));
    dialogs->clear();
    click("cmdApplyToAll");
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->lastText(), QStringLiteral("Air Change Factor (Air Change Per Hour) must be between 0 and 20."));
    EXPECT_TRUE(shown("PixDetail"));
    EXPECT_EQ(test::jobRooms()[1].GTHG, before.GTHG);
    EXPECT_TRUE(saves());
}

} // namespace
} // namespace hk::test
