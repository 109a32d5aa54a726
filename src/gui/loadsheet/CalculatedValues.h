#pragma once
// The Calculated Values tab: the room's loads item by item and three totals of the structure,
// and the red marking of the design values that the room's parameters select.

#include "model/Job.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace hk::loadsheet {

enum class ShowWhen { Heading, NotZero, AboveOne, Tons, GrandLatent, GrandSensible, GrandHeatLoss };

struct CalculatedRow {
    const char *caption;
    const char *label; // objectName of the value label; empty for a heading
    model::StoredNumber model::RoomLoadResults::*member; // nullptr for a heading and a structure total
    ShowWhen when;
};
std::span<const CalculatedRow> calculatedRows();
// Twips from one row of the tab to the next.
inline constexpr int CalculatedRowStep = 285;

// The text a value label shows for a result of the current room, read as the job keeps it (its
// standard text's number); none before the room's loads are worked out.
QString calculatedValueText(std::optional<model::StoredNumber> result, ShowWhen when);

struct StructureTotals {
    QString latent, sensible, heatLoss;
};
// Sums the positive rounded BL and BS of the rooms with loads in slots 1 to 30, named or not; the
// heat loss is the job's total as kept (model::keptTotalValues).
StructureTotals structureTotals(const model::Job &job);

// The row labels that the room's three parameter choices mark red ("lblUFactors_0", ...), in the
// order the choices are read: ceiling, floor, walls. No choice, or one no list offers, marks nothing.
QStringList selectedRowLabels(const model::Room &room);

// The labels that ResetLabelColors restores, in its order.
QStringList resettableRowLabels();

} // namespace hk::loadsheet
