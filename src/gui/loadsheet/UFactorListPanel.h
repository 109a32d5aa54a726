#pragma once
// The U-factors tab's panel: the nine U-factor boxes with their List buttons and the grid of a
// U-factor list. A List button shows one list table of the design-data database in the grid; a
// pick puts the row's U-factor into the box the list's title names.

#include "platform/widgets/PicturePanel.h"
#include "loadsheet/RoomDetailsTable.h"

#include <array>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace hk::loadsheet {

class UFactorListPanel : public PicturePanel {
    Q_OBJECT
public:
    explicit UFactorListPanel(QWidget *parent = nullptr);

    // Takes its controls once the layout has built them into it.
    void takeControls();

    QTableWidget *grid() const { return m_ui.GridUfactors; }

signals:
    // A U-factor picked from a list, now in this box: a change of its value as typing is.
    void picked(QLineEdit *box);

public slots:
    // The target of a list, or the focused U-factor box, is yellow; the other eight are white.
    void highlightBox(QWidget *target);

private:
    void showList(int list);
    void pick(int row);

    // The controls the panel works with, taken once from the built panel (HK_CONTROL).
    struct Controls {
        QTableWidget *GridUfactors;
        QLabel *lblSelectUFactor; // the shown list's title
    };
    Controls m_ui{};
    std::array<QLineEdit *, UFactorListCount> m_boxes{}; // in the order of uFactorLists()
};

} // namespace hk::loadsheet
