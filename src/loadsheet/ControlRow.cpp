/*
 * Turns the worksheet's layout table into widgets. buildLayout hands the toolkit one ControlSpec
 * per row, then revisits each label row to apply the styles the toolkit does not: wrapping,
 * alignment, smaller type, and dot leaders with an optional unit tail. Label finishing must follow
 * buildControls, since it finds each label by name and measures its font and width.
 */
#include "loadsheet/ControlRow.h"

#include "shared/Twips.h"
#include "shared/widgets/DotLeader.h"

#include <QFontMetrics>
#include <QLabel>
#include <deque>

namespace hk::loadsheet {

namespace {
QString withDots(const QLabel *label, const QString &caption, const UnitTail &tail)
{
    const QFontMetrics metrics(label->font());
    // A dotsTo of zero or less runs the dots to the label's own width.
    const int dotsTo = tail.dotsTo > 0 ? twips(tail.dotsTo) : label->width();
    QString text = withDotLeader(label->font(), caption + QLatin1Char(' '), dotsTo);
    if (tail.unit.isEmpty())
        return text;
    // Blanks are added one at a time until the text's measured width reaches unitAt, so the unit
    // starts at or just past that point.
    while (metrics.horizontalAdvance(text) < twips(tail.unitAt))
        text += QLatin1Char(' ');
    return text + tail.unit;
}

void finishLabel(QLabel *label, const ControlRow &row)
{
    label->setWordWrap(row.style & MultiLine);
    const Qt::Alignment across = row.style & Centred        ? Qt::AlignHCenter
                                 : row.style & RightAligned ? Qt::AlignRight
                                                            : Qt::AlignLeft;
    label->setAlignment(across | (row.style & MultiLine ? Qt::AlignTop : Qt::AlignVCenter));
    if (row.style & Small) {
        QFont font = label->font();
        // For example, 12 becomes 10 and 9 becomes 8; a font sized in points reports -1 and so
        // becomes 8.
        font.setPixelSize(qMax(8, font.pixelSize() - 2));
        label->setFont(font);
    }
    if (row.style & DotLeader)
        label->setText(withDots(label, row.caption, row.tail));
}
} // namespace

void buildLayout(QWidget *root, const ControlTable &table)
{
    // A deque keeps earlier elements in place as more are added, so each constData pointer stays
    // valid until buildControls returns.
    std::deque<QByteArray> texts; // the specs point into these while the table is built
    auto keep = [&texts](const QString &text) { return texts.emplace_back(text.toUtf8()).constData(); };
    std::vector<ControlSpec> specs;
    specs.reserve(table.size());
    for (const ControlRow &row : table) {
        ControlSpec entry;
        entry.name = keep(row.name);
        entry.kind = row.kind == ControlKind::TextBox && (row.style & MultiLine) ? ControlKind::TextArea
                                                                                : row.kind;
        entry.caption = keep(row.caption);
        entry.parent = keep(row.parent);
        entry.left = row.left;
        entry.top = row.top;
        entry.width = row.width;
        entry.height = row.height;
        entry.foreColour = row.fore;
        entry.backColour = row.back;
        entry.bold = row.style & Bold;
        entry.visible = !(row.style & Hidden);
        specs.push_back(entry);
    }
    buildControls(root, specs);
    for (const ControlRow &row : table)
        if (row.kind == ControlKind::Label)
            finishLabel(root->findChild<QLabel *>(row.name), row);
}

} // namespace hk::loadsheet
