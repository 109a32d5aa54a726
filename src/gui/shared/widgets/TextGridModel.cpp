#include "shared/widgets/TextGridModel.h"

#include <QTableView>

namespace hk {

TextGridModel::TextGridModel(int columns, QObject *parent) : QAbstractTableModel(parent), m_columns(columns) {}

void TextGridModel::setRows(int rows, CellText text)
{
    beginResetModel();
    m_rows = rows;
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
    if (!index.isValid() || !m_text || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QString text = m_text(index.row(), index.column());
    return text.isEmpty() ? QVariant() : QVariant(text);
}

TextGridModel *textGridModel(const QTableView *grid)
{
    return qobject_cast<TextGridModel *>(grid->model());
}

} // namespace hk
