/*
 * Checks that HourglassCursor sets the wait shape as the application's override cursor only while
 * alive, removing it on normal exit and on exceptions, and that restoreNormalPointer clears nested
 * hourglasses so the later guard destructors leave none.
 */
#include "shared/HourglassCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace hk;

namespace {
bool hourglassShown()
{
    // The null check comes first because overrideCursor() returns null when no override is set.
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
}
} // namespace

TEST(HourglassCursor, ShownInsideTheScopeAndGoneOnEveryWayOut)
{
    {
        HourglassCursor hourglass;
        EXPECT_TRUE(hourglassShown());
    }
    EXPECT_FALSE(hourglassShown());

    EXPECT_THROW(
        {
            HourglassCursor hourglass;
            throw std::runtime_error("database failed");
        },
        std::runtime_error);
    EXPECT_FALSE(hourglassShown());
}

TEST(HourglassCursor, NormalPointerDropsEveryHourglassAndGuardsStaySafe)
{
    {
        HourglassCursor outer;
        HourglassCursor inner;
        restoreNormalPointer();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    } // the guards find nothing left to restore
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
