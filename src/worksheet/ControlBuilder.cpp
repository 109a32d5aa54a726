/*
 * Builds a worksheet's controls from ControlRow tables. buildControls walks the rows in order and
 * finds each row's parent by object name among all of the root's descendants, falling back to the
 * root. It creates the widget for the row's kind, then names and paints it. Tab pages are added to
 * their tab widget; every other control is placed by converting twips to pixels. Labels get their
 * caption, with a dot leader when asked, and Hidden rows are hidden last.
 */
#include "worksheet/ControlBuilder.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

namespace hk::worksheet {

// Integer division truncates: 1000 twips give 66 pixels, not 66.7.
int px(int twips) { return twips / 15; }

namespace {
void paint(QWidget *widget, const ControlRow &row)
{
    QPalette palette = widget->palette();
    // The colour goes to the label, edit and button text roles together, so it shows whatever the
    // widget kind.
    if (row.fore != DefaultColour) {
        palette.setColor(QPalette::WindowText, QColor(row.fore));
        palette.setColor(QPalette::Text, QColor(row.fore));
        palette.setColor(QPalette::ButtonText, QColor(row.fore));
    }
    if (row.back != DefaultColour) {
        palette.setColor(QPalette::Window, QColor(row.back));
        palette.setColor(QPalette::Base, QColor(row.back));
        palette.setColor(QPalette::Button, QColor(row.back));
        // Without autofill, a plain widget or label would not paint the Window colour.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
    if (row.style & (Bold | Small)) {
        QFont font = widget->font();
        // Bold is applied whenever Bold or Small is set, so Small alone also clears bold.
        font.setBold(row.style & Bold);
        if (row.style & Small)
            font.setPointSizeF(font.pointSizeF() * 0.8);
        widget->setFont(font);
    }
}

QString withDots(const QLabel *label, const QString &caption, int width)
{
    const QFontMetrics metrics(label->font());
    // Dots are added while one more would still fall short of the width. With a 60-pixel caption
    // and space, 3-pixel dots and a width of 100, the text grows to 99 pixels with 13 dots.
    QString text = caption + QLatin1Char(' ');
    while (metrics.horizontalAdvance(text + QLatin1Char('.')) < width)
        text += QLatin1Char('.');
    return text;
}

QWidget *create(const ControlRow &row, QWidget *parent)
{
    switch (row.kind) {
    case Kind::Label: {
        auto *label = new QLabel(parent);
        label->setWordWrap(row.style & MultiLine);
        // Centred takes precedence over RightAligned when both are set.
        Qt::Alignment align = row.style & Centred ? Qt::AlignHCenter
                              : row.style & RightAligned ? Qt::AlignRight
                                                         : Qt::AlignLeft;
        // Wrapped labels start at the top, and single-line labels are centred vertically.
        label->setAlignment(align | (row.style & MultiLine ? Qt::AlignTop : Qt::AlignVCenter));
        return label;
    }
    case Kind::TextBox:
        if (row.style & MultiLine)
            return new QPlainTextEdit(parent);
        return new QLineEdit(parent);
    case Kind::Button:
    case Kind::Image:
        // Image rows also become push buttons that show their caption.
        return new QPushButton(row.caption, parent);
    case Kind::Panel:
        return new QWidget(parent);
    case Kind::List:
        return new QListWidget(parent);
    case Kind::Grid: {
        auto *grid = new QTableWidget(parent);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->verticalHeader()->hide();
        grid->horizontalHeader()->hide();
        return grid;
    }
    case Kind::Tabs:
        return new QTabWidget(parent);
    case Kind::Page:
        return new QWidget(parent);
    case Kind::ScrollBar:
        return new QScrollBar(Qt::Vertical, parent);
    }
    // Only a value outside the enumerators reaches this line.
    return new QWidget(parent);
}
} // namespace

void buildControls(QWidget *root, const ControlTable &table)
{
    for (const ControlRow &row : table) {
        // An unknown parent name falls back to the root without error.
        QWidget *parent = row.parent.isEmpty() ? root : root->findChild<QWidget *>(row.parent);
        if (!parent)
            parent = root;
        QWidget *widget = create(row, parent);
        widget->setObjectName(row.name);
        paint(widget, row);
        if (row.kind == Kind::Page) {
            // A page whose parent is not a tab widget stays a plain child. continue skips
            // placement, caption and Hidden for every page.
            if (auto *tabs = qobject_cast<QTabWidget *>(parent))
                tabs->addTab(widget, row.caption);
            continue;
        }
        widget->setGeometry(px(row.left), px(row.top), px(row.width), px(row.height));
        // paint has already set the final font, so the dot leader is measured in the bold or small
        // face the label will show.
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->setText(row.style & DotLeader ? withDots(label, row.caption, px(row.width))
                                                 : row.caption);
        if (row.style & Hidden)
            widget->hide();
    }
}

} // namespace hk::worksheet
