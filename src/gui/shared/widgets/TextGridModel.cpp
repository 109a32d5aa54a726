/*
 * Serves a grid's cells from one function rather than from stored items. setRows swaps the row
 * count, column count and that function inside a model reset, and data calls the function for each
 * cell the view asks for.
 */
#include "shared/widgets/TextGridModel.h"

#include <QTableView>

namespace hk {

TextGridModel::TextGridModel(int columns, QObject *parent) : QAbstractTableModel(parent), m_columns(columns) {}

void TextGridModel::setRows(int rows, CellText text)
{
    setRows(rows, m_columns, std::move(text));
}

void TextGridModel::setRows(int rows, int columns, CellText text)
{
    // The reset brackets all three fields, so the view never pairs the old size with the new
    // function.
    beginResetModel();
    m_rows = rows;
    m_columns = columns;
    m_text = std::move(text);
    endResetModel();
}

void TextGridModel::clear()
{
    setRows(0, {});
}

int TextGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int TextGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant TextGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_text || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole))
        return {};
    const QString text = m_text(index.row(), index.column());
    // Empty text gives no value at all, so a blank cell shows nothing and offers no tip.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

TextGridModel *textGridModel(const QTableView *grid)
{
    return qobject_cast<TextGridModel *>(grid->model());
}

} // namespace hk
