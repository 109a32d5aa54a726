#include "platform/widgets/HourglassCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QList>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace hk;

namespace {
bool hourglassShown()
{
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

// A box shown in the middle of long work comes with the normal pointer; the work's hourglasses
// come back after it, and go on every way out as before.
TEST(HourglassCursor, WhatIsToldMeanwhileShowsTheNormalPointer)
{
    QList<bool> hourglassWhenTold;
    const Tell told = withNormalPointer([&](const Notice &) { hourglassWhenTold << hourglassShown(); });
    {
        HourglassCursor outer;
        HourglassCursor inner;
        told(Notice{QStringLiteral("Job 4 has been saved")});
        EXPECT_TRUE(hourglassShown());
        {
            const NormalPointer asking;
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        }
        EXPECT_TRUE(hourglassShown());
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    told(Notice{QStringLiteral("No hourglass up")});
    EXPECT_EQ(hourglassWhenTold, (QList<bool>{false, false}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
