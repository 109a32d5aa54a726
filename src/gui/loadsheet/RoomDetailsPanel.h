#pragma once
// The Room Details panel: four tabs of the current room's design values (temperatures,
// U-factors, conditions) and its calculated values. It shows the room the worksheet gives it,
// marks the rows the room's parameters select, flags each value the user changes and hands the
// edit on at once (valueEdited): the boxes only show the values, never keep them. Opening,
// closing and applying the changes are the worksheet's.

#include "platform/widgets/PicturePanel.h"
#include "loadsheet/RoomDetailsEdit.h"
#include "shared/RoomRecord.h"
#include "model/JobDocument.h"

#include <QHash>
#include <QList>

class QLabel;
class QLineEdit;

namespace hk::loadsheet {

class UFactorListPanel;

class RoomDetailsPanel : public PicturePanel {
    Q_OBJECT
public:
    explicit RoomDetailsPanel(QWidget *parent = nullptr);

    // Takes its controls once the layout has built them into it; it works on the open job of
    // `document`.
    void takeControls(model::JobDocument &document);

    UFactorListPanel *uFactors() const { return m_ui.Picture9; }

    // The red marks of the rows the three parameter choices select.
    void markSelections(const QString &aboveCeiling, const QString &belowFloor, const QString &walls);
    // Every row caption back in the button-text colour (ResetLabelColors).
    void resetRowColours();
    // The room's 37 design values in their boxes, none cut by a box's typing limit.
    void showRoomValues(const RoomRecord &room);
    void showCalculatedValues(const RoomRecord &room);
    void showStructureTotals(const RoomList &rooms);

signals:
    void closeRequested(); // an OK \ Return to Worksheet button
    // The user typed in a design value box, or picked a U-factor from a list, for this member.
    void valueEdited(hk::loadsheet::RoomText member, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    model::JobDocument *m_document = nullptr;
    // The controls the panel works with, taken once from the built panel (HK_CONTROL).
    struct Controls {
        UFactorListPanel *Picture9;
        QLabel *lblGrandTotalLatent, *lblGrandTotalSensible, *lblGrandTotalHeatLoss;
    };
    Controls m_ui{};
    QList<QLineEdit *> m_detailBoxes;     // in the order of detailBoxes()
    QHash<QString, QLabel *> m_rowLabels; // the labels selections mark, by name
    QList<QLabel *> m_calculatedLabels;   // in the order of calculatedRows(), nullptr for a heading
};

} // namespace hk::loadsheet
