#pragma once
// A grid's rows given by a function instead of an item a cell: the view asks only for the cells
// it shows, so a list of 100,000 jobs costs no more to show than a list of ten. The grid control
// of the kind ControlKind::TextGrid is a QTableView over one of these. A cell's tip is its text,
// for a column too narrow to show it whole.

#include <QAbstractTableModel>
#include <functional>

class QTableView;

namespace hk {

class TextGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The text of a cell; empty text for a blank one.
    using CellText = std::function<QString(int row, int column)>;

    explicit TextGridModel(int columns, QObject *parent = nullptr);

    // Shows `rows` rows whose cells `text` gives, in place of what was shown.
    void setRows(int rows, CellText text);
    // The same, in that many columns from now on.
    void setRows(int rows, int columns, CellText text);
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    int m_columns;
    int m_rows = 0;
    CellText m_text;
};

// The model of a TextGrid control.
TextGridModel *textGridModel(const QTableView *grid);

} // namespace hk
