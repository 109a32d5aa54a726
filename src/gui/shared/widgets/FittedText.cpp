/*
 * Shows a label's text whole by shrinking its font. Each label's first font and geometry are kept
 * once in dynamic properties, so every later call starts again from them rather than from what an
 * earlier text left. setTextFitted shrinks on one line; setHeadingFitted stays on one line in the
 * label's own place while the text fits there, and otherwise wraps over the given rectangle and
 * shrinks until the text fits.
 */
#include "shared/widgets/FittedText.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace hk {

namespace {

// The label's own font, kept when a text first needs a smaller one, and its own place.
const char *const OwnFont = "hkOwnFont";
const char *const OwnPlace = "hkOwnPlace";

QFont ownFont(QLabel *label)
{
    // The first call keeps the font the label has then; later calls return that font even after a
    // smaller one was set.
    if (!label->property(OwnFont).isValid())
        label->setProperty(OwnFont, label->font());
    return label->property(OwnFont).value<QFont>();
}

int textRoom(const QLabel *label)
{
    // A negative indent counts as none.
    return label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
}

qreal fontSize(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

void setFontSize(QFont &font, qreal size)
{
    // A size set in pixels stays whole pixels, at least 1; any other size goes in points.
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
        // Each step takes the smaller of the proportional guess and one step down (1 pixel or 0.5
        // point), never below 1. For example, 12 points at 150 wide in 100 of room gives min(11.5,
        // 8) = 8.
        setFontSize(font, std::max<qreal>(1, std::min(size - (font.pixelSize() > 0 ? 1 : 0.5), size * room / width)));
    }
    return font;
}

void setTextFitted(QLabel *label, const QString &text)
{
    const QFont own = ownFont(label);
    const QFont font = fittedFont(own, text, textRoom(label));
    if (label->font() != font)
        label->setFont(font);
    // The tip is shown only when the font was shrunk.
    label->setToolTip(font == own ? QString() : text);
    label->setText(text);
}

void setHeadingFitted(QLabel *label, const QString &text, const QRect &wrapped)
{
    const QFont own = ownFont(label);
    if (!label->property(OwnPlace).isValid())
        label->setProperty(OwnPlace, label->geometry());
    // The own place comes back first, so the one-line test measures the original width and not the
    // wrapped rectangle an earlier call set.
    label->setGeometry(label->property(OwnPlace).toRect());
    label->setWordWrap(false);
    label->setFont(own);
    if (QFontMetricsF(own).horizontalAdvance(text) <= textRoom(label)) {
        label->setToolTip(QString());
        label->setText(text);
        return;
    }
    label->setGeometry(wrapped);
    label->setWordWrap(true);
    const QRectF room = label->contentsRect();
    const auto fits = [&](const QFont &font) {
        const QRectF needed =
            QFontMetricsF(font).boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    QFont font = own;
    while (!fits(font) && fontSize(font) > 1)
        setFontSize(font, std::max<qreal>(1, fontSize(font) - (font.pixelSize() > 0 ? 1 : 0.5)));
    label->setFont(font);
    label->setToolTip(text);
    label->setText(text);
}

} // namespace hk
