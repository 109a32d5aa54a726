/*
 * Sets up the read-only reference grids and fills them. setUpReferenceGrid fixes the columns once,
 * and showReferenceRows then replaces all the rows on each call.
 */
#include "shared/widgets/ReferenceGrid.h"

#include "shared/Twips.h"

#include <QHeaderView>
#include <QTableWidget>

namespace hk {

void setUpReferenceGrid(QTableWidget *grid, std::initializer_list<int> columnWidths)
{
    // The column count comes from the number of widths, so showReferenceRows drops any fields
    // beyond it.
    grid->setColumnCount(static_cast<int>(columnWidths.size()));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(twips(240)); // a grid row's standard height
    int column = 0;
    for (const int width : columnWidths) {
        grid->setColumnWidth(column, twips(width));
        // A width of 0 hides the column but still holds its field. For example, {0, 1200} keeps a
        // hidden first column.
        grid->setColumnHidden(column, width == 0);
        ++column;
    }
}

void showReferenceRows(QTableWidget *grid, const QList<QStringList> &rows)
{
    // Old items are dropped first. A row with fewer fields than columns leaves its later cells
    // empty.
    grid->clearContents();
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount() && column < rows[row].size(); ++column)
            grid->setItem(row, column, new QTableWidgetItem(rows[row][column]));
}

} // namespace hk
