// The red marks of the selected design values and the Calculated Values tab of Room Details.
#include "shared/AppState.h"
#include "loadsheet/CalculatedValues.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/ControlProps.h"
#include "loadsheet/LoadCalc.h"
#include "loadsheet/RoomParam.h"

#include <QLabel>

namespace hk::loadsheet {

void LoadCalc::markSelections()
{
    // The three room parameter lists, as text, decide which row labels turn red; ResetLabelColors
    // puts the resettable ones back to the button text colour.
    const QStringList marked = selectedRowLabels(RoomParam::listText(m_roomParam->aboveCeiling()),
                                                 RoomParam::listText(m_roomParam->belowFloor()),
                                                 RoomParam::listText(m_roomParam->walls()));
    for (const QString &name : marked)
        setForeColour(label(name), colour::Red);
}

void LoadCalc::ResetLabelColors()
{
    for (const QString &name : resettableRowLabels())
        setForeColour(label(name), colour::ButtonText);
}

void LoadCalc::showCalculatedValues()
{
    const AppState &state = appState();
    // Shows the values of the current room only, so CurrentRoom must be a valid slot.
    const RoomRecord &room = state.Rooms[state.CurrentRoom];
    for (const CalculatedRow &row : calculatedRows()) {
        // Rows without a member are skipped and keep their text; every other label gets its
        // member's value, formatted by calculatedValueText with the row's when.
        if (!row.member)
            continue;
        label(QLatin1String(row.label))->setText(calculatedValueText(room.*(row.member), row.when));
    }
}

void LoadCalc::showStructureTotals()
{
    // The totals cover every room of the job, not only the current one.
    const StructureTotals totals = structureTotals(appState().Rooms);
    label(QStringLiteral("lblGrandTotalLatent"))->setText(totals.latent);
    label(QStringLiteral("lblGrandTotalSensible"))->setText(totals.sensible);
    label(QStringLiteral("lblGrandTotalHeatLoss"))->setText(totals.heatLoss);
}

} // namespace hk::loadsheet
