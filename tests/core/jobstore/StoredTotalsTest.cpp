// The structure totals as numbers, as a job's rows keep them: what every reader of the totals
// takes, the same number the strict reading of the stored text gives, for rows the program wrote
// and for rows written otherwise.

#include "engine/EngineFixture.h"
#include "engine/CalculateRoom.h"
#include "model/KeptTotals.h"
#include "jobstore/StoredTotals.h"
#include "shared/NumberText.h"

using namespace hk;
using namespace hk::engine;
using namespace hk::jobstore;
using namespace hk::test;

namespace {

class KeptTotalValues : public EngineTest {
protected:
    // Rooms 1..count calculated; room n is called "Room n" and sized n.
    void calculated(int count)
    {
        for (int slot = 1; slot <= count; ++slot) {
            calculableRoom(room(slot), QStringLiteral("Room %1").arg(slot), slot);
            document.setCurrentRoom(static_cast<std::int16_t>(slot));
            ASSERT_EQ(dialogs->telling(CalculateRoom, document), CalculateOutcome::Calculated);
        }
    }
    // Each total is what the strict reading of slot 1's stored text gives, none for no number.
    void expectTheStoredReadings() { expectTheStoredReadings(rooms()); }
    void expectTheStoredReadings(const RoomList &rows)
    {
        const TotalValues values = keptTotalValues(rows);
        const RoomRecord &kept = rows[1];
        EXPECT_EQ(values.gain, num::tryToDouble(kept.GTHG)) << kept.GTHG.toStdString();
        EXPECT_EQ(values.loss, num::tryToDouble(kept.GTHL)) << kept.GTHL.toStdString();
        EXPECT_EQ(values.tons, num::tryToDouble(kept.GTTONS)) << kept.GTTONS.toStdString();
        EXPECT_EQ(values.hydronic, num::tryToDouble(kept.GTHHEAT)) << kept.GTHHEAT.toStdString();
    }
};

TEST_F(KeptTotalValues, AreTheNumbersOfTheTotalsTheProgramStores)
{
    for (int count : {1, 2, 7}) {
        SCOPED_TRACE(count);
        SetUp();
        calculated(count);
        ASSERT_FALSE(room(1).GTHL.isEmpty());
        expectTheStoredReadings();
        // Worked out from the rooms: the totals shown are these numbers in the kept patterns.
        const TotalValues values = keptTotalValues(rooms());
        ASSERT_TRUE(values.gain && values.loss && values.tons && values.hydronic);
        EXPECT_EQ(num::format(*values.gain, QStringLiteral("######,###")), jobstore::keptTotals(document.job()).gain);
        EXPECT_EQ(num::format(*values.loss, QStringLiteral("######,###")), jobstore::keptTotals(document.job()).loss);
        EXPECT_EQ(num::format(*values.tons, QStringLiteral("#.###")), jobstore::keptTotals(document.job()).tons);
        EXPECT_EQ(num::format(*values.hydronic, QStringLiteral("######,###.00")), jobstore::keptTotals(document.job()).hydronic);
    }
}

// A job's totals (the printed job's) are those its rows keep, worked out from its rooms alone.
TEST_F(KeptTotalValues, OfAJobAreTheNumbersItsRowsKeep)
{
    for (int count : {0, 1, 2, 7}) {
        SCOPED_TRACE(count);
        SetUp();
        room(1).S = QStringLiteral("Den");
        calculated(count);
        const TotalValues rows = keptTotalValues(rooms());
        model::Job typed;
        jobstore::takeRoomRecords(typed, rooms());
        const TotalValues job = keptTotalValues(typed);
        EXPECT_EQ(job.gain, rows.gain);
        EXPECT_EQ(job.loss, rows.loss);
        EXPECT_EQ(job.tons, rows.tons);
        EXPECT_EQ(job.hydronic, rows.hydronic);
        EXPECT_EQ(bool(job.loss), count > 0);
    }
}

TEST_F(KeptTotalValues, AreNoneBeforeARoomIsCalculated)
{
    room(1).S = QStringLiteral("Den");
    const TotalValues values = keptTotalValues(rooms());
    EXPECT_FALSE(values.gain || values.loss || values.tons || values.hydronic);
}

// Rows the rooms do not explain print what they store: a total kept on rooms without results, a
// total left from before a room was cleared, a total that is no number.
TEST_F(KeptTotalValues, ATotalTheRoomsDoNotExplainIsReadAsStored)
{
    const struct {
        const char *label;
        const char *gain, *loss, *tons, *hydronic;
    } cases[] = {{"thousands", "23,456", "48,000", "1.955", "1,234.50"},
                 {"no numbers", "n/a", "", "x", "--"},
                 {"beyond a single", "1E+39", "-5", "0", ".00"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        room(1).S = QStringLiteral("Den");
        RoomList rows = rooms();
        jobstore::storeTotals(rows, {QString::fromLatin1(c.gain), QString::fromLatin1(c.loss),
                                     QString::fromLatin1(c.tons), QString::fromLatin1(c.hydronic)});
        expectTheStoredReadings(rows);
    }

    // Calculated, then a room cleared without a calculation: the rows keep the three rooms' totals.
    SetUp();
    calculated(3);
    const QString threeRooms = room(1).GTHL;
    RoomList rows = rooms();
    rows[2].S.clear();
    ASSERT_NE(keptTotals(rows).loss, threeRooms);
    expectTheStoredReadings(rows);
    EXPECT_EQ(num::format(*keptTotalValues(rows).loss, QStringLiteral("######,###")), threeRooms);
}

} // namespace
