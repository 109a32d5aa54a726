// The default design data window's U-factor lists as the user meets them: a button for each
// list, each showing a list of its own, the walls first; the tables the load worksheet's
// U-factor buttons show, no more and no fewer; and what each gives from the design data: a
// construction on every line with a U-factor a U-factor box takes.

#include "loadsheet/RoomDetailsTable.h"
#include "settings/DesignData.h"
#include "setup/defaults/UFactorReferenceLists.h"
#include "shared/NumberText.h"
#include "shared/ValueRanges.h"
#include "support/TempDataFolder.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace hk;
using namespace hk::setup;
using hk::test::TempDataFolder;

namespace {

QString tableKey(const char *table)
{
    return QString::fromLatin1(table).toLower(); // table names are matched without regard to case
}

TEST(UFactorReferenceLists, EachButtonShowsAListOfItsOwnTheWallsFirst)
{
    const std::span<const UFactorReferenceList> lists = uFactorReferenceLists();
    QSet<QString> buttons, captions, titles, tables;
    for (const UFactorReferenceList &list : lists) {
        SCOPED_TRACE(list.button);
        buttons.insert(QLatin1String(list.button));
        captions.insert(QLatin1String(list.caption));
        titles.insert(QLatin1String(list.title));
        tables.insert(tableKey(list.table));
        EXPECT_TRUE(QLatin1String(list.button).startsWith(QLatin1String("lst"), Qt::CaseInsensitive));
        EXPECT_FALSE(QLatin1String(list.caption).isEmpty());
        EXPECT_TRUE(QLatin1String(list.title).startsWith(QLatin1String("U-factors for ")));
    }
    for (const QSet<QString> *distinct : {&buttons, &captions, &titles, &tables})
        EXPECT_EQ(distinct->size(), qsizetype(lists.size()));
    // Every activation shows the first: the list the load worksheet offers for exposed walls.
    ASSERT_FALSE(lists.empty());
    for (const loadsheet::UFactorList &offered : loadsheet::uFactorLists())
        if (QLatin1String(offered.button) == QLatin1String("lstUfactorExposedWallsA")) {
            EXPECT_EQ(tableKey(lists[0].table), tableKey(offered.table));
        }
}

TEST(UFactorReferenceLists, TheLoadWorksheetShowsTheSameTables)
{
    QSet<QString> setup, load;
    for (const UFactorReferenceList &list : uFactorReferenceLists())
        setup.insert(tableKey(list.table));
    for (const loadsheet::UFactorList &list : loadsheet::uFactorLists())
        load.insert(tableKey(list.table));
    EXPECT_EQ(setup, load);
}

TEST(UFactorReferenceLists, EveryListGivesConstructionsWithTheirUFactors)
{
    TempDataFolder folder;
    for (const UFactorReferenceList &list : uFactorReferenceLists()) {
        SCOPED_TRACE(list.table);
        Notices told;
        const QList<QStringList> rows = settings::readReferenceList(
            folder.designDatabase(), QLatin1String(list.table), QStringLiteral("U-factor list"), QStringLiteral("U-Factors"), told);
        EXPECT_TRUE(told.isEmpty()) << told.first().text.toStdString();
        EXPECT_FALSE(rows.isEmpty());
        for (const QStringList &row : rows) {
            ASSERT_EQ(row.size(), 3) << row.join(" | ").toStdString(); // insulation, construction, U-factor
            EXPECT_FALSE(row.at(1).trimmed().isEmpty()) << row.join(" | ").toStdString();
            // The load worksheet takes the third column, trimmed, into a U-factor box.
            const std::optional<double> uFactor = num::tryToDouble(row.at(2).trimmed());
            ASSERT_TRUE(uFactor.has_value()) << row.join(" | ").toStdString();
            EXPECT_TRUE(inRange(ValueKind::UFactor, *uFactor)) << row.join(" | ").toStdString();
            EXPECT_GT(*uFactor, 0.0) << row.join(" | ").toStdString();
        }
    }
}

} // namespace
