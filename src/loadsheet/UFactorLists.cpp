// The U-factor choice lists: a List button shows one list table of the design-data database in
// the grid; a pick puts the row's U-factor into the box the list's title names.
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlProps.h"
#include "loadsheet/LoadCalc.h"
#include "loadsheet/RoomDetailsTable.h"
#include "loadsheet/UFactorTables.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace hk::loadsheet {

void LoadCalc::wireUFactorLists()
{
    QTableWidget *grid = uFactorGrid();
    grid->setColumnCount(3);
    // A list to pick from, not to edit: the column titles stand above it in lblLocation2.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(hk::twips(240)); // a grid row's standard height
    for (const auto &[column, width] : {std::pair{0, 650}, std::pair{1, 4500}, std::pair{2, 695}})
        grid->setColumnWidth(column, hk::twips(width));
    for (int list = 0; list < UFactorListCount; ++list)
        connect(button(QLatin1String(uFactorLists()[static_cast<size_t>(list)].button)),
                &QPushButton::clicked, this, [this, list] { showUFactorList(list); });
    connect(grid, &QTableWidget::cellClicked, this, [this](int row, int) { pickUFactor(row); });
}

// The target of a list, or the focused U-factor box, is yellow; the other eight are white.
void LoadCalc::highlightUFactorBox(QWidget *target)
{
    for (const UFactorList &list : uFactorLists()) {
        QLineEdit *edit = box(QLatin1String(list.box));
        setBackColour(edit, edit == target ? colour::Yellow : colour::White);
    }
}

void LoadCalc::showUFactorList(int index)
{
    const UFactorList &list = uFactorLists()[static_cast<size_t>(index)];
    label(QStringLiteral("lblSelectUFactor"))->setText(QLatin1String(list.title));
    const UFactorRows rows = readUFactorTable(QLatin1String(list.table));
    QTableWidget *grid = uFactorGrid();
    grid->clearContents();
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < 3; ++column)
            grid->setItem(row, column,
                          new QTableWidgetItem(rows[static_cast<size_t>(row)][static_cast<size_t>(column)]));
    highlightUFactorBox(box(QLatin1String(list.box)));
}

void LoadCalc::pickUFactor(int row)
{
    const QTableWidgetItem *cell = uFactorGrid()->item(row, 2);
    const QString uFactor = cell ? cell->text().trimmed() : QString();
    if (uFactor.isEmpty())
        return;
    AppState &state = appState();
    const QString title = label(QStringLiteral("lblSelectUFactor"))->text();
    for (const UFactorList &list : uFactorLists()) {
        if (title == QLatin1String(list.title)) {
            box(QLatin1String(list.box))->setText(uFactor);
            state.ChangeFlags.*(list.flag) = QStringLiteral("Yes");
        }
    }
    state.RoomChanged = 1;
}

} // namespace hk::loadsheet
