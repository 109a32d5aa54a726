/*
 * Measures grid column widths. widthFitting sizes the widest text as the style sizes an item-view
 * cell, widthLeft gives the room the other columns leave, and writtenDates and qualityWords supply
 * the texts that date and quality columns must hold.
 */
#include "shared/widgets/FittingColumns.h"

#include "model/ConstructionQuality.h"
#include "shared/NumberText.h"

#include <QAbstractItemView>
#include <QDate>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace hk {

int widthFitting(const QAbstractItemView *view, const QStringList &texts)
{
    // A cell's size as the view's delegate asks the style for it: the text in the view's font
    // with the cell's margins.
    QStyleOptionViewItem cell;
    cell.initFrom(view);
    cell.font = view->font();
    cell.fontMetrics = QFontMetrics(cell.font);
    cell.features = QStyleOptionViewItem::HasDisplay;
    cell.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    int widest = 0;
    for (const QString &text : texts) {
        cell.text = text;
        // Each text is measured as a whole cell, so the style's margins and padding are part of
        // the width.
        widest = std::max(widest, view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), view).width());
    }
    // The grid line beside the cell.
    return widest + 1;
}

int widthLeft(const QAbstractItemView *view, int taken)
{
    // The frame on both sides and the scroll bar's hinted width come off whether or not the bar is
    // showing at the time.
    return view->width() - 2 * view->frameWidth() - view->verticalScrollBar()->sizeHint().width() - taken;
}

QStringList writtenDates()
{
    QStringList dates;
    // Every month has a 28th, so each month's written form is measured.
    for (int month = 1; month <= 12; ++month)
        dates << num::shortDate(QDate(2026, month, 28));
    return dates;
}

QStringList qualityWords()
{
    QStringList words;
    for (const model::ConstructionQuality quality : {model::ConstructionQuality::Normal, model::ConstructionQuality::Custom,
                                                     model::ConstructionQuality::Poor, model::ConstructionQuality::Best})
        words << model::qualityWord(quality);
    return words;
}

} // namespace hk
