#include "platform/printing/PrintTarget.h"

#include <QPainter>
#include <QPen>

namespace hk {

QSizeF printablePage(const QSizeF &sheet)
{
    return {sheet.width() - 2 * PrintableMargin, sheet.height() - 2 * PrintableMargin};
}

void paintPage(QPainter &painter, const QList<PrintItem> &page)
{
    painter.save();
    painter.translate(PrintableMargin, PrintableMargin);
    painter.setPen(QPen(Qt::black, RuledLineWidth, Qt::SolidLine, Qt::FlatCap));
    for (const PrintItem &item : page) {
        if (item.kind == PrintItem::Kind::Line) {
            painter.drawLine(QPointF(item.x, item.y), QPointF(item.x2, item.y2));
            continue;
        }
        painter.setFont(printQFont(item.font));
        // The pen stands at the top of the text's line; the painter writes on the baseline.
        painter.drawText(QPointF(item.x, item.y + printAscent(item.font)), item.text);
    }
    painter.restore();
}

} // namespace hk
