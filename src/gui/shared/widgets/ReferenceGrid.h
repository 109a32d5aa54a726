#pragma once
// A grid that shows a reference list of the design-data database (city design temperatures,
// U-factor lists): read-only, without headings of its own (the label above it names the
// columns), one whole row selected at a time.

#include <QList>
#include <QStringList>
#include <initializer_list>

class QTableWidget;

namespace hk {

// One column a width, in twips; a width of 0 hides the column.
void setUpReferenceGrid(QTableWidget *grid, std::initializer_list<int> columnWidths);
// The rows, one grid line each, in their order; each row's fields fill the columns from the left.
void showReferenceRows(QTableWidget *grid, const QList<QStringList> &rows);

} // namespace hk
