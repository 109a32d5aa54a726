#pragma once
// A fresh application state with recorded message boxes, recognisable duct size tables and
// helpers to put rooms into slots.

#include "engine/DuctSizing.h"
#include "engine/WorksheetViews.h"
#include "shared/AppState.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <memory>
#include <utility>

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace hk::engine {
inline void PrintTo(const DuctPair &pair, std::ostream *os)
{
    *os << '{' << pair.duct.toStdString() << ", " << pair.grille.toStdString() << '}';
}
inline void PrintTo(const ListEntry &entry, std::ostream *os)
{
    *os << '{' << entry.text.toStdString() << ", " << entry.itemData << '}';
}
} // namespace hk::engine

namespace hk::test {

using MemberTexts = std::initializer_list<std::pair<const char *, const char *>>;

// Sets members of a room record by name.
template <typename Members>
void setMembers(RoomRecord &room, const Members &members)
{
    for (const auto &[name, text] : members) {
        bool found = false;
        for (const auto &info : RoomRecord::members())
            if (QLatin1String(info.name) == QLatin1String(name)) {
                room.*info.member = QString::fromUtf8(text);
                found = true;
            }
        ASSERT_TRUE(found) << name;
    }
}

// Supply band k (0-based) has duct "<k+4> in" and grille "<k+10>x6"; return band k has duct
// "<k+6> in R" and grille "<k+12>x12".
inline DuctSizeTables recognisableDuctSizes()
{
    DuctSizeTables tables;
    for (int k = 0; k < DuctSizeTables::SupplyBands; ++k) {
        tables.SupplyDuctSizes[size_t(k)] = QStringLiteral("%1 in").arg(k + 4);
        tables.SupplyGrilleSizes[size_t(k)] = QStringLiteral("%1x6").arg(k + 10);
    }
    for (int k = 0; k < DuctSizeTables::ReturnBands; ++k) {
        tables.ReturnDuctSizes[size_t(k)] = QStringLiteral("%1 in R").arg(k + 6);
        tables.ReturnGrilleSizes[size_t(k)] = QStringLiteral("%1x12").arg(k + 12);
    }
    return tables;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        load = {};
        duct = {};
        options = {};
        dialogs = std::make_unique<ScriptedDialogs>();
        appState().DuctSizes = recognisableDuctSizes();
        // A CFM per ton in the box: sizing takes it from the room, not from the defaults.
        duct.txtDefaultCFM = QStringLiteral("400");
        duct.visible = true;
    }
    void TearDown() override
    {
        dialogs.reset();
        resetAppState();
    }

    RoomList &rooms() { return appState().Rooms; }
    RoomRecord &room(int slot) { return appState().Rooms[slot]; }

    std::unique_ptr<ScriptedDialogs> dialogs;
    engine::LoadWorksheetView load;
    engine::DuctWorksheetView duct;
    engine::QualityOptions options;
};

inline void setMembers(RoomRecord &room, MemberTexts members)
{
    setMembers<MemberTexts>(room, members);
}

} // namespace hk::test
