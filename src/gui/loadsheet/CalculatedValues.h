#pragma once
// The Calculated Values tab: the room's loads item by item and three totals of the structure,
// and the red marking of the design values that the room's parameters select.

#include "shared/RoomRecord.h"

#include <QString>
#include <QStringList>
#include <span>

namespace hk::loadsheet {

enum class ShowWhen { Heading, NotZero, AboveOne, Tons, GrandLatent, GrandSensible, GrandHeatLoss };

struct CalculatedRow {
    const char *caption;
    const char *label; // objectName of the value label; empty for a heading
    QString RoomRecord::*member;
    ShowWhen when;
};
std::span<const CalculatedRow> calculatedRows();
// Twips from one row of the tab to the next.
inline constexpr int CalculatedRowStep = 285;

// The text a value label shows for a member of the current room.
QString calculatedValueText(const QString &memberText, ShowWhen when);

struct StructureTotals {
    QString latent, sensible, heatLoss;
};
// Sums the positive rounded BL and BS of slots 1 to 30, named or not; the heat loss is the job's
// total as kept (engine::keptTotalValues).
StructureTotals structureTotals(const RoomList &rooms);

// The row labels that the three parameter choices mark red ("lblUFactors_0", ...), in the order
// the choices are read: ceiling, floor, walls. A choice no row knows marks nothing.
QStringList selectedRowLabels(const QString &aboveCeiling, const QString &belowFloor,
                              const QString &walls);

// The labels that ResetLabelColors restores, in its order.
QStringList resettableRowLabels();

} // namespace hk::loadsheet
