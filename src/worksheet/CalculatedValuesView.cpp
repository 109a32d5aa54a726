// The red marks of the selected design values and the Calculated Values tab of Room Details.
#include "shared/AppState.h"
#include "worksheet/CalculatedValues.h"
#include "worksheet/ControlBuilder.h"
#include "worksheet/LoadCalc.h"
#include "worksheet/RoomParam.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>

namespace hk::worksheet {

namespace {
void setLabelColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
} // namespace

void LoadCalc::markSelections()
{
    // Labels are only turned red here. Earlier marks stay until ResetLabelColors restores them.
    const QStringList marked = selectedRowLabels(RoomParam::listText(m_roomParam->aboveCeiling()),
                                                 RoomParam::listText(m_roomParam->belowFloor()),
                                                 RoomParam::listText(m_roomParam->walls()));
    for (const QString &name : marked)
        setLabelColour(label(name), QColor(0xFF0000));
}

void LoadCalc::ResetLabelColors()
{
    // The application palette's button text colour is used, not the label's own, so every reset
    // label ends up with the same colour.
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    for (const QString &name : resettableRowLabels())
        setLabelColour(label(name), buttonText);
}

void LoadCalc::showCalculatedValues()
{
    const AppState &state = appState();
    // The current room's record supplies each value through the row's member pointer.
    const RoomRecord &room = state.Rooms[state.CurrentRoom];
    for (const CalculatedRow &row : calculatedRows()) {
        // Rows with no member keep whatever text their label already has.
        if (!row.member)
            continue;
        label(QLatin1String(row.label))->setText(calculatedValueText(room.*(row.member), row.when));
    }
}

void LoadCalc::showStructureTotals()
{
    const StructureTotals totals = structureTotals(appState().Rooms);
    label(QStringLiteral("lblGrandTotalLatent"))->setText(totals.latent);
    label(QStringLiteral("lblGrandTotalSensible"))->setText(totals.sensible);
    label(QStringLiteral("lblGrandTotalHeatLoss"))->setText(totals.heatLoss);
}

void LoadCalc::scrollCalculatedValues(int value)
{
    auto *bar = findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    // The beep sounds when the value reaches the end of the bar's range.
    if (value >= bar->maximum())
        QApplication::beep();
    QWidget *values = findChild<QWidget *>(QStringLiteral("pixDetails"));
    // px converts twips to pixels, and a value of 0 or below puts the panel's top at 0.
    values->move(values->x(), value > 0 ? -px(value) : 0);
}

} // namespace hk::worksheet
