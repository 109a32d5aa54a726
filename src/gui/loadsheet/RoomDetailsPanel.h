#pragma once
// The Room Details panel: four tabs of the current room's design values (temperatures,
// U-factors, conditions) and its calculated values. It shows the current room of the job
// document with the edit beside it, again whenever the document says the room changed or another
// one is current; it marks the rows the room's parameters select, and hands each value the user
// changes on at once (valueEdited, conditionChanged): the boxes only show the values, never keep
// them. Opening, closing and applying the changes are the worksheet's.

#include "platform/widgets/PicturePanel.h"
#include "loadsheet/RoomDetailsEdit.h"
#include "model/JobDocument.h"
#include "shared/ChangedConditions.h"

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

    // Takes its controls once the layout has built them into it; from then on it shows the
    // current room of `document` with the values of `edit`, which the worksheet keeps.
    void takeControls(model::JobDocument &document, const RoomDetailsEdit &edit);

    UFactorListPanel *uFactors() const { return m_ui.Picture9; }

    // The current room with the values edited in it and not yet applied.
    model::Room editedRoom() const;
    // The current room again: its design values as edited, its calculated values and the
    // structure's totals (for an edit dropped, which the document does not see).
    void showRoom();
    // The red marks of the rows the current room's parameter choices select.
    void markSelections();
    // Every row caption back in the button-text colour (ResetLabelColors).
    void resetRowColours();

signals:
    void closeRequested(); // an OK \ Return to Worksheet button
    // The user typed in a design value box, or picked a U-factor from a list, for this value.
    void valueEdited(hk::loadsheet::RoomNumber member, const QString &text);
    // A key in the box of this design condition (most on their press, the below-grade wall's on
    // its release), or a U-factor picked for it: what Apply to All Rooms puts into every room.
    void conditionChanged(hk::DesignCondition condition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // What the document changed while the panel was out of sight shows as it comes up.
    void showEvent(QShowEvent *event) override;

private:
    // The room's 37 design values in their boxes, none cut by a box's typing limit.
    void showRoomValues(const model::Room &room);
    void showCalculatedValues(const model::Room &room);
    void showStructureTotals();

    // Another room or job: shown now while the panel is on the screen, else when it comes up.
    void followDocument();

    model::JobDocument *m_document = nullptr;
    const RoomDetailsEdit *m_edit = nullptr;
    bool m_behind = false; // the document changed while the panel was out of sight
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
