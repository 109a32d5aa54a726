#include "shared/widgets/FittedText.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace hk {

namespace {

// The label's own font, kept when a text first needs a smaller one.
const char *const OwnFont = "hkOwnFont";

int textRoom(const QLabel *label)
{
    return label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
}

qreal fontSize(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

void setFontSize(QFont &font, qreal size)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(size)));
    else
        font.setPointSizeF(size);
}

} // namespace

QFont fittedFont(const QFont &own, const QString &text, qreal room)
{
    QFont font = own;
    // The width does not shrink quite in proportion to the size (hinting): a step further down
    // while the text still does not fit.
    for (qreal width = QFontMetricsF(font).horizontalAdvance(text); width > room && fontSize(font) > 1;
         width = QFontMetricsF(font).horizontalAdvance(text)) {
        const qreal size = fontSize(font);
        setFontSize(font, std::max<qreal>(1, std::min(size - (font.pixelSize() > 0 ? 1 : 0.5), size * room / width)));
    }
    return font;
}

void setTextFitted(QLabel *label, const QString &text)
{
    if (!label->property(OwnFont).isValid())
        label->setProperty(OwnFont, label->font());
    const QFont own = label->property(OwnFont).value<QFont>();
    const QFont font = fittedFont(own, text, textRoom(label));
    if (label->font() != font)
        label->setFont(font);
    label->setToolTip(font == own ? QString() : text);
    label->setText(text);
}

} // namespace hk
